// Junction points that lines no longer need: whether one may go, its deletion, and the joining
// of the two straight lines left at a free point.

#include "main/lines/pcontainer.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <cmath>

namespace {

// The symbol type of terminal-strip tables: a free point may sit on one of their rows.
constexpr std::int32_t kTerminalTableKind = 7;

bool Near(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= 0.0002;
}

bool IsBlank(const QString& s)
{
    return s.isEmpty() || s == QLatin1String(" ");
}

bool LastWireHasNode(const CLineBase& line)
{
    const CLWire* pWire = line.GetLastWire();
    return pWire && pWire->m_pPU;
}

// The end of the line that does not lie at the point.
CDPoint FarEnd(const CLineBase& line, const CDPoint& at)
{
    return Near(line.GetStart(), at) ? line.GetEnd() : line.GetStart();
}

CConPoint* PointOfSymbol(const CPointBaseContainer& points, std::uint32_t nSymbolID)
{
    for (const auto& pItem : points.GetItems())
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->GetGraphic() && pPoint->GetGraphic()->GetID() == nSymbolID)
            return pPoint;
    return nullptr;
}

void ErasePoint(CPointBaseContainer& points, const CConPoint* pPoint)
{
    points.EraseIf([pPoint](const CLineConnection& end) { return &end == pPoint; });
}

// Whether the dot would be hidden when recomputed now, the shown flag kept as it was.
bool DotWouldHide(CLCPUGOSimple& graphic)
{
    const bool bShown = graphic.IsDotShown();
    graphic.SetDotShown(false);
    graphic.UpdateDot();
    const bool bRecomputed = graphic.IsDotShown();
    graphic.SetDotShown(bShown);
    return bShown && !bRecomputed;
}

} // namespace

bool CPointBaseContainer::IsRemovablePoint(const CConPoint* pPoint) const
{
    const std::size_t nLines = pPoint->GetLines().size();
    const bool bSymbol = pPoint->HasSymbol();
    const bool bClamp = pPoint->HasClampObject();
    const bool bSpecial = pPoint->GetSpecialSymbol() != nullptr;
    const bool bPlugIn = pPoint->GetPlugInConnection() != nullptr;
    if (nLines <= 1 && !bSymbol && !bClamp && !bSpecial && !bPlugIn)
        return true;
    // A table of the clamp at the point keeps the point while its symbol stays.
    if (const CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
        bSymbol && pGraphic && pGraphic->GetTablePoint() &&
        pGraphic->GetTablePoint()->Mode() != CMCTablePoint::kModeAllClamps)
        return false;
    if (nLines > 0)
        return false;
    return (bSymbol && !bClamp && !bSpecial) || (bClamp && !bSymbol && !bSpecial) ||
           (bPlugIn && !bSymbol && !bClamp && !bSpecial);
}

bool CPointBaseContainer::IsPassThroughPoint(CConPoint* pPoint)
{
    const std::vector<CLineBase*>& lines = pPoint->GetLines();
    const int nAttached = int(pPoint->HasSymbol()) + int(pPoint->HasClampObject()) +
                          int(pPoint->GetSpecialSymbol() != nullptr);
    if (!lines.empty() && nAttached > 0)
        return false;
    if ((nAttached == 0 && lines.size() < 2) || (lines.empty() && nAttached == 1))
        return true;
    CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
    if (lines.size() <= 1) {
        if (pGraphic)
            pGraphic->m_bSuppressed = false;
        return true;
    }
    if (std::count_if(lines.begin(), lines.end(),
                      [](const CLineBase* p) { return !p->m_bSuppressed; }) == 1)
        return true;

    const CLineBase* pFirst = lines.front();
    const CLineBase* pLast = lines.back();
    const CDPoint common =
        Near(pLast->GetStart(), pFirst->GetStart()) || Near(pLast->GetStart(), pFirst->GetEnd())
            ? pLast->GetStart()
            : pLast->GetEnd();
    const bool bSuppressed = pGraphic && pGraphic->m_bSuppressed;
    for (const CLineBase* pLine : lines) {
        if (bSuppressed && pLine->m_bSuppressed)
            continue;
        const CDPoint farL = FarEnd(*pLine, common);
        const bool bPartner = std::any_of(lines.begin(), lines.end(), [&](const CLineBase* pM) {
            if (pM == pLine || pM->m_bSuppressed || pM->m_bEditing ||
                pM->GetLineKind() != pLine->GetLineKind())
                return false;
            const CDPoint farM = FarEnd(*pM, common);
            const double dThrough = std::hypot(farL.x - farM.x, farL.y - farM.y);
            const double dArms = std::hypot(common.x - farL.x, common.y - farL.y) +
                                 std::hypot(common.x - farM.x, common.y - farM.y);
            return std::abs(dThrough - dArms) <= 0.0002;
        });
        if (!bPartner)
            return false;
    }
    return true;
}

bool CPointBaseContainer::DeleteUnneededPoint(Draxon::IDocument* pDocument,
                                              std::uint32_t nSymbolID)
{
    CConPoint* pPoint = PointOfSymbol(*this, nSymbolID);
    if (!pPoint)
        return false;
    const CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
    if (pGraphic->m_bSuppressed || pGraphic->m_bEditing)
        return true;
    const std::size_t nLines = pPoint->GetLines().size();
    if (nLines == 0 ||
        (nLines == 1 && !pPoint->HasSymbol() && !pPoint->GetPlugInConnection())) {
        if (pDocument)
            pPoint->GetGraphic()->DeleteFromSheet(pDocument, false);
        ErasePoint(*this, pPoint);
    }
    return true;
}

bool CPointBaseContainer::DeletePointSymbol(Draxon::IDocument* pDocument, std::uint32_t nSymbolID)
{
    CConPoint* pPoint = PointOfSymbol(*this, nSymbolID);
    if (!pPoint)
        return false;
    CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
    if (pGraphic->m_bSuppressed || pGraphic->m_bEditing)
        return true;
    const std::vector<CLineBase*> lines = pPoint->GetLines();
    const bool bSymbol = pPoint->HasSymbol();
    if ((lines.size() < 2 && !bSymbol) || (lines.empty() && bSymbol)) {
        if (pDocument)
            pGraphic->DeleteFromSheet(pDocument, false);
        ErasePoint(*this, pPoint);
        return true;
    }
    if ((lines.size() == 2 && !bSymbol) || (lines.size() == 1 && bSymbol)) {
        if (pDocument)
            pGraphic->DeleteFromSheet(pDocument, false);
        pGraphic->SetDotShown(false);
        if (lines.size() == 2 && !lines.front()->m_bEditing && !lines.back()->m_bEditing)
            RemovePassThroughPoint(pDocument, nSymbolID, false, lines.back());
        return true;
    }
    return false;
}

bool CPContainer::CanDeletePoint(Draxon::IDocument* pDocument, std::uint32_t nSymbolID)
{
    for (const auto& pItem : m_items) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        CLCPUGOSimple* pGraphic = pPoint ? pPoint->GetGraphic() : nullptr;
        if (!pGraphic || pGraphic->GetID() != nSymbolID)
            continue;
        if (pGraphic->m_bEditing)
            return true;
        if (IsPassThroughPoint(pPoint))
            continue;
        if (pGraphic->m_bSuppressed && DotWouldHide(*pGraphic)) {
            pGraphic->m_bSuppressed = false;
            pGraphic->Refresh(pDocument);
        } else {
            VXWin::CMessageBoxService::Show(QStringLiteral("Данную точку удалить нельзя"),
                                            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                            VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
        }
        return false;
    }
    return true;
}

void CPContainer::DeleteTablePoint(Draxon::IDocument* pDocument, CConPoint* pPoint)
{
    pPoint->DeletePUSymbol(pDocument);
    if (IsRemovablePoint(pPoint) && pPoint->GetGraphic())
        DeleteUnneededPoint(pDocument, pPoint->GetGraphic()->GetID());
}

bool CPointBaseContainer::RemovePassThroughPoint(Draxon::IDocument* pDocument,
                                                 std::uint32_t nSymbolID, bool bRestore,
                                                 CLineBase* pLine)
{
    CConPoint* pPoint = PointOfSymbol(*this, nSymbolID);
    if (!pPoint)
        return true;
    CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
    if (pGraphic->m_bEditing)
        return true;
    if (!IsPassThroughPoint(pPoint)) {
        if (pGraphic->m_bSuppressed && DotWouldHide(*pGraphic)) {
            pGraphic->m_bSuppressed = false;
            pGraphic->Refresh(pDocument);
        } else if (bRestore) {
            pGraphic->m_bSuppressed = false;
            pGraphic->SetDotShown(true);
            SetDrawingOn(true);
            pGraphic->Refresh(pDocument);
            SetDrawingOn(false);
        }
        return false;
    }
    std::vector<std::uint32_t> ids;
    bool bAllSuppressed = true;
    for (const CLineBase* p : pPoint->GetLines()) {
        ids.push_back(p->GetID());
        bAllSuppressed = bAllSuppressed && p->m_bSuppressed;
    }
    const std::uint32_t nGiven = pLine ? pLine->GetID() : 0;
    ErasePoint(*this, pPoint);
    if (bAllSuppressed)
        return true;
    CLContainer* pLines = GetLineContainer();
    if (nGiven != 0)
        if (CLineBase* p = pLines->FindLine(nGiven))
            pLines->MergeContinuations(pDocument, p, true);
    for (std::uint32_t nID : ids)
        if (CLineBase* p = pLines->FindLine(nID); p && !p->m_bSuppressed)
            pLines->MergeContinuations(pDocument, p, true);
    for (std::uint32_t nID : ids)
        if (CLineBase* p = pLines->FindLine(nID))
            p->MarkNodesChanged(true);
    return true;
}

void CPContainer::MergeCollinearLinesAtFreePoints(Draxon::IDocument* pDocument,
                                                  const CSheetBase* pSheet)
{
    if (!pDocument)
        return;
    CLContainer* pLines = GetLineContainer();
    const CCrossRefUGOContainer* pSymbols =
        GetOwner() ? &GetOwner()->GetCrossRefContainer() : nullptr;
    const auto onSheet = [pSheet](const CLineBase* p) {
        return p->GetSheet() && pSheet && p->GetSheet()->IsSameSheet(*pSheet);
    };
    const auto carriesSymbol = [pSymbols](const CLineBase* p) {
        return pSymbols && pSymbols->FindSymbolOnLine(p);
    };
    // A merge changes the point list: every pass starts again from the first point.
    for (bool bMerged = true; bMerged;) {
        bMerged = false;
        for (const auto& pItem : m_items) {
            auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            if (!pPoint || pPoint->GetLines().size() != 2 || pPoint->HasClampObject() ||
                pPoint->GetSpecialSymbol() ||
                (pPoint->HasSymbol() && pPoint->GetSymbolKind() != kTerminalTableKind))
                continue;
            CLineBase* pF = pPoint->GetLines().front();
            CLineBase* pS = pPoint->GetLines().back();
            if (!onSheet(pF) || !onSheet(pS))
                continue;
            const std::vector<CPU*> nodes = pPoint->GetPUs();
            if (!std::all_of(nodes.begin(), nodes.end(),
                             [](const CPU* p) { return p->NeedsRefresh(); }))
                continue;
            if (!CDPoint::IsParallel(pF->GetStart(), pF->GetEnd(), pS->GetStart(), pS->GetEnd()))
                continue;
            const bool bKeepS = carriesSymbol(pS);
            CLineBase* pKept = bKeepS ? pS : pF;
            CLineBase* pAbsorbed = bKeepS ? pF : pS;
            if (!pLines->MergeLines(pDocument, *pKept, *pAbsorbed, false))
                continue;
            if (const CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
                pGraphic && !Near(pKept->GetStart(), pGraphic->m_Point) &&
                !Near(pKept->GetEnd(), pGraphic->m_Point))
                DetachLineFromPoint(pDocument, pPoint, pKept);
            // The kept line takes the marking of the absorbed one where only that one has it.
            auto* pKeptSimple = dynamic_cast<CSimpleLine*>(pKept);
            const auto* pAbsorbedSimple = dynamic_cast<const CSimpleLine*>(pAbsorbed);
            const bool bAbsorbedMarked =
                !IsBlank(pAbsorbed->m_Text.GetText()) || LastWireHasNode(*pAbsorbed);
            if (pKeptSimple && pAbsorbedSimple && bAbsorbedMarked &&
                (bKeepS || IsBlank(pKept->m_Text.GetText()))) {
                pKeptSimple->m_nMarkingMode = pAbsorbedSimple->m_nMarkingMode;
                pKeptSimple->CopyEndTextsFrom(*pAbsorbedSimple);
            }
            if (pKept->m_bDrawPending) {
                pKept->Draw(pDocument, true);
                pKept->m_bDrawPending = false;
            } else {
                if (pKeptSimple)
                    pKeptSimple->Redraw(pDocument);
                pKept->m_bMoved = false;
            }
            ReconnectLines(pDocument, pKept, pAbsorbed);
            if (!pAbsorbed->m_bSuppressed)
                pLines->EraseLine(pDocument, pAbsorbed, false);
            bMerged = true;
            break;
        }
    }
}

#include "main/lines/lcontainerhelp.h"

#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kTMessage = QStringLiteral(
    "Т-образное пересечение простых линий связи\nв монтажной схеме организовывать нельзя.");

bool IsWiringSheet(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE4*>(pSheet) || dynamic_cast<const CSheetE5*>(pSheet) ||
           dynamic_cast<const CSheetE6*>(pSheet);
}

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= 4e-8;
}

bool SameGroupNumber(const QString& a, const QString& b)
{
    return CutAtSlash(a) == CutAtSlash(b);
}

bool SameMarking(const CPU* a, const CPU* b)
{
    return a && b && !a->DiffersInMarking(*b);
}

// The matched group text and whether either end is matched.
QString MatchedText(const CLineBase* pLine, bool* pMatched = nullptr)
{
    const auto* s = dynamic_cast<const CSimpleLine*>(pLine);
    if (pMatched)
        *pMatched = s && (s->m_bStartMatched || s->m_bEndMatched);
    if (!s)
        return QString();
    if (s->m_bStartMatched)
        return s->m_StartGroupText.GetText();
    return s->m_bEndMatched ? s->m_EndGroupText.GetText() : QString();
}

void SetMatchedText(CLineBase* pLine, const QString& sText)
{
    auto* s = dynamic_cast<CSimpleLine*>(pLine);
    if (s && s->m_bStartMatched)
        s->m_StartGroupText.SetText(sText);
    else if (s && s->m_bEndMatched)
        s->m_EndGroupText.SetText(sText);
}

void ShowT(bool bShow)
{
    if (bShow)
        VXWin::CMessageBoxService::Show(kTMessage, QStringLiteral("Предупреждение"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
}

} // namespace

CProject* CLContainerHelp::GetProject() const
{
    return m_pOwner ? m_pOwner->GetOwner() : nullptr;
}

CPContainer* CLContainerHelp::GetPointContainer() const
{
    return m_pOwner ? m_pOwner->GetPointContainer() : nullptr;
}

std::int32_t CLContainerHelp::SpecialSymbolKindOf(const CLineBase* pLine) const
{
    const CPU* pPU = LineNode(pLine);
    CPContainer* pPoints = GetPointContainer();
    if (!pPU || !pPoints)
        return 0;
    for (const auto& pEnd : pPoints->GetItems()) {
        const CCrossRefUGOBase* pSymbol = SpecialSymbolAt(pEnd.get());
        const CPU* pSymbolPU = pSymbol ? LineNode(pSymbol->GetLine()) : nullptr;
        if (pSymbolPU && pSymbolPU->GetID() == pPU->GetID() &&
            (pSymbol->GetSymbolKind() == 1 || pSymbol->GetSymbolKind() == 2))
            return pSymbol->GetSymbolKind();
    }
    return 0;
}

bool CLContainerHelp::CanConnect(const CSheetBase* pSheet, const CDPoint& point, std::int32_t nKind,
                                 const std::vector<CDPoint>& points, bool bShowMessages,
                                 const CLineBase* pLine) const
{
    std::vector<CLineBase*> through;
    m_pOwner->GetLinesThroughPoint(pSheet, point, through);
    const CDPoint* pOther = points.size() == 1 ? &points.front() : nullptr;
    CProject* pProject = m_pOwner->GetOwner();
    if (pOther && !Coincide(*pOther, point) &&
        !pProject->GetCrossRefContainer().CanDrawSegment(pSheet, point, points)) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Нельзя объединять потенциальные узлы с перекрестной ссылкой."),
            QString(), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        return false;
    }
    auto* pGraphSheet = dynamic_cast<CGraphSheet*>(const_cast<CSheetBase*>(pSheet));
    const auto symbolsAllow = [&] {
        return !pGraphSheet ||
               pProject->GetUGOE3Container().CanJoinAtSymbols(pGraphSheet, *pOther, point);
    };
    if (through.empty() && pOther && !symbolsAllow())
        return false;
    for (const CLineBase* pX : through) {
        if (pX->GetLineKind() == CLineBase::kPlugIn) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("К зажиму выполнено втычное подключение. Линию связи присоединить "
                               "нельзя."),
                QString(), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return false;
        }
        const std::int32_t nSymbolKind = SpecialSymbolKindOf(pX);
        if (nSymbolKind == 0 || nSymbolKind == 5 || !pOther)
            continue;
        if (!symbolsAllow())
            return false;
        std::vector<CLineBase*> atOther;
        m_pOwner->GetLinesThroughPoint(pSheet, *pOther, atOther);
        auto* pLines = dynamic_cast<CLContainer*>(m_pOwner);
        if (LineNode(pX) && !atOther.empty() && LineNode(atOther.front()) && pLines &&
            pLines->FindGroundChassisPair(LineNode(pX), LineNode(atOther.front()))) {
            if (bShowMessages)
                VXWin::CMessageBoxService::Show(
                    QStringLiteral("Нельзя объединять потенциальные узлы содержащие символы "
                                   "заземления и соединения с корпусом."),
                    QString(), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return false;
        }
    }
    if (!IsWiringSheet(pSheet))
        return true;
    CPContainer* pPoints = GetPointContainer();
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, const_cast<CSheetBase*>(pSheet), &at, false, nullptr, false, false, false,
                   false, false);
    pPoints->FindAtPoint(query);
    const CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    if (!pPoint) {
        const bool bInside = std::any_of(through.begin(), through.end(), [&point](CLineBase* x) {
            return x->GetLineKind() == CLineBase::kSimple && !Coincide(x->GetStart(), point) &&
                   !Coincide(x->GetEnd(), point);
        });
        if (bInside) {
            ShowT(bShowMessages);
            return false;
        }
    } else if (bShowMessages && !pPoint->HasSymbol() && pPoint->HasOnlySimpleLines() &&
               pPoint->GetLines().size() >= 2) {
        const bool bSame =
            pLine && std::any_of(pPoint->GetLines().begin(), pPoint->GetLines().end(),
                                 [pLine](const CLineBase* x) {
                                     return Coincide(x->GetStart(), pLine->GetStart()) &&
                                            Coincide(x->GetEnd(), pLine->GetEnd());
                                 });
        if (!bSame) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("Х-образное и Т-образное пересечение простых линий связи\nв "
                               "монтажной схеме организовывать нельзя."),
                QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return false;
        }
    }
    if (pOther && nKind == CLineBase::kSimple) {
        CDPoint o = *pOther;
        CDPoint p = point;
        o.Round(0);
        p.Round(0);
        const auto between = [](double v, double a, double b) {
            return (v > a && v < b) || (v > b && v < a);
        };
        for (const CLineBase* y : m_pOwner->LinesOfSheet(pSheet)) {
            if (y->GetLineKind() != CLineBase::kSimple)
                continue;
            CDPoint s = y->GetStart();
            CDPoint e = y->GetEnd();
            s.Round(0);
            e.Round(0);
            bool bT = false;
            for (const CDPoint& q : {s, e})
                bT = bT ||
                     (std::abs(o.y - q.y) < 0.0002 && std::abs(p.y - q.y) < 0.0002 &&
                      between(q.x, o.x, p.x)) ||
                     (std::abs(o.x - q.x) < 0.0002 && std::abs(p.x - q.x) < 0.0002 &&
                      between(q.y, o.y, p.y));
            if (bT) {
                ShowT(bShowMessages);
                return false;
            }
        }
    }
    return true;
}

bool CLContainerHelp::IsMarkingUsedOutside(const CLineBase* pSimple,
                                           const std::vector<CLineBase*>& lines) const
{
    const CPU* pPU = LineNode(pSimple);
    if (!pPU)
        return false;
    std::vector<std::uint32_t> ids = {pPU->GetID()};
    for (const CLineBase* pLine : lines)
        if (const CPU* p = LineNode(pLine))
            ids.push_back(p->GetID());
    const auto all = GetProject()->GetPUContainer().GetAllPUs();
    return std::any_of(all.begin(), all.end(), [&](const CPU* p) {
        return std::find(ids.begin(), ids.end(), p->GetID()) == ids.end() && SameMarking(p, pPU);
    });
}

bool CLContainerHelp::CheckHarnessMarkings(const CLineBase* pSimple,
                                           const std::vector<CLineBase*>& lines,
                                           const QString& sNumber) const
{
    const CPU* pPU = LineNode(pSimple);
    for (const CLineBase* pLine : lines) {
        const auto* s = dynamic_cast<const CSimpleLine*>(pLine);
        if (!s || !SameMarking(LineNode(s), pPU))
            continue;
        const QString sText = s->m_StartGroupText.GetText().isEmpty()
                                  ? s->m_EndGroupText.GetText()
                                  : s->m_StartGroupText.GetText();
        if (!SameGroupNumber(sText, sNumber)) {
            ShowMarkingExists(pPU->GetMarking());
            return true;
        }
    }
    return false;
}

void CLContainerHelp::ClearMatchedFlags(const std::vector<CLineBase*>& lines)
{
    for (CLineBase* pLine : lines)
        if (auto* s = dynamic_cast<CSimpleLine*>(pLine))
            s->m_bStartMatched = s->m_bEndMatched = false;
}

bool CLContainerHelp::SpecSymbolKindsCompatible(std::int32_t nKind,
                                                const std::vector<CLineBase*>& lines,
                                                const CLineBase* pSimple) const
{
    const CPU* pPU = LineNode(pSimple);
    return std::none_of(lines.begin(), lines.end(), [&](const CLineBase* pLine) {
        if (!SameMarking(LineNode(pLine), pPU))
            return false;
        const std::int32_t k = SpecialSymbolKindOf(pLine);
        return (k == 1 && nKind == 2) || (k == 2 && nKind == 1);
    });
}

int CLContainerHelp::CheckGroupNumber(CLineBase* pGroup, CLineBase* pSimple, const QString& sNumber,
                                      bool bPrimary, CPU*& pNode, std::vector<CLineBase*>& lines,
                                      bool /*bNoCursorPick*/)
{
    const std::int32_t k = SpecialSymbolKindOf(pSimple);
    std::vector<CLineBase*> groups;
    std::vector<CLineBase*> h;
    std::vector<CConPoint*> points;
    pGroup->CollectConnectedLines(groups, h, points, true, QString(), false);
    const CPU* pMine = LineNode(pSimple);
    const bool bSameNode =
        pMine && std::any_of(h.begin(), h.end(), [&](const CLineBase* p) {
            return p->GetID() != pSimple->GetID() && p->HasWireOf(pMine->GetID());
        });
    QString sOld;
    const auto itSelf = std::find_if(h.begin(), h.end(), [pSimple](const CLineBase* p) {
        return p->GetID() == pSimple->GetID();
    });
    if (itSelf != h.end()) {
        sOld = MatchedText(*itSelf);
        h.erase(itSelf);
    }
    lines.clear();
    for (CLineBase* pLine : h)
        if (SameGroupNumber(MatchedText(pLine), sOld))
            lines.push_back(pLine);
    if (bSameNode && !sNumber.isEmpty()) {
        const std::vector<const CLineBase*> barrier(groups.begin(), groups.end());
        for (CLineBase* pLine : h) {
            std::vector<const CLineBase*> visited;
            if (pSimple->FindPath(pLine, pMine->GetID(), visited, false, barrier))
                SetMatchedText(pLine, sNumber);
        }
    }
    const auto markingDiffers = [pMine](const CPU* pOther) {
        return pMine && pOther && pMine->DiffersInMarking(*pOther);
    };
    for (CLineBase* pLine : h) {
        bool bMatched = false;
        const QString t = MatchedText(pLine, &bMatched);
        if (!bMatched || !SameGroupNumber(t, sNumber))
            continue;
        pNode = LineNode(pLine);
        if (!bPrimary) {
            ClearMatchedFlags(h);
            if (CheckHarnessMarkings(pSimple, h, sNumber))
                return 3;
            if (IsMarkingUsedOutside(pSimple, h))
                return 1;
            return SpecSymbolKindsCompatible(k, h, pSimple) ? 2 : -1;
        }
        auto* s = static_cast<CSimpleLine*>(pLine);
        if (s->m_bStartMatched && s->m_bStartEntry)
            s->m_bStartEntry = 0;
        else if (s->m_bEndMatched && s->m_bEndEntry)
            s->m_bEndEntry = 0;
        ClearMatchedFlags(h);
        const bool bCompatible = SpecSymbolKindsCompatible(k, h, pSimple);
        if (lines.empty() && markingDiffers(pNode))
            return bCompatible ? 1 : -1;
        return bCompatible ? 0 : -1;
    }
    for (CLineBase* pLine : h) {
        const QString t = MatchedText(pLine);
        if (SameGroupNumber(t, sNumber)) {
            pNode = LineNode(pLine);
            ClearMatchedFlags(h);
            const bool bCompatible = SpecSymbolKindsCompatible(k, h, pSimple);
            if (lines.empty() && markingDiffers(pNode))
                return bCompatible ? 1 : -1;
            if (!IsMarkingUsedOutside(pSimple, h))
                return bCompatible ? 2 : -1;
            return 1;
        }
        QString sConflict;
        if (FindMarkingConflict(pSimple, sConflict)) {
            ShowMarkingExists(sConflict);
            return 3;
        }
        const CPU* pTheirs = LineNode(pLine);
        if (!SameGroupNumber(sNumber, sOld) && pMine && pTheirs &&
            SameGroupNumber(pMine->GetMarking(), pTheirs->GetMarking()) &&
            !SameGroupNumber(t, sNumber) && pTheirs->GetID() == pMine->GetID()) {
            ShowMarkingExists(pMine->GetMarking());
            return 3;
        }
    }
    ClearMatchedFlags(h);
    return 1;
}

bool CLContainerHelp::GetGroupMark(CLineBase* pGroup, CLineBase* pSimple, QString& sText)
{
    std::vector<CLineBase*> groups;
    std::vector<CLineBase*> h;
    std::vector<CConPoint*> points;
    pGroup->CollectConnectedLines(groups, h, points, true, sText, false);
    const CPU* pMine = LineNode(pSimple);
    const bool bShared = pMine && std::any_of(h.begin(), h.end(), [&](const CLineBase* p) {
                             return p->GetID() != pSimple->GetID() && p->HasWireOf(pMine->GetID());
                         });
    if (!bShared) {
        if (auto* s = dynamic_cast<CSimpleLine*>(pSimple))
            s->GetMatchedGroupMark(sText);
        return true;
    }
    const std::vector<const CLineBase*> barrier(groups.begin(), groups.end());
    for (CLineBase* pLine : h) {
        std::vector<const CLineBase*> visited;
        if (pLine->GetID() != pSimple->GetID() &&
            pSimple->FindPath(pLine, pMine->GetID(), visited, false, barrier))
            static_cast<CSimpleLine*>(pLine)->GetMatchedGroupMark(sText);
    }
    return false;
}

int CLContainerHelp::FindMarkingConflict(const CLineBase* pLine, QString& sText) const
{
    const CPU* pPU = LineNode(pLine);
    if (!pPU)
        return 0;
    for (const CPU* pOther : GetProject()->GetPUContainer().GetAllPUs()) {
        if (pOther->GetID() == pPU->GetID())
            continue;
        if (SameMarking(pOther, pPU)) {
            sText = pPU->GetMarking();
            return 1;
        }
        if (pLine->GetLineKind() == CLineBase::kBus && !pOther->GetBusName().isEmpty() &&
            pOther->GetBusName() == pPU->GetBusName()) {
            sText = pOther->GetBusName();
            return 2;
        }
    }
    return 0;
}

bool CLContainerHelp::IsMarkingUsedElsewhere(const CPU* pNode) const
{
    const auto all = GetProject()->GetPUContainer().GetAllPUs();
    return std::any_of(all.begin(), all.end(), [pNode](const CPU* p) {
        return p->GetID() != pNode->GetID() && SameMarking(p, pNode);
    });
}

void CLContainerHelp::ShowMarkingExists(const QString& sMarking)
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Маркировка %1 уже присутствует в проекте. Введите другое значение")
            .arg(sMarking),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
}

CLineBase* CLContainerHelp::FindLongestLineOfPU(const CSheetBase* pSheet, std::uint32_t nPU) const
{
    CLineBase* pBest = nullptr;
    double dBest = -1.0;
    for (const auto& pLine : m_pOwner->GetItems()) {
        const std::int32_t nKind = pLine->GetLineKind();
        const CPU* pPU = LineNode(pLine.get());
        if ((nKind != CLineBase::kSimple && nKind != CLineBase::kPlugIn) || !pPU ||
            pPU->GetID() != nPU || (pSheet && pLine->GetSheet() == pSheet))
            continue;
        if (nKind == CLineBase::kPlugIn)
            return pLine.get();
        const double d = std::hypot(pLine->GetEnd().x - pLine->GetStart().x,
                                    pLine->GetEnd().y - pLine->GetStart().y);
        if (d > dBest) {
            dBest = d;
            pBest = pLine.get();
        }
    }
    return pBest;
}

void CLContainerHelp::EditPU(std::uint32_t nPU)
{
    // A node without a line opens in the node's own properties dialog, which is not built yet.
    if (CLineBase* pLine = FindLongestLineOfPU(nullptr, nPU))
        GetProject()->GetLContainer().SetLineMarking(pLine);
}

void CLContainerHelp::RedrawChangedLines(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    for (CLineBase* pLine : m_pOwner->LinesOfSheet(pSheet)) {
        CLWire* pWire = pLine->GetLastWire();
        if (pLine->GetLineKind() == CLineBase::kGroup || !pWire || !pWire->m_bChanged)
            continue;
        pWire->m_bChanged = false;
        pLine->UpdateTexts(pDocument, false, false, true);
    }
}

void CLContainerHelp::RedrawChangedLinesOfPU(Draxon::IDocument* pDocument, const CLineBase* pLine)
{
    const CPU* pPU = LineNode(pLine);
    if (!pPU)
        return;
    const bool bPlugIn = pLine->GetLineKind() == CLineBase::kPlugIn;
    for (CLineBase* pOther : m_pOwner->LinesOfSheet(pLine->GetSheet())) {
        CLWire* pWire = pOther->GetLastWire();
        if (pOther->GetLineKind() == CLineBase::kGroup || !pWire || !pWire->m_bChanged ||
            !pWire->m_pPU || pWire->m_pPU->GetID() != pPU->GetID())
            continue;
        pOther->UpdateTexts(pDocument, bPlugIn, false, true);
        pWire->m_bChanged = false;
    }
}

void CLContainerHelp::DrawLines(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    for (CLineBase* pLine : m_pOwner->LinesOfSheet(pSheet)) {
        if (pLine->GetLineKind() == CLineBase::kGroup)
            continue;
        CLWire* pWire = pLine->GetLastWire();
        if (pWire && pWire->m_bChanged) {
            pWire->m_bChanged = false;
            pLine->UpdateTexts(pDocument, false, false, true);
        } else {
            pLine->DrawChangedTexts(pDocument);
        }
    }
}

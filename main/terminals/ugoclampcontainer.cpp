#include "main/terminals/ugoclampcontainer.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampview.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <cmath>

namespace {

// The container's trailer is stored from this version on.
constexpr std::uint32_t kTrailerVersion = 270;
// "Клеммники" / "Тип клеммы".
constexpr std::int32_t kDefaultKindSetting = 26;
constexpr std::int32_t kUnplacedClampKind = 3;

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

bool Near(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y) <= VXGeometry::LINEAR_TOLERANCE;
}

bool SameSheet(const CSheetBase* a, const CSheetBase* b)
{
    return a && b && a->IsSameSheet(*b);
}

void Warn(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

} // namespace

CUGOClampContainer::CUGOClampContainer() = default;

CUGOClampContainer::~CUGOClampContainer() = default;

CUGOClamp* CUGOClampContainer::AddUGOClamp(std::unique_ptr<CUGOClamp> pSymbol)
{
    pSymbol->GetView().SetProject(m_pOwner);
    pSymbol->GetView().SetUGOClamp(pSymbol.get());
    return m_lstUGOClamps.emplace_back(std::move(pSymbol)).get();
}

CUGOClamp* CUGOClampContainer::CreateUGOClamp(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                              CDPoint point, std::int32_t nClass,
                                              std::int32_t nKind, bool bUserPlaced)
{
    if (!m_pOwner || !pSheet)
        return nullptr;
    const bool bContact = nClass == CUGOClamp::kContactClass;
    if (bContact && nKind > kUnplacedClampKind && !CanPlaceContact(pSheet, point)) {
        Warn(QStringLiteral("Невозможно установить контакт."));
        return nullptr;
    }
    CPointQuery query;
    InitPointQuery(query, pSheet, &point, false, nullptr, false, false, false, false, false);
    m_pOwner->GetPContainer().FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    std::vector<CLineBase*> lines;
    if (!bContact) {
        // The point must hold simple lines only and no other symbol.
        if (pPoint)
            lines = pPoint->GetLines();
        else
            m_pOwner->GetLContainer().GetLinesThroughPoint(pSheet, point, lines);
        if ((pPoint && pPoint->HasSymbol()) || lines.empty() ||
            std::any_of(lines.begin(), lines.end(),
                        [](const CLineBase* p) { return p->GetLineKind() != CLineBase::kSimple; }))
            return nullptr;
        if (FindUGOClampAt(pSheet, point))
            return nullptr;
    }
    if (nKind == -1)
        nKind = DocumentSetting(pSheet, kDefaultKindSetting);
    auto pNew = std::make_unique<CUGOClamp>(
        this, m_pOwner->GetNewID(CUGOClamp::kKindIndex), pSheet, point,
        std::make_unique<CUGOClampView>(m_pOwner, nullptr), bUserPlaced);
    pNew->SetTypeCode(nKind);
    pNew->SetSymbolClass(nClass);
    pNew->SetDirection(0.0);
    if (bContact) {
        m_pOwner->GetLContainer().GetLinesThroughPoint(pSheet, point, lines);
        if (lines.empty()) {
            Warn(QStringLiteral("Невозможно установить клемму."));
            return nullptr;
        }
        pNew->SetDirectionFromLine(*lines.front(), point);
    }
    CUGOClamp* pSymbol = AddUGOClamp(std::move(pNew));
    if (!AttachAt(pDocument, pSymbol, pPoint, lines)) {
        m_lstUGOClamps.pop_back();
        Warn(QStringLiteral("Невозможно установить клемму."));
        return nullptr;
    }
    pSymbol->Draw(pDocument, true);
    return pSymbol;
}

bool CUGOClampContainer::AttachAt(Draxon::IDocument* pDocument, CUGOClamp* pSymbol,
                                  CConPoint* pPoint, const std::vector<CLineBase*>& lines)
{
    // Inside a line the line is cut at the symbol and both parts end on a new point there.
    if (pPoint)
        return pPoint->AttachToClampObject(pDocument, pSymbol);
    return !lines.empty() &&
           m_pOwner->GetPContainer().ConnectLineToClampSymbol(pDocument, lines.front(), pSymbol);
}

bool CUGOClampContainer::AttachAtPoint(Draxon::IDocument* pDocument, CUGOClamp* pSymbol)
{
    if (!m_pOwner || !pSymbol->GetSheet())
        return false;
    CDPoint point = pSymbol->GetConnectionPoint();
    CPointQuery query;
    InitPointQuery(query, pSymbol->GetSheet(), &point, false, nullptr, false, false, false, false,
                   false);
    m_pOwner->GetPContainer().FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    std::vector<CLineBase*> lines;
    if (!pPoint)
        m_pOwner->GetLContainer().GetLinesThroughPoint(pSymbol->GetSheet(), point, lines);
    return AttachAt(pDocument, pSymbol, pPoint, lines);
}

bool CUGOClampContainer::CanPlaceContact(const CSheetBase* pSheet, const CDPoint& point) const
{
    if (!m_pOwner)
        return false;
    std::vector<CLineBase*> lines;
    m_pOwner->GetLContainer().GetLinesThroughPoint(pSheet, point, lines);
    return lines.size() == 1 &&
           (Near(point, lines.front()->GetStart()) || Near(point, lines.front()->GetEnd()));
}

CPU* CUGOClampContainer::NodeOf(const CUGOClamp& symbol) const
{
    return m_pOwner ? m_pOwner->GetPContainer().GetPUOfUGOClamp(&symbol) : nullptr;
}

void CUGOClampContainer::ReleaseClampsOfNode(CPU* pNode)
{
    CClampContainer& clamps = m_pOwner->GetClampContainer();
    std::vector<std::uint32_t> emptiedStrips;
    for (CClamp* pClamp : clamps.GetClampsOfPU(pNode, -1)) {
        const CTerminal* pStrip = pClamp->GetTerminal();
        if (pStrip && pStrip->IsAutoCreated() && pStrip->GetClampsSorted(false).size() == 1)
            emptiedStrips.push_back(pStrip->GetID());
        if (CPU* pClampNode = pClamp->GetPU())
            pClampNode->SetNeedsRefresh(true);
        clamps.ReleaseClamp(pClamp, nullptr, true, true);
    }
    // A strip made for the node goes once its clamp is released.
    CTerminalContainer& strips = m_pOwner->GetTerminalContainer();
    for (std::uint32_t nStrip : emptiedStrips)
        if (const CTerminal* pStrip = strips.GetTerminalByID(nStrip);
            pStrip && pStrip->GetClampsSorted(false).empty())
            strips.DeleteTerminal(nStrip);
}

bool CUGOClampContainer::DeleteUGOClamp(Draxon::IDocument* pDocument, std::uint32_t nID,
                                        bool bKeepHostDrawing, bool bDetachPoints,
                                        bool bReleaseClamps)
{
    const auto pos = std::find_if(m_lstUGOClamps.begin(), m_lstUGOClamps.end(),
                                  [nID](const auto& p) { return p->GetID() == nID; });
    if (pos == m_lstUGOClamps.end())
        return false;
    CUGOClamp& symbol = **pos;
    if (symbol.m_bEditing)
        return true;
    symbol.m_bSuppressed = true;
    if (bReleaseClamps)
        if (CPU* pNode = NodeOf(symbol); pNode && GetUGOClampsOfPU(pNode).size() == 1)
            ReleaseClampsOfNode(pNode);
    if (m_pOwner && bReleaseClamps)
        m_pOwner->GetPUContainer().RemoveClampSymbolFromPUs(nID);
    if (m_pOwner && (bDetachPoints || bReleaseClamps))
        for (CConPoint* pPoint : m_pOwner->GetPContainer().GetPointsOfClampSymbol(&symbol)) {
            pPoint->SetClampObject(nullptr);
            pPoint->MarkLinesForRedraw();
        }
    if (!bKeepHostDrawing) {
        if (pDocument)
            symbol.DeleteFromSheet(pDocument, false);
        else if (CGraphSheet* pSheet = symbol.GetSheet())
            pSheet->RegisterObject(std::int32_t(nID), CUGOClamp::kKindIndex, 0);
    }
    m_lstUGOClamps.erase(pos);
    return true;
}

std::size_t CUGOClampContainer::DeleteOrphanUGOClamps(Draxon::IDocument* pDocument,
                                                      const CSheetBase* pSheet)
{
    std::size_t nDeleted = 0;
    for (CUGOClamp* pSymbol : OnSheet(pSheet)) {
        if (pSymbol->IsUserPlaced())
            continue;
        const CPU* pNode = NodeOf(*pSymbol);
        if (m_pOwner->GetClampContainer().GetClampsOfPU(pNode, -1).empty() &&
            DeleteUGOClamp(pDocument, pSymbol->GetID(), false, true, false))
            ++nDeleted;
    }
    return nDeleted;
}

void CUGOClampContainer::RemoveSheetUGOClamps(const CSheetBase* pSheet)
{
    m_lstUGOClamps.remove_if([pSheet](const auto& p) { return SameSheet(p->GetSheet(), pSheet); });
}

std::vector<CUGOClamp*> CUGOClampContainer::OnSheet(const CSheetBase* pSheet) const
{
    std::vector<CUGOClamp*> symbols;
    for (const auto& p : m_lstUGOClamps)
        if (SameSheet(p->GetSheet(), pSheet))
            symbols.push_back(p.get());
    return symbols;
}

CUGOClamp* CUGOClampContainer::FindUGOClamp(std::uint32_t nID) const
{
    for (const auto& p : m_lstUGOClamps)
        if (p->GetID() == nID)
            return p.get();
    return nullptr;
}

CMacroObject* CUGOClampContainer::FindMacroObject(std::int32_t nID) const
{
    return FindUGOClamp(std::uint32_t(nID));
}

CUGOClamp* CUGOClampContainer::FindUGOClampAt(const CSheetBase* pSheet, const CDPoint& point) const
{
    for (const auto& p : m_lstUGOClamps)
        if (SameSheet(p->GetSheet(), pSheet) && Coincide(p->GetConnectionPoint(), point))
            return p.get();
    return nullptr;
}

std::vector<CUGOClamp*> CUGOClampContainer::GetUGOClampsOfPU(const CPU* pNode) const
{
    std::vector<CUGOClamp*> symbols;
    if (!pNode)
        return symbols;
    for (const auto& p : m_lstUGOClamps)
        if (const CPU* pOther = NodeOf(*p); pOther && pOther->GetID() == pNode->GetID())
            symbols.push_back(p.get());
    return symbols;
}

void CUGOClampContainer::RedrawOnSheet(Draxon::IDocument* pDocument, const CSheetBase* pSheet,
                                       const std::set<std::uint32_t>& skipped)
{
    for (CUGOClamp* pSymbol : OnSheet(pSheet))
        if (!skipped.contains(pSymbol->GetID()) && pSymbol->GetView().Rebuild())
            pSymbol->Rebuild(pDocument);
}

void CUGOClampContainer::ApplyLabelStyle(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    const auto* pGraphSheet = dynamic_cast<const CGraphSheet*>(pSheet);
    if (!GetSheetTextStyle(pGraphSheet, CUGOClamp::kLabelStyle).m_bApplyToExisting)
        return;
    for (CUGOClamp* pSymbol : OnSheet(pSheet)) {
        pSymbol->DrawLabel(pDocument);
        pSymbol->UpdateZone(pDocument);
        pSymbol->UpdateViewName();
    }
}

void CUGOClampContainer::RefreshSheetTexts(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    for (CUGOClamp* pSymbol : OnSheet(pSheet)) {
        pSymbol->UpdateZone(pDocument);
        pSymbol->UpdateViewName();
    }
}

void CUGOClampContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_lstUGOClamps.size()));
    for (const auto& p : m_lstUGOClamps)
        p->Save(out);
    WriteValue(out, m_bStoredFlag);
    WriteString(out, m_strStored1);
    WriteString(out, m_strStored2);
}

bool CUGOClampContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    // A symbol record takes far more than its base record of 32 bytes.
    if (in.fail() || nCount > in.remaining() / 32)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: число символов клемм %1 "
                                         "больше данных.")
                              .arg(nCount));
    for (std::uint32_t i = 0; i < nCount; ++i) {
        auto pSymbol = std::make_unique<CUGOClamp>(
            this, 0, nullptr, std::make_unique<CUGOClampView>(ls.m_pProject, nullptr));
        if (pSymbol->Load(ls))
            AddUGOClamp(std::move(pSymbol));
        else
            ls.m_messages << QStringLiteral("Символ клеммы %1 ссылается на отсутствующий лист и "
                                            "удалён.")
                                 .arg(pSymbol->GetID());
    }
    if (ls.m_nVersion >= kTrailerVersion) {
        ReadValue(in, m_bStoredFlag);
        ReadString(in, m_strStored1);
        ReadString(in, m_strStored2);
        if (in.fail())
            throw CVXError(1, QStringLiteral("Данные проекта повреждены: раздел символов клемм "
                                             "обрывается."));
    }
    return true;
}

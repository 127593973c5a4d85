#include "main/items/ugoe4container.h"
#include "main/symbols/ugoe4refreshscope.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/appdescription.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/hovermarks.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kMechanicalMode = 4;
// Points closer than this are one point.
constexpr double kSamePoint = 0.0002;

Draxon::IDocument* ActiveHostDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

} // namespace

CUGOE4* CUGOE4Container::Add(const CUGOE4& symbol)
{
    CUGOE4* pStored = CCommonContainer::Add(symbol);
    InvalidateLookups();
    return pStored;
}

CUGOE4* CUGOE4Container::CreateUGO(const CUGOE4& prepared)
{
    CUGOE4* pStored =
        Add(CUGOE4(prepared.GetID(), prepared.GetSheet(), prepared.GetBasePoint(), this));
    pStored->SetDescription(prepared.GetDescription());
    pStored->CopyFrom(prepared);
    return pStored;
}

void CUGOE4Container::Erase(iterator pos)
{
    RemovePendingRedraw(pos->GetID());
    if (m_nMarked == pos->GetID())
        m_nMarked = 0;
    InvalidateLookups();
    CCommonContainer::Erase(pos);
}

bool CUGOE4Container::DeleteUGO(std::uint32_t nID, bool bDeleteDrawing)
{
    CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    const iterator pos = FindPos(nID);
    if (pos == end())
        return false;
    CApparatus* pRoot = pos->GetApparatus() ? pos->GetApparatus()->GetRootApparatus() : nullptr;
    CGraphSheet* pSheet = pos->GetSheet();
    if (bDeleteDrawing && pSheet) {
        if (!pActive || !pActive->IsSameSheet(*pSheet))
            pSheet->RegisterObject(std::int32_t(nID), kIDKind, 0);
        else if (Draxon::IDocument* pDocument = ActiveHostDocument())
            pos->DeleteFromSheet(pDocument, false);
    }
    m_wireTypes.clear();
    pos->ReleaseSheetWireTypes();
    const bool bAddressTexts = pos->HasAddressTexts();
    Erase(pos);
    if (auto* pGraph = dynamic_cast<CGraphSheet*>(pActive);
        bAddressTexts && pGraph && IsSheetE4toE6(pGraph))
        CGraphSheet::RefreshTextObjects(pGraph, 0);
    if (pRoot && pRoot->CanBeDeletedWithLastUGO())
        if (CProject* pProject = GetOwner())
            pProject->DeleteItem(std::int32_t(CAppContainer::kIDKind), pRoot->GetID());
    return true;
}

bool CUGOE4Container::LoadItem(CProjectLoadStruct& ls)
{
    CUGOE4* pSymbol = Add(CUGOE4(0, nullptr, CDPoint(), this));
    if (!pSymbol->Load(ls)) {
        Erase(std::prev(end()));
        return false;
    }
    if (pSymbol->NeedsRedraw())
        AddPendingRedraw(pSymbol->GetID());
    return true;
}

bool CUGOE4Container::Load(CProjectLoadStruct& ls)
{
    // A record that does not read refuses the whole section: nothing of it stays.
    const std::size_t nBefore = GetCount();
    bool bRead = false;
    try {
        bRead = CCommonContainer::Load(ls);
    } catch (...) {
        while (GetCount() > nBefore)
            Erase(std::prev(end()));
        throw;
    }
    if (!bRead)
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    InvalidateLookups();
    return true;
}

CUGOE4Container::SheetKey CUGOE4Container::KeyOfSheet(const CSheetBase& sheet)
{
    return {sheet.GetDocumentID(), sheet.GetID()};
}

void CUGOE4Container::EnsureLookups()
{
    if (m_bLookupsValid)
        return;
    m_byApparatus.clear();
    m_byDescription.clear();
    m_bySheet.clear();
    for (CUGOE4& symbol : *this) {
        if (symbol.GetApparatus())
            m_byApparatus[symbol.GetApparatus()->GetID()].push_back(&symbol);
        if (symbol.GetDescription())
            m_byDescription[symbol.GetDescription()->GetGUID()].push_back(&symbol);
        if (symbol.GetSheet())
            m_bySheet[KeyOfSheet(*symbol.GetSheet())].push_back(&symbol);
    }
    m_bLookupsValid = true;
}

std::vector<CUGOE4*> CUGOE4Container::SymbolsOnSheet(const CSheetBase* pSheet)
{
    std::vector<CUGOE4*> symbols;
    if (!pSheet)
        return symbols;
    EnsureLookups();
    const auto found = m_bySheet.find(KeyOfSheet(*pSheet));
    if (found == m_bySheet.end())
        return symbols;
    for (CUGOE4* pSymbol : found->second)
        if (pSymbol->GetSheet()->IsSameSheet(*pSheet))
            symbols.push_back(pSymbol);
    return symbols;
}

bool CUGOE4Container::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet))
        if (pSymbol->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CUGOE4Container::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject || !IsSheetE4toE6(pLine->GetSheet()))
        return false;
    bool bJoined = false;
    for (CUGOE4* pSymbol : SymbolsOnSheet(pLine->GetSheet()))
        bJoined |= ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pSymbol);
    return bJoined;
}

void CUGOE4Container::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    if (dynamic_cast<CSheetE3*>(pSheet))
        return;
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet))
        if (!pSymbol->AuxiliaryObjects().empty())
            if (const auto pCollector = pSymbol->CreatePointCollector())
                pCollector->EraseMarkers(pDocument, 0, nullptr);
}

void CUGOE4Container::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                  const CDPoint& point, std::int32_t nMode, const CPU* pNet)
{
    if (!pDocument || !pSheet || dynamic_cast<CSheetE3*>(pSheet))
        return;
    TrackHoveredSymbol(
        pDocument, point, kIDKind, m_nMarked, [this](std::uint32_t nID) { return Find(nID); },
        nMode, pNet);
}

std::vector<CUGOBase*> CUGOE4Container::GetSymbolsInRect(CGraphSheet* pSheet,
                                                         const CDPoint& corner1,
                                                         const CDPoint& corner2)
{
    std::vector<CUGOBase*> symbols;
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet))
        if (!CDPoint::BoxesApart(pSymbol->GetBoxLow(), pSymbol->GetBoxHigh(), corner1, corner2))
            symbols.push_back(pSymbol);
    return symbols;
}

void CUGOE4Container::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet))
        pSymbol->RecalcBounds(pDocument, true);
}

void CUGOE4Container::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet))
        DeleteUGO(pSymbol->GetID(), false);
}

bool CUGOE4Container::FindClampPointAt(CGraphSheet* pSheet, const CDPoint& point,
                                       std::int32_t nLineType, CClampAtPoint& found)
{
    const std::int32_t nMode = nLineType == 1 || nLineType == 3 ? kClampMode : kMechanicalMode;
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet)) {
        std::vector<CDPointID> points;
        if (const auto pCollector = pSymbol->CreatePointCollector())
            pCollector->CollectPoints(nMode, points);
        for (const CDPointID& at : points)
            if (std::hypot(at.point.x - point.x, at.point.y - point.y) < kSamePoint) {
                found = {pSymbol, at.point, at.id};
                return true;
            }
    }
    return false;
}

CUGOE4* CUGOE4Container::FindApparatusOnSheet(const CSheetBase* pSheet, const CApparatus& apparatus)
{
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet)) {
        const CApparatus* pRoot =
            pSymbol->GetApparatus() ? pSymbol->GetApparatus()->GetRootApparatus() : nullptr;
        if (pRoot && pRoot->GetKind() == apparatus.GetKind() && pRoot->GetID() == apparatus.GetID())
            return pSymbol;
    }
    return nullptr;
}

std::size_t CUGOE4Container::GetUGOsOfApparatus(std::uint32_t nApparatus,
                                                std::vector<CUGOE4*>& symbols)
{
    symbols.clear();
    EnsureLookups();
    if (const auto found = m_byApparatus.find(nApparatus); found != m_byApparatus.end())
        symbols = found->second;
    return symbols.size();
}

std::vector<CUGOE4*> CUGOE4Container::GetUGOsByBCO(const CApparatus* pApparatus,
                                                   const QString& sText, const CUGOE4* pSymbol)
{
    std::vector<CUGOE4*> symbols;
    if (!pApparatus)
        return symbols;
    std::vector<CUGOE4*> ofApparatus;
    GetUGOsOfApparatus(pApparatus->GetID(), ofApparatus);
    for (CUGOE4* pStored : ofApparatus)
        if (pStored->GetBCOText() == sText &&
            (!pSymbol || pStored->GetDescription() == pSymbol->GetDescription()))
            symbols.push_back(pStored);
    return symbols;
}

std::vector<CUGOE4*> CUGOE4Container::GetUGOsByDescription(const QUuid& guid)
{
    EnsureLookups();
    const auto found = m_byDescription.find(guid);
    return found != m_byDescription.end() ? found->second : std::vector<CUGOE4*>();
}

std::vector<QUuid> CUGOE4Container::GetUGODescriptionsOfAppDescription(const QUuid& guid)
{
    std::vector<QUuid> guids;
    for (const CUGOE4& symbol : *this) {
        const CApparatus* pApparatus = symbol.GetApparatus();
        if (pApparatus && pApparatus->GetDescription() &&
            pApparatus->GetDescription()->GetGUID() == guid)
            guids.push_back(symbol.GetDescription() ? symbol.GetDescription()->GetGUID() : QUuid());
    }
    return guids;
}

std::vector<std::uint32_t> CUGOE4Container::GetConnectedClampNumbers(const QUuid& guid)
{
    const std::vector<CUGOE4*> symbols = GetUGOsByDescription(guid);
    std::vector<std::uint32_t> numbers;
    CProject* pProject = GetOwner();
    if (symbols.empty() || !pProject || !symbols.back()->GetDescription())
        return numbers;
    const CPContainer& points = pProject->GetPContainer();
    for (const CDPointID& clamp : symbols.back()->GetDescription()->m_ClampPoints) {
        const bool bConnected = std::ranges::any_of(symbols, [&](CUGOE4* p) {
            return points.FindConPointOfObject(p, std::int32_t(clamp.id)) != nullptr;
        });
        if (bConnected && std::ranges::find(numbers, clamp.id) == numbers.end())
            numbers.push_back(clamp.id);
    }
    return numbers;
}

void CUGOE4Container::UpdateDescriptions()
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    pProject->GetUE4DContainer().RefreshFromDatabase(
        [this](const QUuid& guid) {
            SDescriptionUse use;
            use.bUsed = !GetUGOsByDescription(guid).empty();
            if (use.bUsed)
                use.clampNumbers = GetConnectedClampNumbers(guid);
            return use;
        },
        pProject->UpdatedE4Descriptions(), pProject->RefusedE4Descriptions());
}

void CUGOE4Container::ApplyDescriptionUpdates(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    CUE3DContainer& descriptions = pProject->GetUE4DContainer();
    for (const QUuid& guid : pProject->UpdatedE4Descriptions()) {
        CUGOE3Description* pDescription = descriptions.Find(guid);
        if (!pDescription)
            continue;
        for (CUGOE4* pSymbol : GetUGOsByDescription(guid)) {
            if (pDescription->IsRefreshed()) {
                pSymbol->RebuildPointsFromDescription();
                pSymbol->RebuildTextPoints();
            }
            pSymbol->SetNeedsRedraw(true);
            pSymbol->SetApparatus(pSymbol->GetApparatus());
            if (pSheet && pDocument && pSymbol->GetSheet() &&
                pSymbol->GetSheet()->IsSameSheet(*pSheet))
                pSymbol->Rebuild(pDocument);
            else
                AddPendingRedraw(pSymbol->GetID());
        }
        pDescription->SetRefreshed(false);
    }
}

void CUGOE4Container::RefreshAll()
{
    CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    auto* pSheet = dynamic_cast<CGraphSheet*>(pActive);
    CProject* pProject = GetOwner();
    if (!pSheet || !IsSheetE4toE6(pSheet)) {
        if (pProject)
            pProject->RedrawSheetSymbols(nullptr, false);
        return;
    }
    m_wireTypes.clear();
    pSheet->ClearTextEntries();
    Draxon::IDocument* pDocument = ActiveHostDocument();
    // The redraw after the notes takes the clamp texts just made.
    const CUGOE4RefreshScope scope(*pSheet);
    for (CUGOE4* pSymbol : SymbolsOnSheet(pSheet))
        pSymbol->Refresh(pDocument);
    CGraphSheet::RefreshTextObjects(pSheet, 0);
    if (pProject)
        pProject->RedrawSheetSymbols(nullptr, false);
}

void CUGOE4Container::AddPendingRedraw(std::uint32_t nID)
{
    if (std::ranges::find(m_pending, nID) == m_pending.end())
        m_pending.push_back(nID);
}

void CUGOE4Container::RedrawPendingOnSheet(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    if (!pDocument || !pSheet)
        return;
    // A redraw takes its own id off the list, so the walk goes over a copy.
    const std::vector<std::uint32_t> pending = m_pending;
    for (const std::uint32_t nID : pending) {
        CUGOE4* pSymbol = Find(nID);
        if (pSymbol && pSymbol->NeedsRedraw() && pSymbol->GetSheet() &&
            pSymbol->GetSheet()->IsSameSheet(*pSheet))
            pSymbol->Rebuild(pDocument);
    }
}

void CUGOE4Container::CountWireType(const QString& sKey)
{
    const auto [entry, bInserted] = m_wireTypes.try_emplace(sKey);
    if (bInserted) {
        entry->second[false] = 1;
        return;
    }
    for (auto& [bKey, nCount] : entry->second)
        ++nCount;
}

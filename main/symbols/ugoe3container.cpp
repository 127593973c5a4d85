#include "main/symbols/ugoe3container.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/apparatus.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/conpointat.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/hovermarks.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kMechanicalMode = 4;
// The library attribute kind of the clamp points drawn inside a symbol.
constexpr std::int32_t kClampPointKind = 3;
// Kinds of the library attribute of host objects a selection may hold.
constexpr std::int32_t kLineKind = 1;
constexpr std::int32_t kSkippedSelectionKind = 8;
constexpr std::size_t kMostClampsAtPoint = 3;

std::vector<CDPointID> CollectedPoints(CUGOBase& symbol, std::int32_t nMode)
{
    std::vector<CDPointID> points;
    if (const auto pCollector = symbol.CreatePointCollector())
        pCollector->CollectPoints(nMode, points);
    return points;
}

} // namespace

CUGOE3* CUGOE3Container::Add(const CUGOE3& symbol)
{
    CUGOE3* pStored = CCommonContainer::Add(symbol);
    m_index.Insert(pStored);
    m_places.Insert(pStored);
    return pStored;
}

CUGOE3* CUGOE3Container::Add(CUGOE3* pSource, bool bCopyAll)
{
    CUGOE3* pStored =
        Add(CUGOE3(pSource->GetID(), pSource->GetSheet(), pSource->GetBasePoint(), this));
    pStored->SetDescription(pSource->GetDescription());
    if (bCopyAll)
        pStored->CopyValues(*pSource);
    else
        pStored->Assign(*pSource);
    ReportNoEditor("CUGOE3Container::Add");
    return pStored;
}

CUGOE3* CUGOE3Container::AddUGO(CGraphSheet* pSheet, CUGOE3Description* pDescription,
                                const CDPoint& point, std::int32_t nOrientation)
{
    CUE3DContainer* pDescriptions = GetOwner() ? &GetOwner()->GetUE3DContainer() : nullptr;
    if (pDescriptions && pDescription)
        pDescriptions->AddIfMissing(*pDescription);
    CUGOE3* pStored = Add(CUGOE3(NewID(), pSheet, point, this));
    if (nOrientation != 0)
        pStored->SetOrientation(nullptr, nOrientation);
    pStored->SetDescription(pDescription && pDescriptions
                                ? pDescriptions->Find(pDescription->GetGUID())
                                : pDescription);
    ReportNoEditor("CUGOE3Container::AddUGO");
    return pStored;
}

void CUGOE3Container::ReportNoEditor(const char* pszOperation)
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("%1: интерфейс IEditor не поддерживается.").arg(QLatin1String(pszOperation)),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
        GetDraxonMainWindow());
}

bool CUGOE3Container::Delete(Draxon::IDocument* pDocument, std::uint32_t nID, bool bRemoveDrawing)
{
    const iterator pos = FindPos(nID);
    if (pos == end())
        return false;
    // Taking the symbol out of the nets comes with the nets.
    RenumberOnDesignationChange(*pos, nullptr, true);
    CApparatus* pRoot = pos->GetApparatus() ? pos->GetApparatus()->GetRootApparatus() : nullptr;
    if (bRemoveDrawing && pDocument)
        pos->DeleteFromSheet(pDocument, false);
    Erase(pos);
    if (pRoot && pRoot->CanBeDeletedWithLastUGO())
        if (CProject* pProject = GetOwner())
            pProject->DeleteItem(std::int32_t(CAppContainer::kIDKind), pRoot->GetID());
    return true;
}

std::uint32_t CUGOE3Container::NewID()
{
    return GetOwner()->GetNewID(kIDKind);
}

bool CUGOE3Container::LoadItem(CProjectLoadStruct& ls)
{
    CUGOE3* pSymbol = Add(CUGOE3(0, nullptr, CDPoint(), this));
    if (!pSymbol->Load(ls)) {
        Erase(std::prev(end()));
        return false;
    }
    m_index.Update(pSymbol);
    m_places.Update(pSymbol);
    if (pSymbol->NeedsRedraw())
        AddWaiting(pSymbol->GetID());
    return true;
}

bool CUGOE3Container::Load(CProjectLoadStruct& ls)
{
    if (!CCommonContainer::Load(ls))
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    return true;
}

std::vector<CUGOE3*> CUGOE3Container::GetSymbolsByDescription(const QUuid& guid)
{
    // Symbols without a description are entered under the null GUID.
    if (guid.isNull())
        return {};
    const std::vector<CUGOE3*>* pFound = m_index.ByDescription(guid);
    return pFound ? *pFound : std::vector<CUGOE3*>();
}

void CUGOE3Container::Erase(iterator pos)
{
    m_index.Remove(&*pos);
    m_places.Remove(&*pos);
    CCommonContainer::Erase(pos);
}

std::vector<CUGOE3*> CUGOE3Container::GetSymbolsByIndexedText(const QString& sText,
                                                              const CUGOE3* pSymbol)
{
    const std::vector<CUGOE3*>* pFound = m_index.ByIndexedText(sText);
    if (!pFound)
        return {};
    if (!pSymbol)
        return *pFound;
    for (CUGOE3* pStored : *pFound)
        if (pStored->GetID() == pSymbol->GetID()) {
            const CUGOE3Description* pMine = pStored->GetDescription();
            const CUGOE3Description* pTheirs = pSymbol->GetDescription();
            if (pMine && pTheirs && pMine->IsEqual(*pTheirs))
                return {pStored};
            break;
        }
    return {};
}

std::vector<std::uint32_t> CUGOE3Container::ClampNumbersInUse(const QUuid& guid)
{
    const std::vector<CUGOE3*> symbols = GetSymbolsByDescription(guid);
    std::vector<std::uint32_t> numbers;
    CProject* pProject = GetOwner();
    if (symbols.empty() || !pProject)
        return numbers;
    const CPContainer& points = pProject->GetPContainer();
    for (const CDPointID& clamp : symbols.back()->GetDescription()->m_ClampPoints) {
        const bool bConnected = std::any_of(symbols.begin(), symbols.end(), [&](CUGOE3* p) {
            return points.FindConPointOfObject(p, std::int32_t(clamp.id)) != nullptr;
        });
        if (bConnected)
            numbers.push_back(clamp.id);
    }
    return numbers;
}

void CUGOE3Container::RefreshDescriptions()
{
    if (CProject* pProject = GetOwner())
        pProject->GetUE3DContainer().RefreshFromDatabase(
            [this](const QUuid& guid) {
                SDescriptionUse use;
                use.bUsed = !GetSymbolsByDescription(guid).empty();
                if (use.bUsed)
                    use.clampNumbers = ClampNumbersInUse(guid);
                return use;
            },
            pProject->RefreshedDescriptions(), pProject->NotRefreshedDescriptions());
}

void CUGOE3Container::ApplyRefreshedDescriptions(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    CUE3DContainer& descriptions = pProject->GetUE3DContainer();
    for (const QUuid& guid : pProject->RefreshedDescriptions()) {
        CUGOE3Description* pDescription = descriptions.Find(guid);
        // Binding the symbols again to their apparatus and refilling their texts from it come
        // with the apparatus binding.
        for (CUGOE3* pSymbol : GetSymbolsByDescription(guid)) {
            if (pDescription && pDescription->IsRefreshed())
                pSymbol->RebuildTextPoints();
            pSymbol->SetNeedsRedraw(true);
            if (pSheet && pDocument && pSymbol->GetSheet() == pSheet)
                pSymbol->Rebuild(pDocument);
            else
                AddWaiting(pSymbol->GetID());
        }
        if (pDescription)
            pDescription->SetRefreshed(false);
    }
    pProject->RefreshedDescriptions().clear();
    pProject->NotRefreshedDescriptions().clear();
}

void CUGOE3Container::AddWaiting(std::uint32_t nID)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), nID) == m_waiting.end())
        m_waiting.push_back(nID);
}

void CUGOE3Container::RemoveWaiting(std::uint32_t nID)
{
    std::erase(m_waiting, nID);
}

std::vector<CUGOE3*> CUGOE3Container::SymbolsOnSheet(const CSheetBase* pSheet)
{
    return m_places.OfSheet(pSheet);
}

bool CUGOE3Container::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    std::vector<CUGOE3*> near;
    m_places.Near(pSheet, point, dTolerance, near);
    for (CUGOE3* pSymbol : near)
        if (pSymbol->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CUGOE3Container::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject || IsSheetE4toE6(pLine->GetSheet()))
        return false;
    bool bJoined = false;
    for (CUGOE3* pSymbol : SymbolsOnSheet(pLine->GetSheet()))
        bJoined |= ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pSymbol);
    return bJoined;
}

void CUGOE3Container::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    if (IsSheetE4toE6(pSheet))
        return;
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet))
        if (!pSymbol->AuxiliaryObjects().empty())
            if (const auto pCollector = pSymbol->CreatePointCollector())
                pCollector->EraseMarkers(pDocument, 0, nullptr);
}

void CUGOE3Container::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                  const CDPoint& point, std::int32_t nMode, const CPU* pNet)
{
    if (!pDocument || !dynamic_cast<CSheetE3*>(pSheet))
        return;
    TrackHoveredSymbol(
        pDocument, point, kIDKind, m_nMarked, [this](std::uint32_t nID) { return Find(nID); },
        nMode, pNet);
}

std::vector<CUGOBase*> CUGOE3Container::GetSymbolsInRect(CGraphSheet* pSheet,
                                                         const CDPoint& corner1,
                                                         const CDPoint& corner2)
{
    std::vector<CUGOBase*> symbols;
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet))
        if (!CDPoint::BoxesApart(pSymbol->GetBoxLow(), pSymbol->GetBoxHigh(), corner1, corner2))
            symbols.push_back(pSymbol);
    return symbols;
}

void CUGOE3Container::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet))
        pSymbol->RecalcBounds(pDocument, true);
}

void CUGOE3Container::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet)) {
        // Detaching the connection points comes with the line network's removal of a symbol.
        if (pProject)
            for (CConPoint* pPoint : pProject->GetPContainer().GetPointsOfSymbol(pSymbol))
                pPoint->DetachFromSymbolAny(pSymbol);
        Delete(nullptr, pSymbol->GetID(), false);
    }
}

std::size_t CUGOE3Container::GetSymbolsOfApparatus(std::uint32_t nApparatus,
                                                   std::vector<CUGOE3*>& symbols, bool bRoot)
{
    symbols.clear();
    if (!bRoot) {
        if (const std::vector<CUGOE3*>* pFound = m_index.ByApparatus(nApparatus))
            symbols = *pFound;
        return symbols.size();
    }
    CProject* pProject = GetOwner();
    CApparatus* pApparatus = pProject ? pProject->GetAppContainer().Find(nApparatus) : nullptr;
    if (!pApparatus || pApparatus->GetRootApparatus() != pApparatus)
        return 0;
    std::vector<CApparatus*> nested{pApparatus};
    pApparatus->AppendNestedApparatus(nested);
    std::set<const CUGOE3*> wanted;
    for (const CApparatus* p : nested)
        if (const std::vector<CUGOE3*>* pFound = m_index.ByApparatus(p->GetID()))
            wanted.insert(pFound->begin(), pFound->end());
    if (wanted.empty())
        return 0;
    for (CUGOE3& symbol : *this)
        if (wanted.contains(&symbol))
            symbols.push_back(&symbol);
    return symbols.size();
}

std::size_t CUGOE3Container::GetSymbolsOfApparatusDescription(const QUuid& guid,
                                                              std::vector<CUGOE3*>& symbols,
                                                              bool bRoot)
{
    for (CUGOE3& symbol : *this) {
        const CApparatus* pApparatus = symbol.GetApparatus();
        if (pApparatus && bRoot)
            pApparatus = pApparatus->GetRootApparatus();
        if (pApparatus && pApparatus->GetDescription() &&
            pApparatus->GetDescription()->GetGUID() == guid)
            symbols.push_back(&symbol);
    }
    return symbols.size();
}

std::vector<CUGOE3*> CUGOE3Container::GetSymbolsByImage(const QUuid& image)
{
    std::vector<CUGOE3*> symbols;
    for (CUGOE3& symbol : *this)
        if (symbol.GetImage() && symbol.GetImage()->GetID() == image)
            symbols.push_back(&symbol);
    return symbols;
}

std::size_t CUGOE3Container::GetSymbolsWithoutApparatus(std::vector<CUGOE3*>& symbols)
{
    symbols.clear();
    for (CUGOE3& symbol : *this)
        if (!symbol.GetApparatus())
            symbols.push_back(&symbol);
    return symbols.size();
}

std::size_t CUGOE3Container::GetSymbolsByDesignationCode(std::vector<CUGOE3*>& symbols,
                                                         const QString& sCode,
                                                         bool bWithoutApparatusOnly)
{
    const std::size_t nBefore = symbols.size();
    for (CUGOE3& symbol : *this)
        if (symbol.GetDesignation().GetCode() == sCode &&
            (!bWithoutApparatusOnly || !symbol.GetApparatus()))
            symbols.push_back(&symbol);
    return symbols.size() - nBefore;
}

CUGOE3* CUGOE3Container::FindByDescriptionDesignationAndClamps(const QUuid& guid,
                                                               const QString& sCode,
                                                               const QStringList& clampNames)
{
    for (CUGOE3* pSymbol : GetSymbolsByDescription(guid)) {
        if (pSymbol->GetDesignation().GetCode() != sCode)
            continue;
        for (const CDPointID& clamp : pSymbol->GetClampPoints())
            for (const QString& sName : clampNames)
                if (pSymbol->HasClampName(std::int32_t(clamp.id), sName))
                    return pSymbol;
    }
    return nullptr;
}

std::vector<CPU*> CUGOE3Container::GetNetsOfSymbol(CUGOE3& symbol)
{
    std::vector<CPU*> nets;
    if (!symbol.GetImage())
        return nets;
    for (const auto& reference : symbol.GetImage()->m_ClampReferences) {
        CPU* pNet = symbol.GetClampPU(reference.nNumber, reference.strName);
        if (pNet && std::none_of(nets.begin(), nets.end(),
                                 [&](const CPU* p) { return p->GetID() == pNet->GetID(); }))
            nets.push_back(pNet);
    }
    return nets;
}

std::vector<std::vector<CUGOE3Container::CClampOnNet>>
CUGOE3Container::GetClampsOnNet(const CPU& net)
{
    std::vector<std::vector<CClampOnNet>> clamps;
    for (CUGOE3& symbol : *this) {
        if (!symbol.IsSinglePotential() || !symbol.GetApparatus() || !symbol.GetImage())
            continue;
        std::vector<CClampOnNet> mine;
        for (const auto& reference : symbol.GetImage()->m_ClampReferences) {
            const CPU* pNet = symbol.GetClampPU(reference.nNumber, reference.strName);
            if (pNet && pNet->GetID() == net.GetID())
                mine.emplace_back(symbol.FindClampPart(reference.nNumber), reference.strName);
        }
        if (!mine.empty())
            clamps.push_back(std::move(mine));
    }
    return clamps;
}

bool CUGOE3Container::FindClampAtPoint(CGraphSheet* pSheet, const CDPoint& point,
                                       std::int32_t nType, CClampAtPoint& found)
{
    const std::int32_t nMode = nType == 1 || nType == 3 ? kClampMode : kMechanicalMode;
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet))
        for (const CDPointID& at : CollectedPoints(*pSymbol, nMode))
            if (at.point.Coincides(point)) {
                found = {pSymbol, at.point, at.id};
                return true;
            }
    return false;
}

std::vector<CSymbolClampRef> CUGOE3Container::GetClampsAtPoint(CGraphSheet* pSheet,
                                                               const CDPoint& point)
{
    std::vector<CSymbolClampRef> clamps;
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet))
        for (CDPointID at : CollectedPoints(*pSymbol, kClampMode)) {
            at.point.Round();
            if (!at.point.Coincides(point))
                continue;
            // More than three clamps at one point is no answer.
            if (clamps.size() == kMostClampsAtPoint)
                return {};
            const std::vector<QUuid> keys = pSymbol->GetClampKeys(std::int32_t(at.id));
            clamps.push_back({pSymbol, std::int32_t(at.id), keys.empty() ? QUuid() : keys.back()});
        }
    return clamps;
}

bool CUGOE3Container::SameClampReferences(std::vector<CSymbolClampRef>& first,
                                          std::vector<CSymbolClampRef>& second)
{
    const bool bSame =
        first.size() == second.size() &&
        std::all_of(first.begin(), first.end(), [&](const CSymbolClampRef& a) {
            return std::any_of(second.begin(), second.end(),
                               [&](const CSymbolClampRef& b) { return ClampRefEquals(a, b); });
        });
    first.clear();
    second.clear();
    return bSame;
}

void CUGOE3Container::AddSpecialSymbolKinds(const std::vector<CLineBase*>& lines, bool& bGround,
                                            bool& bChassis)
{
    CLContainer& network = GetOwner()->GetLContainer();
    for (const CLineBase* pLine : lines) {
        const std::int32_t nKind = network.GetHelp().SpecialSymbolKindOf(pLine);
        bGround |= nKind == 1;
        bChassis |= nKind == 2;
    }
}

bool CUGOE3Container::CanJoinAtSymbols(CGraphSheet* pSheet, const CDPoint& a, const CDPoint& b)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return true;
    CLContainer& network = pProject->GetLContainer();
    for (CUGOE3* pSymbol : SymbolsOnSheet(pSheet)) {
        const std::vector<CDPointID> clamps = CollectedPoints(*pSymbol, kClampMode);
        const auto atEnd = [&](const CDPointID& clamp) {
            return clamp.point.Coincides(a) || clamp.point.Coincides(b);
        };
        if (std::none_of(clamps.begin(), clamps.end(), atEnd) || !pSymbol->IsSinglePotential())
            continue;
        bool bGround = false;
        bool bChassis = false;
        for (const CDPoint& end : {a, b}) {
            std::vector<CLineBase*> through;
            network.GetLinesThroughPoint(pSheet, end, through);
            AddSpecialSymbolKinds(through, bGround, bChassis);
        }
        for (const CDPointID& clamp : clamps)
            if (!atEnd(clamp))
                if (const CConPoint* pPoint =
                        FindConPointAt(pProject->GetPContainer(), pSheet, clamp.point))
                    AddSpecialSymbolKinds(pPoint->GetLines(), bGround, bChassis);
        if (bGround && bChassis) {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("Нельзя объединять потенциальные узлы содержащие символы "
                               "заземления и соединения с корпусом."),
                QString(), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                GetDraxonMainWindow());
            return false;
        }
    }
    return true;
}

void CUGOE3Container::CollectPlugInPartners(CUGOE3& symbol, CGraphSheet* pSheet,
                                            std::map<std::uint32_t, CUGOE3*>& symbols,
                                            std::map<std::uint32_t, CLineBase*>& lines)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    for (const CDPointID& clamp : CollectedPoints(symbol, kClampMode)) {
        const CConPoint* pPoint = FindConPointAt(pProject->GetPContainer(), pSheet, clamp.point);
        const CPlugInConnection* pPlugIn = pPoint ? pPoint->GetPlugInConnection() : nullptr;
        if (!pPlugIn)
            continue;
        if (auto* pPartner = dynamic_cast<CUGOE3*>(pPlugIn->FindOtherSymbol(symbol.GetID())))
            if (symbols.emplace(pPartner->GetID(), pPartner).second)
                CollectPlugInPartners(*pPartner, pSheet, symbols, lines);
        // The plug-in line is the line of the point that carries the connection.
        for (CLineBase* pLine : pPoint->GetLines())
            lines.emplace(pLine->GetID(), pLine);
    }
}

void CUGOE3Container::SelectPlugInPartners(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetOwner();
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    if (!pDocument || !pProject)
        return;
    std::set<std::uint32_t> selected;
    std::map<std::uint32_t, CLineBase*> lines;
    for (Draxon::IDrawingObject* pObject : pDocument->Selection()) {
        selected.insert(pObject->Reference());
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(pObject->Reference(), &nKind);
        if (nKind == kSkippedSelectionKind || nID == 0)
            continue;
        auto* pSymbol = dynamic_cast<CUGOE3*>(
            pProject->GetMacroObject(std::int32_t(nID), std::uint32_t(nKind)));
        if (!pSymbol)
            continue;
        std::map<std::uint32_t, CUGOE3*> partners;
        CollectPlugInPartners(*pSymbol, pSheet, partners, lines);
        for (const auto& [nPartner, pPartner] : partners) {
            if (nPartner == nID)
                continue;
            const std::uint32_t nReference = FindHostObject(kIDKind, 0, nPartner, false);
            if (nReference != 0 && selected.insert(nReference).second)
                pDocument->Select(pDocument->Object(nReference), true);
        }
    }
    for (const auto& [nLine, pLine] : lines)
        if (const std::uint32_t nReference = FindHostObject(kLineKind, 0, nLine, false))
            pDocument->Select(pDocument->Object(nReference), true);
}

void CUGOE3Container::ClearClampHighlights(Draxon::IDocument* pDocument, CProject* pProject,
                                           CGraphSheet* pSheet)
{
    if (!pDocument || !pProject || !pSheet)
        return;
    for (const std::uint32_t nID : pProject->HighlightedClampSymbols()) {
        CUGOE3* pSymbol = Find(nID);
        if (!pSymbol || pSymbol->GetSheet() != pSheet)
            continue;
        const std::uint32_t nMacro = pSymbol->GetReference();
        for (const CDPointID& clamp : pSymbol->GetClampPoints()) {
            const std::uint32_t nMarker = pSymbol->FindSubObjectByAttribute(
                nMacro, std::int32_t(Draxon::EObjType::Point), kClampPointKind, clamp.id);
            if (Draxon::IDrawingObject* pMarker = nMarker ? pDocument->Object(nMarker) : nullptr) {
                pDocument->Highlight(pMarker, false);
                pMarker->Update();
            }
        }
    }
    pProject->HighlightedClampSymbols().clear();
}

void CUGOE3Container::RedrawWaitingOnSheet(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    if (!pDocument || !pSheet)
        return;
    const std::vector<std::uint32_t> waiting = m_waiting;
    for (const std::uint32_t nID : waiting) {
        CUGOE3* pSymbol = Find(nID);
        if (!pSymbol || !pSymbol->GetSheet() || !pSymbol->GetSheet()->IsSameSheet(*pSheet))
            continue;
        pSymbol->Rebuild(pDocument);
        RemoveWaiting(nID);
    }
}

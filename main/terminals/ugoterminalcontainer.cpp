#include "main/terminals/ugoterminalcontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/linecontainer.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/realconnectionbase.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/placement/editors/dropconnections.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/project/sheetkinds.h"
#include "main/settings/syssettings.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "platform/core/vxerror.h"

#include <iterator>
#include <unordered_map>

namespace {

// Two points coincide within this squared distance; a point lies on a segment within kOnLine.
constexpr double kCoincide = 4e-8;
constexpr double kOnLine = 0.0002;
// A table record takes at least its sheet id, id and kind.
constexpr std::size_t kMinRecordBytes = 12;
// The project refresh after tables were reconnected to their lines.
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 511;

bool OnSameSheet(const CUGOTerminal& table, const CSheetBase* pSheet)
{
    return pSheet && table.GetSheet() && table.GetSheet()->IsSameSheet(*pSheet);
}

double SquaredDistance(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

CUGOTerminalContainer::CUGOTerminalContainer(std::int32_t nKind) : CUGOBaseContainer(nKind) {}

CUGOTerminalContainer::~CUGOTerminalContainer()
{
    ClearItems();
}

CUGOTerminal* CUGOTerminalContainer::CreateTable(CSheetBase* pSheet, const CDPoint& anchor,
                                                 bool bHeaderInFirstColumn, bool bNumbersHorizontal,
                                                 bool bShowDesignation, bool bShowAppDesignation)
{
    const std::uint32_t nID = GetOwner()->GetNewID(CUGOTerminal::kKind);
    return Add(CUGOTerminal(this, nID, pSheet, anchor, bHeaderInFirstColumn, bNumbersHorizontal,
                            bShowDesignation, bShowAppDesignation));
}

std::vector<CUGOTerminal*> CUGOTerminalContainer::GetTables() const
{
    std::vector<CUGOTerminal*> tables;
    tables.reserve(GetCount());
    for (const CUGOTerminal& table : *this)
        tables.push_back(const_cast<CUGOTerminal*>(&table));
    return tables;
}

std::vector<CUGOTerminal*> CUGOTerminalContainer::TablesOnSheet(const CSheetBase* pSheet) const
{
    std::vector<CUGOTerminal*> tables;
    for (const CUGOTerminal& table : *this)
        if (OnSameSheet(table, pSheet))
            tables.push_back(const_cast<CUGOTerminal*>(&table));
    return tables;
}

bool CUGOTerminalContainer::DeleteTable(std::uint32_t nID, CSheetBase* pSheet)
{
    const iterator pos = FindPos(nID);
    if (pos == end())
        return false;
    CUGOTerminal& table = *pos;
    const bool bCircuit = dynamic_cast<CSheetE3*>(table.GetSheet()) != nullptr;
    const bool bOpen =
        pSheet && pSheet == table.GetSheet() && pSheet->IsOpen() && pSheet->GetDocument2D();
    // On a circuit diagram a row's two sides stay joined by a through line; a closed sheet's
    // table first knows its rows again.
    if (bCircuit) {
        if (!bOpen)
            table.RecalcConnectionPoints();
        table.SyncLineAttachments();
    }
    // No point may keep the table it was attached to once it is gone.
    if (CProject* pProject = GetOwner())
        pProject->GetPContainer().DetachPointsFromSymbol(&table);
    if (bOpen) {
        if (table.GetReference() != 0)
            table.DeleteHostObject(pSheet->GetDocument2D(), table.GetReference());
    } else if (auto* pGraphSheet = table.CMacroObject::GetSheet()) {
        if (auto* pCircuit = dynamic_cast<CSheetE3*>(pGraphSheet))
            pCircuit->SetMergeLinesPending(true);
        pGraphSheet->RegisterObject(std::int32_t(nID), CUGOTerminal::kKind, 0);
    }
    Erase(pos);
    return true;
}

bool CUGOTerminalContainer::EraseTable(std::uint32_t nID)
{
    const iterator pos = FindPos(nID);
    if (pos == end())
        return false;
    if (CProject* pProject = GetOwner())
        pProject->GetPContainer().DetachPointsFromSymbol(&*pos);
    Erase(pos);
    return true;
}

bool CUGOTerminalContainer::HitTest(const CSheetBase* pSheet, const CDPoint& point,
                                    std::int32_t nType, CHit& hit) const
{
    const std::int32_t nKind = nType == 1 || nType == 3 ? 3 : 4;
    std::vector<CDPointID> points;
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet)) {
        const std::unique_ptr<CUGOPointsBase> pCollector = pTable->CreatePointCollector();
        if (!pCollector)
            continue;
        for (const CDPointID& candidate : pCollector->GetPoints(points, nKind))
            if (SquaredDistance(candidate.point, point) <= kCoincide) {
                hit = {pTable, candidate};
                return true;
            }
    }
    return false;
}

std::vector<CUGOTerminal*> CUGOTerminalContainer::GetTablesOfPU(const CPU* pPU)
{
    std::vector<CUGOTerminal*> tables;
    if (!pPU)
        return tables;
    for (CUGOTerminal& table : *this) {
        // A table not drawn yet has no rows to look at.
        if (table.GetConnections().empty())
            table.RecalcConnectionPoints();
        for (const CUGOTerminal::CConnection& connection : table.GetConnections())
            if (connection.m_pPU && connection.m_pPU->GetID() == pPU->GetID()) {
                tables.push_back(&table);
                break;
            }
    }
    return tables;
}

bool CUGOTerminalContainer::HasCircuitTableOfPU(const CPU* pPU)
{
    for (const CUGOTerminal* pTable : GetTablesOfPU(pPU))
        if (dynamic_cast<const CSheetE3*>(pTable->GetSheet()))
            return true;
    return false;
}

CUGOTerminal* CUGOTerminalContainer::FindOnSheet(const CSheetBase* pSheet,
                                                 const CTerminal* pStrip) const
{
    if (!pStrip)
        return nullptr;
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet))
        if (pTable->GetTerminalID() == pStrip->GetID())
            return pTable;
    return nullptr;
}

bool CUGOTerminalContainer::HasTableInDocument(const CDocumentBase* pDocument) const
{
    if (!pDocument)
        return false;
    for (const CUGOTerminal& table : *this) {
        const CDocumentBase* pOther = table.GetSheet() ? table.GetSheet()->GetDocument() : nullptr;
        if (pOther && pOther->GetType() == pDocument->GetType() &&
            pOther->GetID() == pDocument->GetID())
            return true;
    }
    return false;
}

std::vector<CLineBase*> CUGOTerminalContainer::GetLinesThroughTables(const CLineBase* pLine)
{
    std::vector<CLineBase*> lines;
    CProject* pProject = GetOwner();
    if (!pLine || !pProject || IsSheetE4toE6(pLine->GetSheet()))
        return lines;
    const CLWire* pWire = pLine->GetLastWire();
    const CPU* pPU = pWire ? pWire->m_pPU : nullptr;
    if (!pPU)
        return lines;
    const auto touches = [&](const CUGOTerminal::CConnection& connection, const CLineBase& line) {
        for (const CDPoint& point : connection.m_points)
            if (point.DistanceToSegment(line.GetStart(), line.GetEnd()) <= kOnLine)
                return true;
        return false;
    };
    const auto carries = [&](const CUGOTerminal::CConnection& connection) {
        return connection.m_pPU && connection.m_pPU->GetID() == pPU->GetID();
    };
    CUGOTerminal* pFound = nullptr;
    std::int32_t nRow = -1;
    for (CUGOTerminal& table : *this) {
        const auto& connections = table.GetConnections();
        for (std::size_t i = 0; i < connections.size() && !pFound; ++i)
            if (carries(connections[i]) && touches(connections[i], *pLine)) {
                pFound = &table;
                nRow = std::int32_t(i);
            }
        if (pFound)
            break;
    }
    if (!pFound)
        return lines;

    std::vector<std::int32_t> rows;
    pFound->GetRowsWithSameJumper(nRow, rows);
    CPContainer& points = pProject->GetPContainer();
    for (const std::int32_t j : rows) {
        if (std::size_t(j) >= pFound->GetConnections().size())
            continue;
        for (CDPoint point : pFound->GetConnections()[std::size_t(j)].m_points) {
            CPointQuery query;
            query.pSheet = pFound->GetSheet();
            query.pPoint = &point;
            if (points.FindAtPoint(query) && query.pFoundPoint &&
                !query.pFoundPoint->GetLines().empty())
                lines.push_back(query.pFoundPoint->GetLines().back());
        }
    }

    const CTerminal* pStrip = pFound->GetTerminal();
    if (!pStrip)
        return lines;
    const CLineBaseContainer* pPlain = pProject->GetLineContainers().Find(1);
    for (CUGOTerminal& other : *this) {
        if (&other == pFound || !other.GetTerminal() ||
            other.GetTerminal()->GetFullMarkCache() != pStrip->GetFullMarkCache() || !pPlain)
            continue;
        for (CLineBase* pOther : pPlain->LinesOfSheet(other.GetSheet())) {
            const CLWire* pOtherWire = pOther->GetLastWire();
            if (pOther->GetLineKind() != 1 || !pOtherWire || pOtherWire->m_pPU != pPU)
                continue;
            for (const CUGOTerminal::CConnection& connection : other.GetConnections())
                if (carries(connection) && touches(connection, *pOther)) {
                    lines.push_back(pOther);
                    break;
                }
        }
    }
    return lines;
}

bool CUGOTerminalContainer::RefreshTablesOnSheet(CSheetBase* pSheet)
{
    // Reached from the message handlers and the sheet refresh (null: the active sheet).
    if (!pSheet)
        pSheet = CProjectContainer::Instance().GetActiveSheet();
    CProject* pProject = GetOwner();
    if (!pSheet || !pProject)
        return false;
    // Lines follow the table's points when the settings fix them there, and always on sheets
    // other than circuit diagrams.
    const bool bReconnect = CSysSettings().GetIntValue(CSysSettings::kFixLineAtConnection) == 1 ||
                            (pSheet->GetDocument() && pSheet->GetDocument()->GetType() != 0);
    Draxon::IDocument* pDocument = pSheet->GetDocument2D();
    CLineEndTracker& remembered = pProject->GetLineEndTracker();
    bool bRowsChanged = false;
    std::vector<std::uint32_t> reconnected;
    for (CUGOTerminal& table : *this) {
        if (table.GetSheet() != pSheet || !table.RecalcData())
            continue;
        if (table.AreRowsChanged())
            bRowsChanged = true;
        // A sheet that is not shown draws its tables when it is opened.
        if (!pDocument)
            continue;
        if (bReconnect) {
            DropRememberedConnections(remembered);
            table.KeepLineEnds();
            table.RecalcConnectionPoints();
            std::vector<CDPointID> reported;
            table.SyncLineAttachments(nullptr, &reported);
            table.Rebuild(pDocument);
            remembered.RecalcLineNetwork();
            table.UpdateLineConnections();
            table.RefreshTextFields();
            reconnected.push_back(table.GetID());
        } else {
            table.Rebuild(pDocument);
            table.RefreshTextFields();
        }
    }
    if (!reconnected.empty()) {
        if (CLineBaseContainer* pLines = pProject->GetLineContainers().Find(1))
            pLines->DrawCalculatedLines(pDocument, pSheet);
        pProject->Refresh(pDocument, dynamic_cast<CGraphSheet*>(pSheet), kRefreshMode,
                          kRefreshFlags);
        // The line network marks the tables it touched; they are drawn already.
        for (const std::uint32_t nID : reconnected)
            if (CUGOTerminal* pTable = Find(nID))
                pTable->SetModified(false);
    }
    return bRowsChanged;
}

bool CUGOTerminalContainer::RefreshTableViews(CSheetBase* pSheet)
{
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet)) {
        pTable->UpdateLocationText();
        pTable->UpdateViewName();
    }
    return true;
}

void CUGOTerminalContainer::RemoveConnectionMarkers(Draxon::IDocument* pDocument,
                                                    CProject* pProject, CSheetBase* pSheet)
{
    if (!pDocument || !pProject || !pSheet)
        return;
    for (const std::uint32_t nID : pProject->GetMarkedTables()) {
        CUGOTerminal* pTable = Find(nID);
        if (!pTable || !OnSameSheet(*pTable, pSheet))
            continue;
        const std::unique_ptr<CUGOPointsBase> pCollector = pTable->CreatePointCollector();
        if (pCollector)
            pCollector->EraseMarkers(pDocument, 3, nullptr);
    }
    pProject->GetMarkedTables().clear();
}

bool CUGOTerminalContainer::BindTablesToStrips()
{
    CProject* pProject = GetOwner();
    CTerminalContainer* pStrips = pProject ? &pProject->GetTerminalContainer() : nullptr;
    // One pass over the strips' table lists instead of a search per table.
    std::unordered_map<std::uint32_t, CTerminal*> byTable;
    if (pStrips)
        for (const auto& pStrip : pStrips->GetTerminals())
            for (const auto& pGraph : pStrip->GetGraphTerminals())
                for (const std::uint32_t nTable : pGraph->m_lstTables)
                    byTable.try_emplace(nTable, pStrip.get());
    for (iterator pos = begin(); pos != end();) {
        const iterator next = std::next(pos);
        CTerminal* pStrip = nullptr;
        if (pStrips && pos->GetTerminalID() != 0) {
            pStrip = pStrips->GetTerminalByID(pos->GetTerminalID());
        } else if (const auto found = byTable.find(pos->GetID()); found != byTable.end()) {
            pStrip = found->second;
        }
        if (pStrip) {
            pos->SetTerminal(pStrip);
            pos->SetTerminalID(pStrip->GetID());
        } else {
            Erase(pos);
        }
        pos = next;
    }
    return true;
}

bool CUGOTerminalContainer::LoadItem(CProjectLoadStruct& ls)
{
    // The stored copy is read in place; a table whose sheet is gone has been read to its end and
    // goes again.
    // The id read re-keys the index (SetID).
    CUGOTerminal* pTable = Add(CUGOTerminal(this, 0, nullptr));
    if (pTable->Load(ls))
        return true;
    Erase(std::prev(end()));
    return false;
}

bool CUGOTerminalContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::size_t nBefore = GetCount();
    const auto rollback = [&] {
        while (GetCount() > nBefore)
            Erase(std::prev(end()));
    };
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / kMinRecordBytes)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: неверное число таблиц "
                                         "клеммников (%1).")
                              .arg(nCount));
    const std::uint32_t nBase = GetProgressPos(ls);
    try {
        for (std::uint32_t i = 0; i < nCount; ++i)
            if (LoadItem(ls))
                StepLoadProgress(ls, nBase, i, nCount);
    } catch (const CVXError&) {
        rollback();
        throw;
    }
    RebuildIndex();
    return true;
}

bool CUGOTerminalContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet))
        if (pTable->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CUGOTerminalContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject)
        return false;
    bool bJoined = false;
    for (CUGOTerminal* pTable : TablesOnSheet(pLine->GetSheet()))
        bJoined = ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pTable);
    return bJoined;
}

std::vector<CUGOBase*> CUGOTerminalContainer::GetSymbolsInRect(CGraphSheet* pSheet,
                                                               const CDPoint& corner1,
                                                               const CDPoint& corner2)
{
    std::vector<CUGOBase*> tables;
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet))
        if (!CDPoint::BoxesApart(pTable->GetBoxLow(), pTable->GetBoxHigh(), corner1, corner2))
            tables.push_back(pTable);
    return tables;
}

void CUGOTerminalContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet))
        pTable->RecalcBounds(pDocument, true);
}

void CUGOTerminalContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    for (CUGOTerminal* pTable : TablesOnSheet(pSheet)) {
        const std::uint32_t nID = pTable->GetID();
        RemoveTableFromStrips(nID);
        Erase(FindPos(nID));
    }
}

void CUGOTerminalContainer::RemoveTableFromStrips(std::uint32_t nID)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    pProject->GetTerminalContainer().RemoveTableID(nID);
}

CMacroObject* CUGOTerminalContainer::FindMacroObject(std::int32_t nID) const
{
    return GetUGOTerminalByID(std::uint32_t(nID));
}

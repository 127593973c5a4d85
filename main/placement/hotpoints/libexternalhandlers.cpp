#include "main/placement/hotpoints/libexternalhandlers.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/items/ugoe4container.h"
#include "main/lines/documentsetting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/lines/pointquery.h"
#include "main/lines/putexts.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/placement/editors/lineeditor.h"
#include "main/placement/editors/ugobaseeditor.h"
#include "main/placement/hotpoints/externalseries.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheetkinds.h"
#include "main/settings/syssettings.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"

#include <cmath>
#include <map>
#include <set>
#include <typeinfo>
#include <vector>

namespace {

constexpr int kFormingWaitMs = 300;
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kDeleteLinesFlags = 1;
constexpr std::uint32_t kDeleteFinalFlags = 1022;
constexpr std::uint32_t kMoveFinalFlags = 1023;
// "Отображать адресную ссылка" of the sheet's document.
constexpr std::int32_t kShowAddressReference = 16;
// The line's displacement is scaled so that the nearest lines of a moved group come first.
constexpr double kDisplacementScale = 10000.0;

constexpr std::int32_t kClampPriority = 65;
constexpr std::int32_t kCrossRefPriority = 50;
constexpr std::int32_t kLineTablePriority = 40;
constexpr std::int32_t kStripTablePriority = 60;
constexpr std::int32_t kPointPriority = 10;
constexpr std::int32_t kLinePriority = 70;

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

CConPoint* PointAt(CProject& project, CSheetBase* pSheet, CDPoint at)
{
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, nullptr, false, false, false, false, false);
    project.GetPContainer().FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    return pPoint;
}

// A point where lines may continue each other once the handler is done.
struct SRemergePoint
{
    CSheetBase* pSheet = nullptr;
    CDPoint at;
};

void RecordLineEnds(CProject& project, const CLineBase& line, std::vector<SRemergePoint>& points)
{
    for (const CDPoint& at : {line.GetStart(), line.GetEnd()})
        if (PointAt(project, line.GetSheet(), at))
            points.push_back({line.GetSheet(), at});
}

// Merges continuing lines at the points; with bFirstOnly a point stops at its first merge.
void MergeAtPoints(CProject& project, Draxon::IDocument* pDocument,
                   const std::vector<SRemergePoint>& points, bool bFirstOnly)
{
    CLContainer& lines = project.GetLContainer();
    for (const SRemergePoint& point : points) {
        CConPoint* pPoint = PointAt(project, point.pSheet, point.at);
        if (!pPoint || pPoint->GetLines().size() <= 1)
            continue;
        std::vector<std::uint32_t> ids;
        for (const CLineBase* pLine : pPoint->GetLines())
            ids.push_back(pLine->GetID());
        for (const std::uint32_t nID : ids)
            if (CLineBase* pLine = lines.FindLine(nID);
                pLine && lines.MergeContinuations(pDocument, pLine, true) && bFirstOnly)
                break;
    }
}

bool IsLineRecord(const ExternalObjectRecord& record)
{
    return record.nKind == CExternalSeries::kLine;
}

// The record's line while the container still holds it; lines may go by merging meanwhile.
CLineBase* LineOf(CProject& project, const ExternalObjectRecord& record)
{
    CLineBase* pLine = project.GetLContainer().FindLine(record.nID);
    return pLine && pLine == record.pMacro ? pLine : nullptr;
}

void DeleteRecord(CProject& project, ExternalObjectRecord& record)
{
    if (!record.pMacro)
        return;
    if (IsLineRecord(record) && !LineOf(project, record)) {
        record.pMacro = nullptr;
        return;
    }
    record.pMacro->m_bSuppressed = true;
    if (record.editor)
        record.editor->DeleteFromModel();
    record.pMacro = nullptr;
}

// The deletion's own state: the points where lines may re-merge and the lines that go through
// the line container, by id.
struct SDeletion
{
    CProject& project;
    CGraphSheet* pSheet = nullptr;
    std::vector<SRemergePoint> remerge;
    std::set<std::uint32_t> scheduled;
    bool bLinesDeleted = false;
    bool bGroupLine = false;

    void CollectLines(const std::set<std::uint32_t>& deletedSymbols)
    {
        CExternalSeries& series = ExternalSeries();
        const auto [first, last] = series.m_ByKind.equal_range(CExternalSeries::kLine);
        bLinesDeleted = first != last;
        for (auto it = first; it != last; ++it) {
            ExternalObjectRecord& record = *it->second;
            CLineBase* pLine = LineOf(project, record);
            if (!pLine)
                continue;
            pLine->m_bSuppressed = true;
            if (auto* pSimple = dynamic_cast<CSimpleLine*>(pLine);
                pSimple && pSimple->GetLineKind() == CLineBase::kSimple &&
                pSimple->HasEndMarking(true))
                bGroupLine = true;
            for (const CDPoint& at : {pLine->GetStart(), pLine->GetEnd()}) {
                CConPoint* pPoint = PointAt(project, pLine->GetSheet(), at);
                if (!pPoint)
                    continue;
                remerge.push_back({pLine->GetSheet(), at});
                // A plug-in line of a symbol that goes too leaves through the container.
                if (const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection())
                    for (const auto& clamp : pPlugIn->GetClampRefs())
                        if (clamp.pSymbol && deletedSymbols.count(clamp.pSymbol->GetID()) != 0) {
                            scheduled.insert(pLine->GetID());
                            break;
                        }
            }
        }
    }

    void CollectSymbols()
    {
        if (bLinesDeleted && bGroupLine)
            return;
        CExternalSeries& series = ExternalSeries();
        const auto [first, last] = series.m_ByKind.equal_range(CExternalSeries::kSymbol);
        for (auto it = first; it != last; ++it) {
            auto* pSymbol = dynamic_cast<CUGOE3*>(
                project.GetUGOE3Container().FindSymbol(it->second->nID));
            if (!pSymbol)
                continue;
            const std::vector<CConPoint*> points = project.GetPContainer().GetPointsOfSymbol(pSymbol);
            if (points.empty()) {
                std::map<std::uint32_t, CUGOE3*> symbols;
                std::map<std::uint32_t, CLineBase*> lines;
                project.GetUGOE3Container().CollectPlugInPartners(*pSymbol, pSheet, symbols,
                                                                   lines);
                for (const auto& [nID, pLine] : lines)
                    if (pLine->GetLineKind() == CLineBase::kPlugIn)
                        scheduled.insert(nID);
                continue;
            }
            for (CConPoint* pPoint : points) {
                if (pPoint->GetPlugInConnection()) {
                    if (!pPoint->GetLines().empty())
                        scheduled.insert(pPoint->GetLines().back()->GetID());
                    continue;
                }
                for (CLineBase* pLine : pPoint->GetLines()) {
                    if (!bGroupLine && pPoint->HasClampPUs() &&
                        pLine->GetLineKind() == CLineBase::kGroup) {
                        bGroupLine = true;
                        if (bLinesDeleted)
                            return;
                    }
                    if (!bLinesDeleted && pLine->GetLineKind() == CLineBase::kSimple &&
                        pLine->GetLastWire() && pLine->GetLastWire()->m_pPU) {
                        pLine->GetLastWire()->m_pPU->SetNeedsRefresh(true);
                        break;
                    }
                }
            }
        }
    }

    void SnapshotNets()
    {
        CExternalSeries& series = ExternalSeries();
        series.m_NetSnapshot.clear();
        std::map<std::uint32_t, std::vector<CPUNetwork>> typed;
        bool bTyped = false;
        const auto [first, last] = series.m_ByKind.equal_range(CExternalSeries::kLine);
        for (auto it = first; it != last; ++it) {
            const CLineBase* pLine = LineOf(project, *it->second);
            const CLWire* pWire = pLine ? pLine->GetLastWire() : nullptr;
            if (!pWire || !pWire->m_pPU)
                continue;
            const std::uint32_t nNet = pWire->m_pPU->GetID();
            if (series.m_NetSnapshot.count(nNet) != 0)
                continue;
            if (!bTyped) {
                typed = project.GetPUContainer().CollectTypedPointsByPU();
                bTyped = true;
            }
            series.m_NetSnapshot[nNet] = typed[nNet];
        }
    }

    void DeleteByPriority(Draxon::IDocument* pDocument)
    {
        const SExternalDeletionOrder order = ExternalDeletionOrder(scheduled);
        for (ExternalObjectRecord* pRecord : order.byEditor)
            DeleteRecord(project, *pRecord);
        for (const std::uint32_t nLineID : scheduled)
            project.GetLContainer().DeleteLine(pDocument, nLineID, true, true);
        // The records of the lines deleted so point at nothing any more.
        const auto [first, last] = ExternalSeries().m_ByKind.equal_range(CExternalSeries::kLine);
        for (auto it = first; it != last; ++it)
            if (scheduled.count(it->second->nID) != 0)
                it->second->pMacro = nullptr;
        for (ExternalObjectRecord* pRecord : order.stripTables)
            DeleteRecord(project, *pRecord);
    }

    void RecheckNets()
    {
        CExternalSeries& series = ExternalSeries();
        const bool bConnectionDiagram = typeid(*pSheet) == typeid(CSheetE4);
        std::map<std::uint32_t, std::vector<CPUNetwork>> typed;
        if (bConnectionDiagram && !series.m_NetSnapshot.empty())
            typed = project.GetPUContainer().CollectTypedPointsByPU();
        for (auto& [nNet, before] : series.m_NetSnapshot) {
            CPU* pNet = project.GetPUContainer().FindPU(nNet);
            if (!pNet)
                continue;
            pNet->SetNeedsRefresh(false);
            if (bConnectionDiagram && pNet->ClampRecordsDiffer(before, typed[nNet]))
                pNet->SetNeedsRefresh(true);
        }
    }
};

void EndDeletion()
{
    g_bDeletingLibExternals = false;
    ClearExternalCollections();
}

} // namespace

SExternalDeletionOrder ExternalDeletionOrder(const std::set<std::uint32_t>& scheduledLines)
{
    SExternalDeletionOrder order;
    CExternalSeries& series = ExternalSeries();
    for (const std::int32_t nPriority : {kClampPriority, kCrossRefPriority, kLineTablePriority}) {
        const auto [first, last] = series.m_ByPriority.equal_range({nPriority, 0.0});
        for (auto it = first; it != last; ++it)
            order.byEditor.push_back(it->second);
    }
    for (auto& [key, pRecord] : series.m_ByPriority) {
        if (key.nPriority == kClampPriority || key.nPriority == kCrossRefPriority ||
            key.nPriority == kLineTablePriority)
            continue;
        if (key.nPriority == kStripTablePriority)
            order.stripTables.push_back(pRecord);
        else if (key.nPriority != kLinePriority || scheduledLines.count(pRecord->nID) == 0)
            order.byEditor.push_back(pRecord);
    }
    return order;
}

void BuildExternalMoveOrder(CProject& project)
{
    CExternalSeries& series = ExternalSeries();
    bool bFirstLine = true;
    for (auto& [key, pRecord] : series.m_ByPriority) {
        if (!pRecord->pMacro)
            continue;
        if (pRecord->pMacro->GetKind() == CLineBase::kLineKindIndex)
            if (const CLineBase* pLine = LineOf(project, *pRecord)) {
                if (bFirstLine) {
                    const CDPoint shift = pLine->GetStart() - pLine->GetCommittedStart();
                    series.m_RefPoint =
                        CDPoint(shift.x * kDisplacementScale, shift.y * kDisplacementScale);
                    bFirstLine = false;
                }
                const CDPoint sum = pLine->GetStart() + pLine->GetEnd();
                const double dx = series.m_RefPoint.x - 0.5 * sum.x;
                const double dy = series.m_RefPoint.y - 0.5 * sum.y;
                pRecord->dDistance = std::floor(std::sqrt(dx * dx + dy * dy) * 100.0 + 0.5) * 0.01;
            }
        if (pRecord->pMacro->GetKind() != CExternalSeries::kStripTable)
            pRecord->pMacro->KeepLineEnds();
    }
    series.m_MoveOrder.clear();
    for (auto& [key, pRecord] : series.m_ByPriority)
        series.m_MoveOrder.emplace(
            ExternalOrderKey{key.nPriority, IsLineRecord(*pRecord) ? pRecord->dDistance : 0.0},
            pRecord);
}

void OnDeleteLibExternal()
{
    g_bDeletingLibExternals = true;
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject) {
        EndDeletion();
        return;
    }
    CProject::WaitForDataForming(pProject, kFormingWaitMs);
    SetDrawingOn(false);
    Draxon::IDocument* pDocument = ActiveDocument();
    CExternalSeries& series = ExternalSeries();

    for (auto& [nReference, pRecord] : series.m_ByReference)
        if (pRecord->pMacro) {
            pRecord->pMacro->m_bSuppressed = true;
            pRecord->pMacro->ReleaseLineEnds();
        }
    std::set<std::uint32_t> deletedSymbols;
    const auto [first, last] = series.m_ByKind.equal_range(CExternalSeries::kSymbol);
    for (auto it = first; it != last; ++it)
        deletedSymbols.insert(it->second->nID);

    SDeletion deletion{*pProject, pSheet};
    deletion.CollectLines(deletedSymbols);
    deletion.CollectSymbols();
    deletion.SnapshotNets();
    deletion.DeleteByPriority(pDocument);

    CLineEndTracker& tracker = pProject->GetLineEndTracker();
    if (CSysSettings().GetIntValue(CSysSettings::kTightenLines) == 1)
        tracker.RunMergePass();
    else
        tracker.Clear();
    MergeAtPoints(*pProject, pDocument, deletion.remerge, false);
    pProject->Refresh(pDocument, pSheet, kRefreshMode, kDeleteLinesFlags);
    if (deletion.bGroupLine)
        pProject->GetPContainer().RedrawGroupLineCrossRefsOnActiveSheet(pDocument);
    deletion.RecheckNets();

    SetDrawingOn(true);
    if (IsSheetE4toE6(pSheet))
        pProject->GetUGOE4Container().RefreshAll();
    pProject->GetLContainer().WarnMergedDifferentMarkings();
    pProject->Refresh(pDocument, pSheet, kRefreshMode, kDeleteFinalFlags);
    if (typeid(*pSheet) == typeid(CSheetE3))
        pProject->GetUGOTerminalContainer().RefreshTablesOnSheet(pSheet);
    RequestDocumentRefresh();
    EndDeletion();
}

void OnMoveLibExternal(bool bPlacementOnly)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject) {
        ClearExternalCollections();
        return;
    }
    CLContainer& lines = pProject->GetLContainer();
    const std::size_t nPoints = pProject->GetPContainer().GetItems().size();
    const std::size_t nNets = pProject->GetPUContainer().GetCount();
    const int nMarked = pProject->GetPUContainer().CountMarkedPUs();
    Draxon::IDocument* pDocument = ActiveDocument();
    CProject::WaitForDataForming(pProject, kFormingWaitMs);
    CExternalSeries& series = ExternalSeries();

    std::vector<SRemergePoint> remerge;
    const auto [first, last] = series.m_ByKind.equal_range(CExternalSeries::kLine);
    for (auto it = first; it != last; ++it)
        if (const CLineBase* pLine = LineOf(*pProject, *it->second))
            RecordLineEnds(*pProject, *pLine, remerge);
    for (auto& [key, pRecord] : series.m_ByPriority) {
        if (pRecord->editor)
            pRecord->editor->SetTransferFlag(1);
        if (pRecord->pMacro && (key.nPriority == kClampPriority || key.nPriority == kPointPriority))
            pRecord->pMacro->m_bEditing = true;
    }
    if (!series.m_ByPriority.empty()) {
        const auto& [key, pLast] = *series.m_ByPriority.rbegin();
        if (key.nPriority == kLinePriority && pLast->pMacro)
            g_nMovingLibExternalID = pLast->pMacro->GetID();
    }
    SnapshotLineEnds(*pProject, series.m_ByKind, series.m_Before);
    for (auto& [key, pRecord] : series.m_ByPriority)
        if (pRecord->editor) {
            if (bPlacementOnly)
                pRecord->editor->ReadPlacementFromHost(pRecord->nReference);
            else
                pRecord->editor->ReadFromHost(pRecord->nReference);
        }
    SetDrawingOn(false);

    BuildExternalMoveOrder(*pProject);

    for (auto& [key, pRecord] : series.m_MoveOrder) {
        // A line merged away by an earlier one is done.
        if (!pRecord->editor || (IsLineRecord(*pRecord) && !LineOf(*pProject, *pRecord)))
            continue;
        g_nSkipCollinearMerge = -1;
        if (auto* pLineEditor = dynamic_cast<CLineEditor*>(pRecord->editor.get()))
            pLineEditor->SetQuiet(true);
        else if (auto* pSymbolEditor = dynamic_cast<CUGOBaseEditor*>(pRecord->editor.get()))
            pSymbolEditor->RememberClampTexts();
        pRecord->editor->CompleteEdit(1);
        if (IsLineRecord(*pRecord))
            if (const CLineBase* pLine = LineOf(*pProject, *pRecord))
                RecordLineEnds(*pProject, *pLine, remerge);
    }
    SnapshotLineEnds(*pProject, series.m_ByKind, series.m_After);
    CompareLineEndSnapshots(*pProject, pSheet, series.m_Before, series.m_After);
    pProject->GetLineEndTracker().RecalcLineNetwork();
    for (auto& [key, pRecord] : series.m_MoveOrder) {
        if (!pRecord->editor || (IsLineRecord(*pRecord) && !LineOf(*pProject, *pRecord)))
            continue;
        if (auto* pSymbolEditor = dynamic_cast<CUGOBaseEditor*>(pRecord->editor.get()))
            pSymbolEditor->GetUGO()->UpdateLineConnections();
        pRecord->editor->SetTransferFlag(0);
    }
    MergeAtPoints(*pProject, pDocument, remerge, true);

    SetDrawingOn(true);
    pProject->GetPContainer().DropLinesNotEndingAtPoints();
    if (IsSheetE4toE6(pSheet))
        pProject->GetUGOE4Container().RefreshAll();
    pProject->Refresh(pDocument, pSheet, kRefreshMode, kMoveFinalFlags);
    for (auto& [key, pRecord] : series.m_MoveOrder)
        if (auto* pSymbolEditor = dynamic_cast<CUGOBaseEditor*>(pRecord->editor.get()))
            pSymbolEditor->RestoreClampTexts();
    if (DocumentSetting(pSheet, kShowAddressReference) == 1)
        for (CPU* pNet : pProject->GetPUContainer().GetAllPUs())
            RefreshPUTexts(*pProject, *pNet);
    pProject->RedrawSheetSymbols(pSheet, false);
    if (pProject->GetPContainer().GetItems().size() == nPoints &&
        pProject->GetPUContainer().GetCount() == nNets &&
        pProject->GetPUContainer().CountMarkedPUs() == nMarked)
        lines.ResetMergeState();
    else
        lines.WarnMergedDifferentMarkings();
    g_nMovingLibExternalID = 0;
    ClearExternalCollections();
    FlushPendingDocumentRefresh();
}

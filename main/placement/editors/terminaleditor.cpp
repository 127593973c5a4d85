#include "main/placement/editors/terminaleditor.h"

#include "main/lines/linebase.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/placement/editors/dropconnections.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <set>

namespace {

// The connection points of the table as its point collector hands them out.
constexpr std::int32_t kTablePoints = 3;

} // namespace

CUGOBase* CTerminalEditor::GetUGO() const
{
    return m_pTable;
}

HRESULT CTerminalEditor::ReadFromHost(std::int32_t nReference)
{
    ReadObjectFromHost(ActiveDocument(), nReference);
    return S_OK;
}

HRESULT CTerminalEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    ReadObjectPlacementFromHost(ActiveDocument(), nReference);
    return S_OK;
}

HRESULT CTerminalEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    Draxon::IDocument* pDocument = ActiveDocument();
    auto* pSheet = dynamic_cast<CGraphSheet*>(m_pTable->GetSheet());
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    m_pTable->ClearFreePointAttachments();
    m_pTable->RecalcConnectionPoints();
    if (pDocument)
        m_pTable->Rebuild(pDocument);
    m_pTable->ConnectClampsToLines(pDocument);
    bool bRefused = false;
    if (pProject) {
        CLineEndTracker& tracker = pProject->GetLineEndTracker();
        const bool bTracked = !tracker.IsEmpty();
        tracker.RecalcLineNetwork();
        // With lines to bring along, the flag tells whether none followed.
        bRefused = bTracked && tracker.IsNoLineAccepted();
    }
    m_pTable->UpdateLineConnections();
    if (bRefused)
        return 1;
    return CUGOBaseEditor::CompleteEdit(1);
}

HRESULT CTerminalEditor::DeleteFromModel()
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(m_pTable->GetSheet());
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject)
        return E_FAIL;
    // The sheet counts as open in the host while it is the active sheet of its document.
    Draxon::IDocument* pDocument = pSheet->IsOpen() ? pSheet->GetHostDocument() : nullptr;
    if (!pDocument && CProjectContainer::Instance().GetActiveSheet(false) == pSheet)
        pDocument = ActiveDocument();
    m_pTable->RecalcConnectionPoints();

    if (pDocument && dynamic_cast<CSheetE3*>(pSheet)) {
        std::vector<CLineBase*> created;
        m_pTable->SyncLineAttachments(&created);
        std::vector<CPU*> nodes;
        std::set<std::uint32_t> seen;
        for (CLineBase* pLine : created) {
            const CLWire* pWire = pLine->GetLastWire();
            CPU* pNode = pWire ? pWire->m_pPU : nullptr;
            if (!pNode || !seen.insert(pNode->GetID()).second)
                continue;
            pNode->SetNeedsRefresh(m_pTable->HasSharedNet(pNode));
            nodes.push_back(pNode);
        }
        if (!created.empty())
            pProject->GetPContainer().MergeCollinearLinesAtFreePoints(pDocument, pSheet);
        for (CPU* pNode : nodes)
            for (const CUGOTerminal* pOther :
                 pProject->GetUGOTerminalContainer().GetTablesOfPU(pNode))
                if (pOther != m_pTable && pOther->GetSheet() == pSheet)
                    pNode->SetNeedsRefresh(true);
    }
    DropRememberedConnections(pProject->GetLineEndTracker());

    CPContainer& points = pProject->GetPContainer();
    std::vector<CDPointID> tablePoints;
    if (const std::unique_ptr<CUGOPointsBase> pCollector = m_pTable->CreatePointCollector())
        pCollector->GetPoints(tablePoints, kTablePoints);
    for (const CDPointID& at : tablePoints) {
        CConPoint* pPoint = ConnectionPointAt(points, pSheet, at.point);
        if (!pPoint)
            continue;
        if (CUGOBase* pSymbol = pPoint->GetSymbol()) {
            points.ReleasePointFromSymbolClamp(pDocument, pPoint, pSymbol, std::int32_t(at.id));
            continue;
        }
        pPoint->ClearAttachments(pDocument);
    }
    const std::uint32_t nID = m_pTable->GetID();
    // The table object is gone after this call.
    return pProject->GetTerminalContainer().DeleteUGOTerminal(nID, false) ? S_OK : E_FAIL;
}

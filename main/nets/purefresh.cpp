// Forming the data of the nets an edit flagged: their traces are rebuilt from the schematic, their
// markings taken from channel addresses, the strip tables that show them refreshed, and the hops
// of the project rebuilt. Runs on the calling thread.

#include "main/compdb/errordescription.h"
#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/linecontainer.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampsurfaceroute.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/draxon/idraxonobject.h"

#include <unordered_map>
#include <unordered_set>

namespace {

using PointsByNode = std::unordered_map<std::uint32_t, std::vector<CLineConnection*>>;

// The connection points of each net on circuit sheets that have something attached, in container
// order; one pass over the points for all nets.
PointsByNode collectPointsByNode(CProject& project)
{
    PointsByNode byNode;
    for (const auto& pItem : project.GetPContainer().GetItems()) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        if (!pPoint || !dynamic_cast<const CSheetE3*>(pPoint->GetSheet(0)) ||
            (!pPoint->HasSymbol() && !pPoint->HasClampObject() && !pPoint->GetSpecialSymbol()))
            continue;
        for (const CPU* pNode : pPoint->GetPUsAny())
            byNode[pNode->GetID()].push_back(pPoint);
    }
    return byNode;
}

// The node's symbol records as the schematic stands now; those of the last forming become the
// previous ones. Every edit that binds or unbinds a symbol clamp flags its node, so the records of
// the nodes a forming works on are renewed there.
void RenewClampRecords(const CPContainer& points, CPU& node,
                       const CPointBaseContainer::NodeIndex& index)
{
    node.PrevClampRecords() = std::move(node.ClampRecords());
    node.ClampRecords().clear();
    std::unordered_set<std::uint32_t> visited;
    points.CollectNodeNetworks(node.ClampRecords(), &node, visited, index);
}

Draxon::IDocument* activeHostDocument()
{
    Draxon::IDraxonObject* pDraxon = GetDraxonObject();
    return pDraxon ? pDraxon->ActiveDocument2D() : nullptr;
}

} // namespace

void CPUContainer::TakeMarkingFromSheet(CPU& node, const CGraphSheet& sheet,
                                        const std::vector<CLineBase*>& lines)
{
    bool bFound = false;
    const QString sAddress = node.GetMarkingFromSheet(sheet, lines, bFound);
    if (bFound) {
        node.SetValue(CPU::kMarking, sAddress);
        node.SetPrefix(CPU::kMarking, QString());
        node.SetSuffix(CPU::kMarking, QString());
        node.SetShowFlag(CPU::kMarking, 1);
        if (HasPUWithSameMarking(node))
            node.SetValue(CPU::kMarking, QString());
    }
}

void CPUContainer::TakeMarkingsFromSheet(const std::vector<std::uint32_t>& nodes,
                                         const CGraphSheet& sheet)
{
    CLineBaseContainer* pLines = m_pOwner->GetLineContainers().Find(CLContainer::kContainerKind);
    if (!pLines || nodes.empty())
        return;
    // One pass over the lines for all nodes: a walk per node made a refresh of n nets cost n
    // times the project.
    std::unordered_map<std::uint32_t, std::vector<CLineBase*>> linesByNode;
    for (const auto& pLine : pLines->GetItems()) {
        const auto& wires = pLine->GetWires();
        if (!wires.empty() && wires.front()->m_pPU)
            linesByNode[wires.front()->m_pPU->GetID()].push_back(pLine.get());
    }
    static const std::vector<CLineBase*> kNoLines;
    for (const std::uint32_t nID : nodes)
        if (CPU* pNode = FindPU(nID)) {
            const auto found = linesByNode.find(nID);
            TakeMarkingFromSheet(*pNode, sheet,
                                 found != linesByNode.end() ? found->second : kNoLines);
        }
    pLines->DrawCalculatedLines(activeHostDocument(), &sheet);
}

void CPUContainer::RefreshPUData(CErrorDescription* pErrors)
{
    if (!m_pOwner)
        return;
    CProject& project = *m_pOwner;
    CErrorDescription localErrors;
    CErrorDescription& errors = pErrors ? *pErrors : localErrors;
    // A strip the user kept for a circuit holds for the routing of one refresh.
    project.GetClampContainer().GetFCStripChoices().clear();
    project.RebuildConnectivity();
    CheckClampRecordsOfFlaggedPUs();
    std::vector<CPU*> flagged;
    CollectPUsByRefreshFlag(flagged, true);

    std::vector<std::uint32_t> flaggedIDs;
    for (const CPU* pNode : flagged)
        flaggedIDs.push_back(pNode->GetID());
    const PointsByNode points = collectPointsByNode(project);
    const CPContainer& pointContainer = project.GetPContainer();
    const CPointBaseContainer::NodeIndex index = pointContainer.BuildNodeIndex();
    const auto* pActive =
        dynamic_cast<const CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    std::vector<std::uint32_t> strips;
    std::unordered_set<std::uint32_t> noted;
    std::vector<std::uint32_t> formed;
    static const std::vector<CLineConnection*> kNoPoints;
    for (const std::uint32_t nID : flaggedIDs) {
        CPU* pNode = FindPU(nID);
        if (!pNode)
            continue;
        const auto found = points.find(nID);
        RenewClampRecords(pointContainer, *pNode, index);
        project.GetRCContainer().RebuildTrace(found != points.end() ? found->second : kNoPoints,
                                              *pNode, errors);
        pNode = FindPU(nID);
        if (!pNode)
            continue;
        // The routing along the hops reads them: they follow the rebuilt wires first.
        project.GetTraceSurfaceContainer().Rebuild(&errors, pNode, nullptr);
        RouteTraceSurfaces(project.GetClampContainer(), *pNode, false, true);
        formed.push_back(nID);
        for (const CClamp* pClamp : project.GetClampContainer().GetClampsOfPU(pNode))
            if (const CTerminal* pStrip = pClamp->GetTerminal();
                pStrip && noted.insert(pStrip->GetID()).second)
                strips.push_back(pStrip->GetID());
    }
    // The markings read the lines of every formed net, so they follow all the rebuilt traces.
    if (pActive)
        TakeMarkingsFromSheet(formed, *pActive);
    for (const std::uint32_t nStrip : strips)
        if (CTerminal* pStrip = project.GetTerminalContainer().GetTerminalByID(nStrip))
            pStrip->RefreshTablesOnActiveSheet();
    SetRefreshFlagOfAll(false);
    project.GetTraceSurfaceContainer().Rebuild(&errors, nullptr, nullptr);
}

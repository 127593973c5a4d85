// Which nets are still connected after an edit: a net is connected when a line or a connection
// point carries it, and properly connected when a point or a line of a circuit diagram does. A
// net that lacks either loses its wires and clamps; one that nothing carries goes.

#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/nets/conpoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int kConnected = 0;
constexpr int kProperlyConnected = 1;
constexpr int kCircuitDocument = 0;

bool onCircuitDiagram(const CLineBase& line)
{
    const CGraphSheet* pSheet = line.GetSheet();
    const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    return pDocument && pDocument->GetType() == kCircuitDocument;
}

void markLine(CPU& node, const CLineBase& line)
{
    node.LineFlags()[kConnected] = true;
    if (onCircuitDiagram(line))
        node.LineFlags()[kProperlyConnected] = true;
}

// The nets that lines other than group lines carry: a group line that lists a net none of them
// carries holds it without carrying it.
std::unordered_set<std::uint32_t> nodesOfPlainLines(const CLContainer& lines)
{
    std::unordered_set<std::uint32_t> carried;
    for (const auto& pLine : lines.GetItems())
        if (pLine->GetLineKind() != CLineBase::kGroup)
            for (const auto& pWire : pLine->GetWires())
                if (pWire->m_pPU)
                    carried.insert(pWire->m_pPU->GetID());
    return carried;
}

struct CGroupHold
{
    CLineBase* pLine;
    std::uint32_t nNode;
};

} // namespace

void CProject::DropUnconnectedPU(CPU& node)
{
    const std::array<bool, 2> flags = node.LineFlags();
    if (flags[kConnected] && flags[kProperlyConnected])
        return;
    const auto removeAll = [this](std::vector<CRealConnectionBase*>&& wires) {
        for (CRealConnectionBase* p : wires)
            m_RC.RemoveWire(*p);
    };
    std::vector<CRealConnectionBase*> wires;
    m_RC.CollectPUTTConnections(node, wires);
    removeAll(std::move(wires));
    m_Clamps.ReleaseClampsOfPU(&node);
    wires.clear();
    m_RC.CollectPUAAConnections(node, wires);
    removeAll(std::move(wires));
    wires.clear();
    m_RC.CollectPUATConnections(node, wires);
    removeAll(std::move(wires));
    if (!flags[kConnected])
        m_PU.DeletePU(node.GetID());
}

void CProject::RebuildConnectivity()
{
    for (CPU* pNode : m_PU.GetAllPUs())
        pNode->LineFlags() = {false, false};
    const std::unordered_set<std::uint32_t> carried = nodesOfPlainLines(m_L);
    std::vector<CGroupHold> holds;
    std::unordered_map<const CLineBase*, std::vector<CConPoint*>> pointsOfLine;
    for (const auto& pLine : m_L.GetItems())
        for (const auto& pWire : pLine->GetWires()) {
            CPU* pNode = pWire->m_pPU;
            if (!pNode)
                continue;
            if (pLine->GetLineKind() == CLineBase::kGroup && !carried.contains(pNode->GetID()))
                holds.push_back({pLine.get(), pNode->GetID()});
            else
                markLine(*pNode, *pLine);
        }
    std::vector<CConPoint*> points;
    for (const auto& pItem : m_P.GetItems())
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get())) {
            points.push_back(pPoint);
            for (const CLineBase* pLine : pPoint->GetLines())
                pointsOfLine[pLine].push_back(pPoint);
        }

    std::unordered_set<const CConPoint*> visited;
    for (CConPoint* pPoint : points) {
        if (!visited.insert(pPoint).second)
            continue;
        for (CPU* pNode : pPoint->GetPUsAny())
            pNode->LineFlags() = {true, true};
        if (pPoint->GetLines().size() != 1 ||
            pPoint->GetLines().front()->GetLineKind() != CLineBase::kGroup)
            continue;
        // The nets at the points the group line reaches are carried by it.
        const CLineBase* pGroup = pPoint->GetLines().front();
        std::unordered_set<std::uint32_t> reached;
        std::unordered_set<const CLineBase*> walked{pGroup};
        std::vector<const CLineBase*> stack{pGroup};
        while (!stack.empty()) {
            const CLineBase* pLine = stack.back();
            stack.pop_back();
            for (const CConPoint* pNext : pointsOfLine[pLine]) {
                for (const CPU* pNode : pNext->GetPUsAny())
                    reached.insert(pNode->GetID());
                for (const CLineBase* pOther : pNext->GetLines())
                    if (pOther->GetLineKind() == CLineBase::kGroup && walked.insert(pOther).second)
                        stack.push_back(pOther);
            }
        }
        std::erase_if(holds, [&](const CGroupHold& hold) {
            return hold.pLine == pGroup && reached.contains(hold.nNode);
        });
    }
    for (const CGroupHold& hold : holds)
        hold.pLine->RemoveWiresOfNode(hold.nNode);

    for (CPU* pNode : m_PU.GetAllPUs())
        DropUnconnectedPU(*pNode);
}

void CProject::DropPUIfUnused(CPU* pNode)
{
    if (!pNode)
        return;
    pNode->LineFlags() = {false, false};
    const std::uint32_t nNode = pNode->GetID();
    std::vector<CGroupHold> holds;
    for (const auto& pLine : m_L.GetItems()) {
        if (pLine->HasWireOf(nNode)) {
            if (pLine->GetLineKind() != CLineBase::kGroup) {
                markLine(*pNode, *pLine);
                continue;
            }
            holds.push_back({pLine.get(), nNode});
        }
    }
    // A group line carries the node only where a plain line does too.
    if (pNode->LineFlags()[kConnected])
        for (const CGroupHold& hold : holds)
            markLine(*pNode, *hold.pLine);
    for (const auto& pItem : m_P.GetItems())
        if (const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
            pPoint && pPoint->CarriesPU(nNode))
            pNode->LineFlags() = {true, true};
    if (pNode->LineFlags()[kConnected] && pNode->LineFlags()[kProperlyConnected])
        return;
    for (const CGroupHold& hold : holds)
        hold.pLine->RemoveWiresOfNode(hold.nNode);
    DropUnconnectedPU(*pNode);
}

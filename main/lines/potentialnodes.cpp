#include "main/lines/lcontainer.h"

#include "main/lines/lccrossref.h"

#include "main/lines/groupline.h"
#include "main/lines/lineconnection.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/symbols/ugoe3.h"

#include <algorithm>
#include <set>

namespace {

bool HasGroupLine(const CConPoint* pPoint)
{
    return pPoint &&
           std::any_of(pPoint->GetLines().begin(), pPoint->GetLines().end(),
                       [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kGroup; });
}

bool IsCircuit(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE3*>(pSheet) != nullptr;
}

bool HasID(const std::vector<CLineBase*>& lines, std::uint32_t nID)
{
    return std::any_of(lines.begin(), lines.end(),
                       [nID](const CLineBase* p) { return p->GetID() == nID; });
}

CPU* NodeOf(const CLineBase* pLine)
{
    const CLWire* pWire = pLine->GetLastWire();
    return pWire ? pWire->m_pPU : nullptr;
}

// The first node with a marking wins; among nodes without one the first.
void Prefer(CPU*& pCandidate, CPU* pNode)
{
    if (!pCandidate ||
        (pCandidate->GetFullMarking().isEmpty() && !pNode->GetFullMarking().isEmpty()))
        pCandidate = pNode;
}

} // namespace

void CLContainer::RecalcPotentialNodes(bool bActiveSheetKindFirst)
{
    CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    const bool bOtherFirst = bActiveSheetKindFirst && pActive && !IsCircuit(pActive);
    std::map<std::uint32_t, CLineBase*> processed;
    std::map<std::uint32_t, CLineBase*> touched;
    std::vector<CPU*> nodesSeen;
    std::vector<CLineBase*> harness;
    std::vector<CLineConnection*> endsFound;
    std::vector<CLineBase*> schematicGroups;
    std::vector<CLineBase*> deferred;

    const auto handle = [&](CLineBase* pLine) {
        if (!FindLine(pLine->GetID()) || !pLine->CollectChangedNode(nodesSeen))
            return;
        std::vector<CLineConnection*> ends;
        AssignPUToGroup(processed, touched, ends, pLine);
        endsFound.insert(endsFound.end(), ends.begin(), ends.end());
    };
    std::vector<CLineBase*> all;
    m_LinesOfNode.clear();
    for (const auto& pLine : GetItems()) {
        all.push_back(pLine.get());
        if (const CPU* pPU = NodeOf(pLine.get()))
            m_LinesOfNode[pPU->GetID()].push_back(pLine.get());
    }
    m_bNodeIndex = true;
    // The index lives for this run only, also when the run ends early.
    struct CIndexScope
    {
        CLContainer& c;
        ~CIndexScope()
        {
            c.m_bNodeIndex = false;
            c.m_LinesOfNode.clear();
        }
    } scope{*this};
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        CLineBase* pLine = *it;
        const bool bCircuit = IsCircuit(pLine->GetSheet());
        if (pLine->GetLineKind() == CLineBase::kGroup) {
            if (bCircuit)
                schematicGroups.push_back(pLine);
            continue;
        }
        if (bCircuit != bOtherFirst)
            handle(pLine);
        else
            deferred.push_back(pLine);
    }
    for (CLineBase* pLine : deferred)
        handle(pLine);

    for (auto it = schematicGroups.rbegin(); it != schematicGroups.rend(); ++it) {
        CLineBase* pGroup = *it;
        if (HasID(harness, pGroup->GetID()) || !pGroup->HasChangedNode())
            continue;
        std::vector<CLineBase*> h;
        std::vector<CLineBase*> g;
        std::vector<CConPoint*> o;
        pGroup->CollectConnectedLines(h, g, o, true, QString(), false);
        harness.insert(harness.end(), h.begin(), h.end());
        for (CLineBase* pLine : h)
            touched.emplace(pLine->GetID(), pLine);
        std::set<std::uint32_t> ids;
        for (const CConPoint* p : o)
            ids.insert(p->GetObjectID(0));
        for (CLineConnection* pEnd : endsFound)
            if (auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
                pPoint && pPoint->HasClampPUs() && ids.insert(pPoint->GetObjectID(0)).second)
                o.push_back(pPoint);
        std::vector<CPU*> nodes;
        for (const CConPoint* p : o)
            for (CPU* pPU : p->GetPUs())
                if (std::none_of(nodes.begin(), nodes.end(),
                                 [pPU](const CPU* n) { return n->GetID() == pPU->GetID(); }))
                    nodes.push_back(pPU);
        for (CPU* pPU : nodes)
            if (GetPointContainer()->HasPUPointOutside(pPU, ids))
                for (CConPoint* p : o)
                    p->RemoveClampPUOfNode(pPU->GetID());
        for (CLineBase* pSimple : g) {
            const auto& wires = pGroup->GetWires();
            const bool bRun =
                wires.empty() ||
                std::any_of(wires.begin(), wires.end(), [&nodesSeen](const auto& w) {
                    return !w->m_pPU ||
                           (w->m_pPU->NeedsRefresh() &&
                            std::none_of(nodesSeen.begin(), nodesSeen.end(), [&w](const CPU* n) {
                                return n->GetID() == w->m_pPU->GetID();
                            }));
                });
            if (bRun)
                AssignPUToGroup(processed, touched, endsFound, pSimple);
        }
    }

    for (const auto& [nID, pLine] : touched) {
        if (HasID(harness, nID) || !FindLine(nID) || !dynamic_cast<CGroupLine*>(pLine))
            continue;
        std::vector<CLineBase*> g2;
        std::vector<CLineBase*> h2;
        std::vector<CConPoint*> l2;
        pLine->CollectConnectedLines(g2, h2, l2, true, QString(), false);
        std::vector<CLineBase*> simple = h2;
        CLineBase::UnifyGroupNumbers(simple);
        harness.insert(harness.end(), g2.begin(), g2.end());
        pLine->RemoveDuplicateWires();
        pLine->DropUnusedWires(h2, l2);
        pLine->CopyWiresToLines(g2);
    }
}

bool CLContainer::MarkPointVisited(CGroupWalk& walk, const CDPoint& point, const CSheetBase* pSheet)
{
    const std::uint32_t nKey = CPContainer::KeyOf(point);
    auto [it, last] = walk.visitedPoints.equal_range(nKey);
    for (; it != last; ++it) {
        const auto& [p, pS] = it->second;
        const CDPoint d = p - point;
        if (d.x * d.x + d.y * d.y <= 4e-8 && pS && pSheet && pS->IsSameSheet(*pSheet))
            return true;
    }
    walk.visitedPoints.emplace(nKey, std::pair(point, pSheet));
    return false;
}

void CLContainer::TraverseLine(CLineBase* pLine, CGroupWalk& walk)
{
    if (IsCircuit(pLine->GetSheet())) {
        if (walk.circuitIDs.insert(pLine->GetID()).second) {
            walk.circuitLines.push_back(pLine);
            for (CDPoint at : {pLine->GetStart(), pLine->GetEnd()}) {
                CPointQuery query;
                InitPointQuery(query, pLine->GetSheet(), &at, false, nullptr, false, false, false,
                               false, false);
                GetPointContainer()->FindAtPoint(query);
                CLineConnection* pEnd =
                    query.pFoundPoint
                        ? query.pFoundPoint
                        : (query.foundEnds.empty() ? nullptr : query.foundEnds.front());
                FreePointQuery(query);
                if (pEnd && walk.endIDs.insert(pEnd->GetObjectID(0)).second)
                    walk.lineEnds.push_back(pEnd);
            }
        }
    } else if (walk.otherIDs.insert(pLine->GetID()).second) {
        walk.otherLines.push_back(pLine);
    }
    for (const CDPoint& at : {pLine->GetStart(), pLine->GetEnd()})
        if (!MarkPointVisited(walk, at, pLine->GetSheet()))
            TraverseFromPoint(pLine, pLine->GetSheet(), at, walk);
}

void CLContainer::TraverseFromPoint(CLineBase* pLine, const CSheetBase* /*pSheet*/,
                                    const CDPoint& point, CGroupWalk& walk)
{
    // A line break continues the line in its partner's line: the two are one node.
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, pLine->GetSheet(), &at, true, nullptr, false, false, false, false,
                   false);
    GetPointContainer()->FindAtPoint(query);
    std::vector<CLineBase*> partners;
    for (CLineConnection* pEnd : query.foundEnds)
        if (auto* pPair = dynamic_cast<CLCCrossRef*>(pEnd); pPair && pPair->HasLine(pLine))
            pPair->CollectLines(partners, pLine, false);
    FreePointQuery(query);
    for (CLineBase* pNext : partners)
        TraverseLine(pNext, walk);

    CConPoint* pPoint = pLine->FindPointAt(pLine->GetSheet(), point);
    if (!pPoint)
        return;
    std::vector<CConPoint*> points;
    const std::vector<CLineBase*> chosen =
        pLine->SelectLinesAtPoint(pPoint->GetLines(), walk.groupLines, points, point);
    // Off circuit diagrams a harness joins lines only where the circuit diagram does.
    const bool bNeedsConfirmation = !IsCircuit(pLine->GetSheet()) && HasGroupLine(pPoint);
    for (CLineBase* pNext : chosen)
        if (pNext->GetID() != pLine->GetID() && !bNeedsConfirmation)
            TraverseLine(pNext, walk);
    // A symbol joins the clamp to its other clamps and to the other images of the clamp.
    if (auto* pSymbol = dynamic_cast<CUGOE3*>(pPoint->GetSymbol()); pSymbol && pSymbol->GetSheet())
        for (CLineBase* pNext :
             pSymbol->CollectForPoint(CDPointID(point, std::uint32_t(pPoint->GetClampNumber())),
                                      walk.symbolVisits, walk.diagramVisits, walk.tableVisits))
            TraverseLine(pNext, walk);
}

void CLContainer::AssignPUToGroup(std::map<std::uint32_t, CLineBase*>& processed,
                                  std::map<std::uint32_t, CLineBase*>& touched,
                                  std::vector<CLineConnection*>& lineEnds, CLineBase* pLine)
{
    if (processed.count(pLine->GetID()))
        return;
    lineEnds.clear();
    CGroupWalk walk;
    TraverseLine(pLine, walk);
    for (CLineBase* p : walk.circuitLines)
        processed.emplace(p->GetID(), p);
    for (CLineBase* p : walk.otherLines)
        processed.emplace(p->GetID(), p);
    for (CLineBase* p : walk.groupLines)
        touched.emplace(p->GetID(), p);
    lineEnds = walk.lineEnds;

    std::vector<CPU*> circuitNodes;
    std::vector<CPU*> otherNodes;
    CLineBase::CollectLineNodes(walk.circuitLines, circuitNodes);
    CLineBase::CollectLineNodes(walk.otherLines, otherNodes);
    std::map<std::uint32_t, CLineBase*> circuitMap;
    std::map<std::uint32_t, CLineBase*> otherMap;
    for (CLineBase* p : walk.circuitLines)
        circuitMap.emplace(p->GetID(), p);
    for (CLineBase* p : walk.otherLines)
        otherMap.emplace(p->GetID(), p);

    CPU* pChosen = nullptr;
    if (!IsCircuit(pLine->GetSheet())) {
        if (otherNodes.empty() && !circuitNodes.empty()) {
            pChosen = circuitNodes.front();
        } else {
            for (CPU* pPU : otherNodes)
                if (!IsPUUsedOutside(pPU, circuitMap, otherMap))
                    Prefer(pChosen, pPU);
        }
    } else if (!circuitNodes.empty()) {
        std::set<std::uint32_t> endIDs;
        for (const CLineConnection* pEnd : walk.lineEnds)
            endIDs.insert(pEnd->GetObjectID(0));
        const std::size_t n = walk.circuitLines.size();
        const bool bMoved = pLine->m_bMoved;
        for (CPU* pPU : circuitNodes) {
            const bool bOutside = IsPUUsedOutside(pPU, circuitMap, otherMap) ||
                                  GetPointContainer()->HasPUPointOutside(pPU, endIDs);
            bool bOffered = !bOutside;
            if (bOutside && !bMoved) {
                // Clamps of nodes and terminal tables join this rule with the terminal strips.
                std::size_t nOnSheet = 0;
                for (const CLineBase* p : LinesOfSheet(pLine->GetSheet()))
                    nOnSheet += p->HasWireOf(pPU->GetID()) ? 1 : 0;
                bOffered = nOnSheet == n;
            }
            if (bOffered)
                Prefer(pChosen, pPU);
        }
    } else if (!otherNodes.empty()) {
        pChosen = otherNodes.front();
    }
    if (!pChosen)
        pChosen = GetOwner()->GetPUContainer().AddPU();
    ApplyPU(pChosen, walk.circuitLines, walk.otherLines, walk.groupLines);
}

CPU* CLContainer::ApplyPU(CPU* pPU, std::vector<CLineBase*>& circuitLines,
                          std::vector<CLineBase*>& otherLines, std::vector<CLineBase*>& groupLines)
{
    const auto hasBus = [](const std::vector<CLineBase*>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kBus; });
    };
    const bool bBus = hasBus(circuitLines) || hasBus(otherLines);
    for (CLineBase* pLine : circuitLines) {
        CPU* pOld = NodeOf(pLine);
        if (pLine->GetLineKind() == CLineBase::kSimple && pOld && pOld->GetID() != pPU->GetID())
            for (const CDPoint& at : {pLine->GetStart(), pLine->GetEnd()})
                if (CConPoint* pPoint = pLine->FindPointAt(pLine->GetSheet(), at))
                    pPoint->RemoveClampPUOfNode(pOld->GetID());
        CLWire* pWire =
            pLine->GetLineKind() == CLineBase::kGroup ? pLine->AddWire() : pLine->GetLastWire();
        if (pWire)
            pWire->MarkPUChange(pPU, true);
        if (m_bNodeIndex)
            m_LinesOfNode[pPU->GetID()].push_back(pLine);
    }
    for (CLineBase* pLine : otherLines) {
        if (CLWire* pWire = pLine->GetLastWire())
            pWire->MarkPUChange(pPU, true);
        if (m_bNodeIndex)
            m_LinesOfNode[pPU->GetID()].push_back(pLine);
        auto* pSimple = dynamic_cast<CSimpleLine*>(pLine);
        const auto groupAt = [pLine](const CDPoint& at) {
            return HasGroupLine(pLine->FindPointAt(pLine->GetSheet(), at));
        };
        if (pSimple && (groupAt(pLine->GetStart()) || groupAt(pLine->GetEnd())))
            pSimple->m_bResetGroupVisibility = 1;
    }
    for (CLineBase* pGroup : groupLines)
        if (!pGroup->HasWireOf(pPU->GetID()))
            pGroup->AddWire()->MarkPUChange(pPU, true);
    if (!bBus)
        pPU->SetBusName(QString());
    circuitLines.clear();
    otherLines.clear();
    groupLines.clear();
    return pPU;
}

// The depth-first walk of a node's trace over the clamp graph of the indexed wires. It keeps its
// own stack and marks the clamps it has visited, so that a long chain of clamps costs neither deep
// recursion nor a scan per step.

#include "main/nets/rccontainer.h"
#include "main/nets/rcendlists.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"

using namespace RCEnds;
using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

constexpr std::uint32_t kNone = CTraceGraph::kNone;

// An end the walk may enter: an end of a wire, or a clamp bridged to the current one.
struct CCandidate
{
    const CRealConnectionBase* pWire = nullptr;
    std::uint8_t nEnd = 0;
    CClamp* pBridged = nullptr;
    std::uint32_t nVertex = kNone;
    int nList = 0;
};

CTraceEnd EndOf(const CCandidate& c, int nAA, int nAT)
{
    if (c.pBridged)
        return CTraceEnd(CCOT(c.pBridged, 0));
    if (c.nList == nAA) {
        const auto& wire = static_cast<const CRealConnectionAA&>(*c.pWire);
        return CTraceEnd(c.nEnd == 0 ? wire.GetEnd1() : wire.GetEnd2());
    }
    if (c.nList == nAT) {
        const auto& wire = static_cast<const CRealConnectionAT&>(*c.pWire);
        return c.nEnd == 0 ? CTraceEnd(wire.GetEnd1()) : CTraceEnd(wire.GetEnd2());
    }
    const auto& wire = static_cast<const CRealConnectionTT&>(*c.pWire);
    return CTraceEnd(c.nEnd == 0 ? wire.GetEnd1() : wire.GetEnd2());
}

// The candidates of every frame stand on one stack: a frame's are those from its first index to
// the next frame's. A frame's end and the end it came from are read back from the path.
struct CFrame
{
    static constexpr std::size_t kNoFrom = SIZE_MAX;
    // The first frame's end came from the caller's end.
    static constexpr std::size_t kCallersFrom = SIZE_MAX - 1;

    std::uint32_t nVertex = kNone;
    std::uint32_t nFromVertex = kNone;
    std::size_t nPath = 0;
    std::size_t nFrom = kNoFrom;
    std::size_t nFirst = 0;
    std::size_t nNext = 0;
};

} // namespace

std::uint32_t CRCContainer::TraceVertexOf(const CTraceEnd& end)
{
    UpdateLookups();
    if (end.GetKind() == CTraceEnd::kApparatus)
        return end.GetApparatusEnd().GetPart()
                   ? m_traceGraph.FindApparatus(KeyOf(end.GetApparatusEnd()))
                   : kNone;
    if (end.GetKind() == CTraceEnd::kTerminal && end.GetTerminalEnd().GetClamp())
        return m_traceGraph.FindTerminal(end.GetTerminalEnd().GetClampID());
    return kNone;
}

bool CRCContainer::WalkTrace(const CPU& node, CTracePath& visited, const CTraceEnd& current,
                             const CTraceEnd* pFrom, const CESurface* pSurface)
{
    return WalkTraceFrom(node, visited, current, TraceVertexOf(current), pFrom, pSurface);
}

bool CRCContainer::WalkTraceFrom(const CPU& node, CTracePath& visited, const CTraceEnd& current,
                                 std::uint32_t nVertex, const CTraceEnd* pFrom,
                                 const CESurface* pSurface)
{
    UpdateLookups();
    CTraceGraph& graph = m_traceGraph;
    graph.StartWalk();
    const auto vertexOf = [&](const CTraceEnd& end) { return TraceVertexOf(end); };
    // Ends without a wire in the indexes have no vertex; the walk meets few of them.
    std::vector<CTraceEnd> looseSeen;
    const auto isSeen = [&](std::uint32_t nVertex, const CTraceEnd& end) {
        if (nVertex != kNone)
            return graph.IsMarked(nVertex);
        return std::find(looseSeen.begin(), looseSeen.end(), end) != looseSeen.end();
    };
    const auto markSeen = [&](std::uint32_t nVertex, const CTraceEnd& end) {
        if (nVertex != kNone)
            graph.Mark(nVertex);
        else if (end.GetKind() == CTraceEnd::kApparatus || end.GetKind() == CTraceEnd::kTerminal)
            looseSeen.push_back(end);
    };
    for (const CTraceEnd& end : visited)
        markSeen(vertexOf(end), end);

    // The candidates of an end are taken when it is entered, in the order the walk tries them:
    // at an apparatus clamp its AA peers, then its terminal ends; at a terminal clamp the clamps
    // bridged to it, the apparatus ends at this side and at the other, then the node's TT peers
    // at this side and at the other.
    std::vector<CCandidate> candidates;
    candidates.reserve(16);
    const auto onSurface = [&](const CRealConnectionBase& c) { return BothOnSurface(c, pSurface); };
    const auto addCandidatesOf = [&](const CTraceEnd& end, std::uint32_t nVertex) {
        if (end.GetKind() == CTraceEnd::kTerminal) {
            CClamp* pClamp = end.GetTerminalEnd().GetClamp();
            if (pClamp && pClamp->GetGroup() != 0 && m_pProject)
                for (CClamp* pOther : m_pProject->GetClampContainer().GetClampsOfSameGroup(*pClamp))
                    candidates.push_back(
                        {nullptr, 0, pOther, graph.FindTerminal(pOther->GetID()), kTT});
        }
        if (nVertex == kNone)
            return;
        const auto& edges = graph.EdgesOf(nVertex);
        if (end.GetKind() == CTraceEnd::kApparatus) {
            for (const CTraceGraph::CEdge& e : edges)
                if (e.nList == kAA && onSurface(*e.pWire)) {
                    const std::uint8_t nFar = e.vertex[0] == nVertex ? 1 : 0;
                    candidates.push_back({e.pWire, nFar, nullptr, e.vertex[nFar], kAA});
                }
            for (const CTraceGraph::CEdge& e : edges)
                if (e.nList == kAT && e.vertex[0] == nVertex && onSurface(*e.pWire))
                    candidates.push_back({e.pWire, 1, nullptr, e.vertex[1], kAT});
            return;
        }
        const CCOT& here = end.GetTerminalEnd();
        const CCOT there(here.GetClamp(), std::uint8_t(here.GetSide() == 0 ? 1 : 0));
        for (const CCOT* pSide : {&here, &there})
            for (const CTraceGraph::CEdge& e : edges)
                if (e.nList == kAT && onSurface(*e.pWire) &&
                    static_cast<const CRealConnectionAT&>(*e.pWire).GetEnd2().Equals(*pSide))
                    candidates.push_back({e.pWire, 0, nullptr, e.vertex[0], kAT});
        for (const CCOT* pSide : {&here, &there})
            for (const CTraceGraph::CEdge& e : edges) {
                if (e.nList != kTT)
                    continue;
                const auto& wire = static_cast<const CRealConnectionTT&>(*e.pWire);
                const CPU* pNode = wire.GetPU();
                // The same object needs no look at its id.
                if (!pNode || (pNode != &node && pNode->GetID() != node.GetID()) ||
                    !onSurface(wire))
                    continue;
                if (wire.GetEnd1().Equals(*pSide))
                    candidates.push_back({e.pWire, 1, nullptr, e.vertex[1], kTT});
                else if (wire.GetEnd2().Equals(*pSide))
                    candidates.push_back({e.pWire, 0, nullptr, e.vertex[0], kTT});
            }
    };

    std::vector<CFrame> stack;
    stack.reserve(8);
    visited.reserve(visited.size() + 8);
    const auto enter = [&](std::uint32_t nVertex, std::uint32_t nFromVertex, std::size_t nFrom) {
        const std::size_t nPath = visited.size() - 1;
        markSeen(nVertex, visited[nPath]);
        const std::size_t nFirst = candidates.size();
        addCandidatesOf(visited[nPath], nVertex);
        stack.push_back({nVertex, nFromVertex, nPath, nFrom, nFirst, nFirst});
    };
    visited.push_back(current);
    enter(nVertex, pFrom ? vertexOf(*pFrom) : kNone,
          pFrom ? CFrame::kCallersFrom : CFrame::kNoFrom);
    while (!stack.empty()) {
        CFrame& top = stack.back();
        if (top.nNext == candidates.size()) {
            candidates.resize(top.nFirst);
            stack.pop_back();
            continue;
        }
        const CCandidate candidate = candidates[top.nNext++];
        if (top.nFrom != CFrame::kNoFrom) {
            const bool bBothVertices = candidate.nVertex != kNone && top.nFromVertex != kNone;
            const CTraceEnd& from = top.nFrom == CFrame::kCallersFrom ? *pFrom : visited[top.nFrom];
            if (bBothVertices ? candidate.nVertex == top.nFromVertex
                              : EndOf(candidate, kAA, kAT) == from)
                continue;
        }
        const bool bSeen = candidate.nVertex != kNone
                               ? graph.IsMarked(candidate.nVertex)
                               : isSeen(kNone, EndOf(candidate, kAA, kAT));
        if (bSeen && candidate.pBridged)
            continue;
        visited.push_back(EndOf(candidate, kAA, kAT));
        // A loop: the walk ends with the end reached again.
        if (bSeen)
            return false;
        const std::uint32_t nFromVertex = top.nVertex;
        const std::size_t nFrom = top.nPath;
        enter(candidate.nVertex, nFromVertex, nFrom);
    }
    return true;
}

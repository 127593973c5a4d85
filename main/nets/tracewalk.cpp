// The depth-first walk of a node's trace. It keeps its own stack and a set of the ends it has
// visited, so that a long chain of clamps costs neither deep recursion nor a scan per step.

#include "main/nets/rccontainer.h"
#include "main/nets/rcendlists.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"

#include <optional>

using namespace RCEnds;
using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

struct CCandidate
{
    CTraceEnd end;
    // A clamp of the same group: reaching it again is no loop.
    bool bJumper = false;
};

// The candidates of every frame stand on one stack: a frame's are those from its first index to
// the next frame's.
struct CFrame
{
    CTraceEnd current;
    std::optional<CTraceEnd> from;
    std::size_t nFirst = 0;
    std::size_t nNext = 0;
};

class CVisited
{
public:
    bool Has(const CTraceEnd& end) const
    {
        if (end.GetKind() == CTraceEnd::kApparatus)
            return m_apparatus.count(KeyOf(end.GetApparatusEnd())) != 0;
        return end.GetKind() == CTraceEnd::kTerminal &&
               m_terminal.count(end.GetTerminalEnd().GetClampID()) != 0;
    }
    void Add(const CTraceEnd& end)
    {
        if (end.GetKind() == CTraceEnd::kApparatus)
            m_apparatus.insert(KeyOf(end.GetApparatusEnd()));
        else if (end.GetKind() == CTraceEnd::kTerminal)
            m_terminal.insert(end.GetTerminalEnd().GetClampID());
    }

private:
    std::unordered_set<ApparatusKey, KeyHash> m_apparatus;
    std::unordered_set<std::uint32_t> m_terminal;
};

template <class E>
void AddAll(std::vector<CCandidate>& candidates, std::vector<E>& ends)
{
    for (const E& end : ends)
        candidates.push_back({CTraceEnd(end), false});
    ends.clear();
}

} // namespace

bool CRCContainer::WalkTrace(const CPU& node, CTracePath& visited, const CTraceEnd& current,
                             const CTraceEnd* pFrom, const CESurface* pSurface)
{
    CVisited seen;
    for (const CTraceEnd& end : visited)
        seen.Add(end);

    // The candidates of an end are taken when it is entered, in the order the walk tries them.
    std::vector<CCandidate> candidates;
    std::vector<CCOA> apparatus;
    std::vector<CCOT> terminal;
    const auto addCandidatesOf = [&](const CTraceEnd& end) {
        if (end.GetKind() == CTraceEnd::kApparatus) {
            GetAAPeersOfEndOnSurface(end.GetApparatusEnd(), apparatus, pSurface);
            AddAll(candidates, apparatus);
            GetTerminalEndsOfEnd(end.GetApparatusEnd(), terminal, pSurface);
            AddAll(candidates, terminal);
        } else if (end.GetKind() == CTraceEnd::kTerminal) {
            const CCOT& here = end.GetTerminalEnd();
            CClamp* pClamp = here.GetClamp();
            if (pClamp && pClamp->GetGroup() != 0 && m_pProject)
                for (CClamp* pOther : m_pProject->GetClampContainer().GetClampsOfSameGroup(*pClamp))
                    candidates.push_back({CTraceEnd(CCOT(pOther, 0)), true});
            const CCOT there(pClamp, std::uint8_t(here.GetSide() == 0 ? 1 : 0));
            GetApparatusEndsOfTerminalEnd(here, apparatus, pSurface);
            GetApparatusEndsOfTerminalEnd(there, apparatus, pSurface);
            AddAll(candidates, apparatus);
            GetPUTTPeersOfTerminalEnd(here, node, terminal, pSurface);
            GetPUTTPeersOfTerminalEnd(there, node, terminal, pSurface);
            AddAll(candidates, terminal);
        }
    };

    std::vector<CFrame> stack;
    const auto enter = [&](const CTraceEnd& end, std::optional<CTraceEnd> from) {
        visited.push_back(end);
        seen.Add(end);
        const std::size_t nFirst = candidates.size();
        addCandidatesOf(end);
        stack.push_back({end, std::move(from), nFirst, nFirst});
    };
    enter(current, pFrom ? std::optional<CTraceEnd>(*pFrom) : std::nullopt);
    while (!stack.empty()) {
        CFrame& top = stack.back();
        if (top.nNext == candidates.size()) {
            candidates.resize(top.nFirst);
            stack.pop_back();
            continue;
        }
        const CCandidate candidate = candidates[top.nNext++];
        if (top.from && candidate.end == *top.from)
            continue;
        if (seen.Has(candidate.end)) {
            if (candidate.bJumper)
                continue;
            // A loop: the walk ends with the end reached again.
            visited.push_back(candidate.end);
            return false;
        }
        const CTraceEnd from = top.current;
        enter(candidate.end, from);
    }
    return true;
}

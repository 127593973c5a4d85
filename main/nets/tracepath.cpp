// Following a node's trace: the loop it closes, whether it reaches every end, its text, and the
// wires that hang on a set of apparatus ends.

#include "main/nets/rccontainer.h"
#include "main/nets/rcendlists.h"
#include "main/nets/rciteration.h"

#include <optional>
#include <unordered_set>

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

std::uint32_t GroupOf(const CTraceEnd& end)
{
    const CClamp* pClamp =
        end.GetKind() == CTraceEnd::kTerminal ? end.GetTerminalEnd().GetClamp() : nullptr;
    return pClamp ? pClamp->GetGroup() : 0;
}

// Terminal ends of one bridged group.
bool SameGroup(const CTraceEnd& a, const CTraceEnd& b)
{
    const std::uint32_t nGroup = GroupOf(a);
    return nGroup != 0 && nGroup == GroupOf(b);
}

template <class W>
std::vector<CRealConnectionBase*> SortedByID(std::vector<W*> list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const W* a, const W* b) { return a->GetID() < b->GetID(); });
    list.erase(std::unique(list.begin(), list.end(),
                           [](const W* a, const W* b) { return a->GetID() == b->GetID(); }),
               list.end());
    return {list.begin(), list.end()};
}

} // namespace

namespace {

// The start end of a trace query, or none. The node's first apparatus end comes with its vertex
// in the trace graph.
std::optional<CTraceEnd> StartEnd(CRCContainer& wires, const CPU& node, const CESurface* pSurface,
                                  int nMode, CPart* pPart, QString& sClamp, CClamp* pClamp,
                                  std::uint8_t nSide, std::optional<std::uint32_t>& nVertex)
{
    const auto firstApparatus = [&]() -> std::optional<CTraceEnd> {
        std::uint32_t nFound = CTraceGraph::kNone;
        const CCOA* pEnd = wires.FindFirstApparatusEnd(node, pSurface, 0, &nFound);
        if (pEnd)
            nVertex = nFound;
        if (!pEnd)
            return std::nullopt;
        sClamp = pEnd->GetClampName();
        return CTraceEnd(*pEnd);
    };
    const auto firstTerminal = [&]() -> std::optional<CTraceEnd> {
        const CCOT* pEnd = wires.FindFirstTerminalEnd(node, pSurface, 0);
        return pEnd ? std::optional<CTraceEnd>(CTraceEnd(*pEnd)) : std::nullopt;
    };
    switch (nMode) {
    case 1:
        return pPart ? std::optional<CTraceEnd>(CTraceEnd(CCOA(pPart, sClamp))) : firstApparatus();
    case 0:
        return pClamp ? std::optional<CTraceEnd>(CTraceEnd(CCOT(pClamp, nSide))) : firstTerminal();
    case -1:
        if (pPart)
            return CTraceEnd(CCOA(pPart, sClamp));
        if (pClamp)
            return CTraceEnd(CCOT(pClamp, nSide));
        if (auto start = firstApparatus())
            return start;
        return firstTerminal();
    default:
        return std::nullopt;
    }
}

} // namespace

bool CRCContainer::GetTracePath(const CPU& node, const CESurface* pSurface, CTracePath& path,
                                int nMode, CPart* pPart, QString& sClamp, CClamp* pClamp,
                                std::uint8_t nSide)
{
    std::optional<std::uint32_t> nVertex;
    const std::optional<CTraceEnd> start =
        StartEnd(*this, node, pSurface, nMode, pPart, sClamp, pClamp, nSide, nVertex);
    if (!start)
        return false;
    CTracePath walk;
    if (WalkTraceFrom(node, walk, *start, nVertex ? *nVertex : TraceVertexOf(*start), nullptr,
                      pSurface))
        return false;

    // The loop: from the earlier visit of the end that closed it, through the walk.
    const CTraceEnd& closing = walk.back();
    CTracePath loop;
    bool bClosed = false;
    for (std::size_t i = walk.size() - 1; i-- > 0;) {
        loop.push_back(walk[i]);
        if (walk[i] == closing) {
            bClosed = true;
            break;
        }
    }
    std::reverse(loop.begin(), loop.end());
    if (bClosed)
        loop.push_back(loop.front());

    // Dead branches the walk went down before it met the loop are cut out.
    const auto joined = [&](std::size_t a, std::size_t b) {
        return SameGroup(loop[a], loop[b]) ||
               FindConnectionBetweenTraceEnds(loop[a], loop[b]) != nullptr;
    };
    for (std::size_t i = 1; i < loop.size(); ++i) {
        if (joined(i - 1, i))
            continue;
        std::size_t j = i - 1;
        bool bErased = false;
        while (j > 0) {
            const bool bBridged = SameGroup(loop[j], loop[j + 1]);
            loop.erase(loop.begin() + std::ptrdiff_t(j));
            bErased = true;
            // loop[j] is the element that was C.
            if (bBridged || j - 1 == 0 || FindConnectionBetweenTraceEnds(loop[j - 1], loop[j]))
                break;
            --j;
        }
        if (bErased)
            i = j;
    }
    loop.pop_back();
    path.insert(path.end(), loop.begin(), loop.end());
    return true;
}

int CRCContainer::CheckTraceComplete(const CPU& node, const CESurface* pSurface, CTracePath& path,
                                     int nMode, CPart* pPart, QString& sClamp, CClamp* pClamp,
                                     std::uint8_t nSide, const CEBox* pBox, bool bUnique)
{
    std::optional<std::uint32_t> nVertex;
    const std::optional<CTraceEnd> start =
        StartEnd(*this, node, pSurface, nMode, pPart, sClamp, pClamp, nSide, nVertex);
    if (!start)
        return 1;
    if (!WalkTraceFrom(node, path, *start, nVertex ? *nVertex : TraceVertexOf(*start), nullptr,
                       pSurface))
        return -1;
    std::vector<CCOA> apparatus;
    std::vector<CCOT> terminal;
    std::vector<CClamp*> group;
    int nEnds = 0;
    if (pBox) {
        nEnds += GetPUApparatusEndsInBox(apparatus, node, *pBox, bUnique);
        nEnds += GetPUTerminalEndsInBox(terminal, node, *pBox, bUnique);
        nEnds += GetPUGroupClampsInBox(node, terminal, group, *pBox, bUnique);
    } else {
        if (bUnique) {
            // The unique step only merges ends, and a clamp in no group has no group clamps: a
            // path as long as the end lists before that step is complete, and the ends' texts
            // are not needed. One pass over the node's wires counts them.
            std::size_t nRaw = 0;
            bool bBridged = false;
            const auto terminalEnd = [&](const CCOT& end) {
                ++nRaw;
                bBridged = bBridged || (end.GetClamp() && end.GetClamp()->GetGroup() != 0);
            };
            RCIteration::Wires wires;
            UpdateLookups();
            m_byPU.CollectInListOrder(node.GetID(), kAA, kTT, wires);
            for (CRealConnectionBase* pWire : wires) {
                const bool bFrom = RCEnds::FromOnSurface(*pWire, pSurface);
                const bool bTo = RCEnds::ToOnSurface(*pWire, pSurface);
                switch (pWire->m_indexSlot.keys.nList) {
                case kAA:
                    nRaw += std::size_t(bFrom) + std::size_t(bTo);
                    break;
                case kAT:
                    nRaw += std::size_t(bFrom);
                    if (bTo)
                        terminalEnd(static_cast<const CRealConnectionAT&>(*pWire).GetEnd2());
                    break;
                default:
                    if (bFrom)
                        terminalEnd(static_cast<const CRealConnectionTT&>(*pWire).GetEnd1());
                    if (bTo)
                        terminalEnd(static_cast<const CRealConnectionTT&>(*pWire).GetEnd2());
                    break;
                }
            }
            if (!bBridged && path.size() >= nRaw)
                return 1;
        }
        nEnds += GetATApparatusEndsOfPU(apparatus, node, pSurface, bUnique);
        nEnds += GetPUTerminalEnds(terminal, node, pSurface, bUnique);
        nEnds += GetPUGroupClamps(node, terminal, group, pSurface, bUnique);
    }
    return path.size() >= std::size_t(std::max(nEnds, 0)) ? 1 : 0;
}

QString CRCContainer::FormatTracePath(const CTracePath& path, const QString& sSeparator)
{
    QStringList texts;
    for (const CTraceEnd& end : path)
        texts.append(end.GetText());
    return texts.join(sSeparator);
}

void CRCContainer::CollectConnectionsOfEnds(std::vector<CCOA> ends,
                                            std::vector<CRealConnectionBase*>& connections)
{
    for (const CCOA& end : ends)
        if (end.GetPart())
            CollectConnectionsAtApparatusClamp(*end.GetPart(), end.GetClampName(), connections);

    std::unordered_set<RCEnds::ApparatusKey, RCEnds::KeyHash> given;
    for (const CCOA& end : ends)
        given.insert(RCEnds::KeyOf(end));
    // Every wire into the clamp from an apparatus comes from one of the given ends.
    const auto onlyGiven = [&](const CClamp* pClamp) {
        std::vector<CRealConnectionAT> at;
        CopyATConnectionsAtTerminalClamp(pClamp, at);
        return std::all_of(at.begin(), at.end(), [&](const CRealConnectionAT& c) {
            return given.count(RCEnds::KeyOf(c.GetEnd1())) != 0;
        });
    };

    std::unordered_set<std::uint32_t> handled;
    // The list grows while it is read; only the wires it held are walked from, and the added ones
    // are terminal-terminal wires.
    for (std::size_t i = 0; i < connections.size(); ++i) {
        auto* pAT = dynamic_cast<CRealConnectionAT*>(connections[i]);
        const CPU* pNode = pAT ? pAT->GetPU() : nullptr;
        if (!pNode || !handled.insert(pNode->GetID()).second)
            continue;
        CTracePath walk;
        WalkTrace(*pNode, walk, CTraceEnd(pAT->GetEnd1()), nullptr, nullptr);
        std::vector<CRealConnectionBase*> gathered;
        for (const CTraceEnd& end : walk)
            if (end.GetKind() == CTraceEnd::kTerminal && end.GetTerminalEnd().GetClamp())
                CollectConnectionsAtTerminalClamp(*end.GetTerminalEnd().GetClamp(), gathered);
        for (CRealConnectionBase* pWire : SortedByID(gathered)) {
            auto* pTT = dynamic_cast<CRealConnectionTT*>(pWire);
            if (pTT && onlyGiven(pTT->GetEnd1().GetClamp()) && onlyGiven(pTT->GetEnd2().GetClamp()))
                connections.push_back(pTT);
        }
    }
    connections = SortedByID(connections);
}

void CRCContainer::GroupApparatusEndsByPart(std::vector<CSchemeApparatusEnd>& records,
                                            std::vector<CApparatusEndGroup>& groups)
{
    std::vector<CSchemeApparatusEnd> kept;
    for (CSchemeApparatusEnd& record : records) {
        if (record.nDescriptionFlag == 0) {
            kept.push_back(std::move(record));
            continue;
        }
        CPart* pPart = record.end.GetPart();
        const auto it =
            std::find_if(groups.begin(), groups.end(),
                         [pPart](const CApparatusEndGroup& g) { return g.pPart == pPart; });
        if (it == groups.end())
            groups.push_back({pPart, {record.end}});
        else
            it->ends.push_back(record.end);
    }
    records = std::move(kept);
}

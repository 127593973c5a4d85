// Node groups: nodes that reach each other through jumpers form one group with their typed
// points; a mounting surface lists the nets on it and the surfaces they continue to.

#include "main/nets/pucontainer.h"

#include "main/enclosures/esurface.h"
#include "main/lines/pcontainer.h"
#include "main/nets/surfaceconnection.h"
#include "main/project/project.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool SameSurface(const CESurface* pA, const CESurface* pB)
{
    return pA && pB && pA->GetID() == pB->GetID();
}

std::uint32_t IdOf(const CPU* pNode)
{
    return pNode ? pNode->GetID() : 0;
}

} // namespace

std::vector<CPUContainer::PUGroup> CPUContainer::CollectPUGroups()
{
    std::vector<PUGroup> groups;
    if (!m_pOwner)
        return groups;
    const CPContainer& points = m_pOwner->GetPContainer();
    const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
    // One visited set for the run: a node reached from an earlier one starts no group.
    std::unordered_set<std::uint32_t> visited;
    std::unordered_set<std::uint32_t> grouped;
    for (CPU& node : m_nodes) {
        if (grouped.contains(node.GetID()))
            continue;
        PUGroup group;
        points.CollectNodeNetworks(group, &node, visited, index);
        if (group.empty())
            continue;
        for (const CPUNetwork& record : group)
            grouped.insert(IdOf(record.m_pNode));
        groups.push_back(std::move(group));
    }
    return groups;
}

std::map<std::uint32_t, std::vector<CPUNetwork>> CPUContainer::CollectTypedPointsByPU()
{
    std::map<std::uint32_t, std::vector<CPUNetwork>> byNode;
    if (!m_pOwner)
        return byNode;
    const CPContainer& points = m_pOwner->GetPContainer();
    const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
    for (CPU& node : m_nodes) {
        std::unordered_set<std::uint32_t> visited;
        points.CollectNodeNetworks(byNode[node.GetID()], &node, visited, index);
    }
    return byNode;
}

std::vector<CSurfaceConnection> CPUContainer::CollectSurfaceConnections(std::vector<PUGroup> groups,
                                                                        const CESurface& surface)
{
    std::vector<CSurfaceConnection> result;
    for (const PUGroup& group : groups) {
        std::vector<CSurfaceConnection> work;
        std::unordered_set<std::uint32_t> seen;
        for (const CPUNetwork& record : group) {
            for (const CPUNetwork::CPUSurfaceGroup& entry : record.m_surfaceGroups) {
                if (!SameSurface(entry.pSurface, &surface))
                    continue;
                const auto known = std::find_if(result.begin(), result.end(), [&](const auto& c) {
                    return IdOf(c.pNode) == IdOf(record.m_pNode) &&
                           SameSurface(c.pSurface, entry.pSurface);
                });
                // The entry is named by list and position: appending to the work list moves it.
                std::vector<CSurfaceConnection>* pList = &result;
                std::size_t nAt = std::size_t(known - result.begin());
                if (known != result.end()) {
                    known->points.insert(known->points.end(), entry.symbolClamps.begin(),
                                         entry.symbolClamps.end());
                } else {
                    seen.insert(IdOf(record.m_pNode));
                    work.push_back({record.m_pNode, entry.pSurface, entry.symbolClamps, {}, {}});
                    pList = &work;
                    nAt = work.size() - 1;
                }
                for (const CPUNetwork::CJumperHop& hop : entry.jumperHops) {
                    if (!hop.pJumper)
                        continue;
                    (*pList)[nAt].items.push_back(hop);
                    if (hop.pNextNode && seen.insert(hop.pNextNode->GetID()).second)
                        work.push_back({hop.pNextNode, entry.pSurface, {}, {hop}, {}});
                }
            }
        }
        if (work.empty())
            continue;
        for (const CPUNetwork& record : group) {
            if (!seen.contains(IdOf(record.m_pNode)))
                continue;
            const auto last = std::find_if(work.rbegin(), work.rend(), [&](const auto& c) {
                return IdOf(c.pNode) == IdOf(record.m_pNode);
            });
            for (const CPUNetwork::CPUSurfaceGroup& entry : record.m_surfaceGroups)
                if (last != work.rend() && !SameSurface(entry.pSurface, &surface))
                    last->farEntries.push_back({entry.pSurface, entry.symbolClamps});
        }
        result.insert(result.end(), work.begin(), work.end());
    }
    // The hops between surfaces continue a net even where no point of it stands on the surface.
    for (CPU& node : m_nodes) {
        std::vector<CESurface*> others;
        node.GetLinkedSurfaces(surface, others);
        if (others.empty())
            continue;
        const auto entry = std::find_if(result.begin(), result.end(), [&node](const auto& c) {
            return IdOf(c.pNode) == node.GetID();
        });
        if (entry != result.end()) {
            for (const CESurface* pOther : others)
                if (std::none_of(
                        entry->farEntries.begin(), entry->farEntries.end(),
                        [pOther](const auto& far) { return SameSurface(far.pSurface, pOther); }))
                    entry->farEntries.push_back({pOther, {}});
            continue;
        }
        CSurfaceConnection& created = result.emplace_back();
        created.pNode = &node;
        created.pSurface = &surface;
        for (const CESurface* pOther : others)
            created.farEntries.push_back({pOther, {}});
    }
    return result;
}

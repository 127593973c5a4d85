// Multi-core cables grouped by the hop their wires take, and the nets that run a cable through a
// hop: the collections of the connection table and the trace reports.

#include "main/items/cable.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"

#include <algorithm>

void CRCContainer::GroupCablesByHopMark(CCableGroups& groups, const CRealConnectionBase& c, int n)
{
    const CCable* pCable = c.GetCable();
    if (!pCable || !pCable->HasSeveralCores() || (n != 0 && pCable->GetFreeCoreCount() < n))
        return;
    const QString sMark = c.GetTraceSurfaceMark(true);
    const std::int32_t nCableID = c.GetCableID();
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const CCableGroup& g) { return g.sMark == sMark; });
    if (group == groups.end()) {
        groups.push_back({sMark, {{nCableID, pCable->GetNumber()}}});
        return;
    }
    const bool bHeld = std::any_of(group->cables.begin(), group->cables.end(),
                                   [&](const auto& cable) { return cable.first == nCableID; });
    if (!bHeld)
        group->cables.emplace_back(nCableID, pCable->GetNumber());
}

void CRCContainer::GroupCablesByTraceSurfaceMark(CCableGroups& groups, int n)
{
    for (const CRealConnectionAA& c : m_AA)
        GroupCablesByHopMark(groups, c, n);
    for (const CRealConnectionAT& c : m_AT)
        GroupCablesByHopMark(groups, c, n);
    for (const CRealConnectionTT& c : m_TT)
        GroupCablesByHopMark(groups, c, n);
}

void CRCContainer::CollectHopOfConnection(const std::vector<const CPU*>& skipped, CNodeHops& pairs,
                                          const CRealConnectionBase& c, std::int32_t nCableID,
                                          const QString& sMark)
{
    CPU* pNode = c.GetPU();
    if (c.GetCableID() != nCableID || !pNode || !m_pProject)
        return;
    const auto sameNode = [&](const CPU* p) { return p && p->GetID() == pNode->GetID(); };
    if (std::any_of(skipped.begin(), skipped.end(), sameNode))
        return;
    const std::uint32_t nHopID = c.GetTraceSurfaceID();
    CTraceSurface* pHop =
        nHopID != 0 ? m_pProject->GetTraceSurfaceContainer().FindByID(nHopID) : nullptr;
    if (!pHop || pHop->GetName() != sMark)
        return;
    const bool bHeld = std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        return pair.first->GetID() == pNode->GetID() && pair.second->GetID() == pHop->GetID();
    });
    if (!bHeld)
        pairs.emplace_back(pNode, pHop);
}

void CRCContainer::CollectNodesOfCableOnHop(const std::vector<const CPU*>& skipped,
                                            CNodeHops& pairs, std::int32_t nCableID,
                                            const QString sHopName)
{
    for (const CRealConnectionAA& c : m_AA)
        CollectHopOfConnection(skipped, pairs, c, nCableID, sHopName);
    for (const CRealConnectionAT& c : m_AT)
        CollectHopOfConnection(skipped, pairs, c, nCableID, sHopName);
    for (const CRealConnectionTT& c : m_TT)
        CollectHopOfConnection(skipped, pairs, c, nCableID, sHopName);
}

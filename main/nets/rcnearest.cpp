// Wiring an apparatus clamp to the best candidate clamp on its surface.

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"

#include <algorithm>

using CCOA = CRealConnectionBase::CCOA;

void CRCContainer::ConnectClampToNearestCandidate(CPart& part, const QString& sClamp,
                                                  const std::vector<CCOA>& candidates)
{
    const CApparatus* pApparatus = part.GetApparatus();
    if (!pApparatus || !m_pProject)
        return;
    const auto isCandidate = [&](const CCOA& end) {
        return std::any_of(candidates.begin(), candidates.end(),
                           [&](const CCOA& c) { return c.Equals(end); });
    };
    for (const CCOA& peer : GetAAPeersOfApparatusClamp(part, sClamp))
        if (!isCandidate(peer) && peer.GetPart() && peer.GetPart()->GetApparatus())
            DeleteAABetween(*pApparatus, sClamp, *peer.GetPart()->GetApparatus(),
                            peer.GetClampName());

    const CEComponents& enclosures = m_pProject->GetEComponents();
    const CESurface* pSurface = enclosures.FindApparatusSurface(pApparatus);
    if (!pSurface || GetAAPeersOfApparatusClamp(part, sClamp).size() >= 2)
        return;
    std::vector<CCOA> reachable;
    CollectAAReachableEnds(part, sClamp, reachable);
    const CCOA here(&part, sClamp);
    const auto isIn = [](const std::vector<CCOA>& ends, const CCOA& end) {
        return std::any_of(ends.begin(), ends.end(), [&](const CCOA& e) { return e.Equals(end); });
    };

    const CCOA* pBest = nullptr;
    std::size_t nBestAA = 0;
    bool bBestHasTerminal = false;
    for (const CCOA& candidate : candidates) {
        CPart* pPart = candidate.GetPart();
        const CESurface* pThere =
            pPart ? enclosures.FindApparatusSurface(pPart->GetApparatus()) : nullptr;
        if (!pThere || pThere->GetID() != pSurface->GetID() || isIn(reachable, candidate) ||
            candidate.Equals(here))
            continue;
        // Fewer apparatus wires win; a candidate wired to a terminal is not given up for one
        // that is not.
        const std::size_t nAA = GetAAPeersOfApparatusClamp(*pPart, candidate.GetClampName()).size();
        std::vector<CRealConnectionBase*> wires;
        const std::size_t nWires = std::size_t(
            CollectConnectionsAtApparatusClamp(*pPart, candidate.GetClampName(), wires));
        const bool bHasTerminal = nAA < nWires;
        if (!pBest || (nAA < nBestAA && (bHasTerminal || !bBestHasTerminal))) {
            pBest = &candidate;
            nBestAA = nAA;
            bBestHasTerminal = bHasTerminal;
        }
    }
    if (!pBest)
        return;
    CRealConnectionAA wire(this);
    wire.SetEnds(here, *pBest);
    AddAA(wire);
}

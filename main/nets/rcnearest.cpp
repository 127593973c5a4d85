// Wiring an apparatus clamp to the best candidate clamp on its surface.

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/ugoe4container.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"

#include <algorithm>

using CCOA = CRealConnectionBase::CCOA;

namespace {

// Gives a clamp that keeps fewer than two apparatus wires one more, to the best candidate on its
// surface that it does not reach already.
void AddAAToNearestCandidate(CRCContainer& wires, const CEComponents& enclosures, CPart& part,
                             const QString& sClamp, const std::vector<CCOA>& candidates)
{
    const CESurface* pSurface = enclosures.FindApparatusSurface(part.GetApparatus());
    if (!pSurface || wires.GetAAPeersOfApparatusClamp(part, sClamp).size() >= 2)
        return;
    std::vector<CCOA> reachable;
    wires.CollectAAReachableEnds(part, sClamp, reachable);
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
        const std::size_t nAA =
            wires.GetAAPeersOfApparatusClamp(*pPart, candidate.GetClampName()).size();
        std::vector<CRealConnectionBase*> atClamp;
        const std::size_t nWires = std::size_t(
            wires.CollectConnectionsAtApparatusClamp(*pPart, candidate.GetClampName(), atClamp));
        const bool bHasTerminal = nAA < nWires;
        if (!pBest || (nAA < nBestAA && (bHasTerminal || !bBestHasTerminal))) {
            pBest = &candidate;
            nBestAA = nAA;
            bBestHasTerminal = bHasTerminal;
        }
    }
    if (!pBest)
        return;
    CRealConnectionAA wire(&wires);
    wire.SetEnds(here, *pBest);
    wires.AddAA(wire);
}

} // namespace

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

    AddAAToNearestCandidate(*this, m_pProject->GetEComponents(), part, sClamp, candidates);

    // The apparatus's connection-diagram symbols show the wires at their clamps.
    std::vector<CUGOE4*> symbols;
    m_pProject->GetUGOE4Container().GetUGOsOfApparatus(pApparatus->GetID(), symbols);
    for (CUGOE4* pSymbol : symbols)
        pSymbol->RefreshClampTexts();
}

// Exchanging clamps within a strip, the clean-up test of a clamp, and the clamp types that a
// node's functional circuit calls for.

#include "main/terminals/clampcontainer.h"

#include "main/items/appdescription.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"

namespace {

bool HasWiresAt(CRCContainer& wires, const CClamp& clamp)
{
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        if (!wires.GetATConnectionsAtClampSide(clamp, nSide).empty() ||
            !wires.GetTTConnectionsAtClampSide(clamp, nSide).empty())
            return true;
    return false;
}

bool IsFreeClamp(const CClamp& clamp)
{
    return clamp.GetKind() == 1 && !clamp.GetPU();
}

} // namespace

CClampContainer::ClampList CClampContainer::SwapClampAttributes(CTerminal* pStrip, CClamp* pA,
                                                                CClamp* pB, bool bSwapDescription)
{
    if (!pA || !pB || pA == pB)
        return pStrip ? GetClampsOfOwner(pStrip->GetID(), true) : ClampList();
    CRCContainer* pWires = Connections(nullptr);
    // A node's clamp that changes places with a free one takes its wires along.
    std::vector<std::uint32_t> atIDs;
    std::vector<std::uint32_t> ttIDs;
    const bool bRelink =
        ((IsFreeClamp(*pA) && pB->GetKind() == 0) || (IsFreeClamp(*pB) && pA->GetKind() == 0)) &&
        pWires;
    if (bRelink) {
        const CClamp& used = pA->GetKind() == 0 ? *pA : *pB;
        for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide}) {
            for (const CRealConnectionAT* pAT : pWires->GetATConnectionsAtClampSide(used, nSide))
                atIDs.push_back(pAT->GetID());
            for (const CRealConnectionTT* pTT : pWires->GetTTConnectionsAtClampSide(used, nSide))
                ttIDs.push_back(pTT->GetID());
        }
    }
    {
        const CClamp copyA(*pA);
        pA->Assign(*pB);
        pB->Assign(copyA);
    }
    if (bSwapDescription)
        pA->SwapDescription(*pB);
    // The clamps exchanged their identifiers too.
    Reindex(*pA);
    Reindex(*pB);
    if (bRelink) {
        RelinkATConnections(atIDs, pA, pB);
        RelinkTTConnections(ttIDs, pA, pB);
    }
    return pStrip ? GetClampsOfOwner(pStrip->GetID(), true) : ClampList();
}

bool CClampContainer::IsRemovableClamp(const CClamp& clamp, CRCContainer* pConnections)
{
    CRCContainer* pWires = Connections(pConnections);
    if (!pWires)
        return false;
    for (const CClamp* pOther : GetClampsOfSameGroup(clamp))
        if (HasWiresAt(*pWires, *pOther))
            return false;
    // A clamp the user made stays while it has no node; the project holds no clamp symbols of a
    // node on sheets yet, so that keeps no clamp of a node.
    if (clamp.IsUserDefined() && !clamp.GetPU())
        return false;
    return clamp.GetKind() == 0 && !HasWiresAt(*pWires, clamp);
}

CClamp* CClampContainer::MoveClamp(CClamp* /*pClamp*/, CClamp* /*pTarget*/, bool /*bJoin*/)
{
    // Not yet: moving a clamp with its wires onto another strip re-routes the node between
    // enclosures, which needs the trace-surface hops of the nets. The clamp stays.
    return nullptr;
}

bool CClampContainer::RouteTraceSurfaces(CPU* /*pNode*/, bool /*bForce*/, bool /*bAsk*/)
{
    // Not yet: routing a node through strips along its trace-surface hops needs the hops, which
    // the project does not hold yet. Nothing is routed.
    return false;
}

void CClampContainer::SetPUClampType(CPU* pNode, CCommonItemDescription* pDescription)
{
    SetDescriptionForPU(pNode, pDescription);
}

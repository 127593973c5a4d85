#include "main/items/apparatus.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"

bool CRealConnectionAA::IsSelfLoop() const
{
    const CPart* p1 = GetEnd1().GetPart();
    const CPart* p2 = GetEnd2().GetPart();
    return p1 && p2 && p1->GetApparatus() == p2->GetApparatus() &&
           GetEnd1().GetClampName() == GetEnd2().GetClampName();
}

CPU* CRealConnectionAA::ResolvePU() const
{
    const CPart* pPart = GetEnd1().GetPart();
    CPU* pNode = nullptr;
    return pPart && pPart->FindConnectedPU(GetEnd1().GetClampName(), pNode) ? pNode : nullptr;
}

CPU* CRealConnectionAT::ResolvePU() const
{
    CProject* pProject = GetProject();
    // A clamp deleted from the project no longer tells the node.
    const CClamp* pClamp = pProject && GetEnd2().GetClamp()
                               ? pProject->GetClampContainer().FindClamp(GetEnd2().GetClampID())
                               : nullptr;
    return pClamp ? pClamp->GetPU() : nullptr;
}

CPU* CRealConnectionTT::ResolvePU() const
{
    const CClamp* pClamp = GetEnd1().GetClamp();
    return pClamp && GetEnd2().GetClamp() ? pClamp->GetPU() : nullptr;
}

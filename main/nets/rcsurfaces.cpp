// Wires between mounting surfaces.

#include "main/enclosures/esurface.h"
#include "main/nets/rccontainer.h"
#include "main/terminals/clamp.h"

namespace {

bool standOn(const CRealConnectionBase& c, const CESurface* pA, const CESurface* pB)
{
    const CESurface* p1 = c.GetEnd1Surface();
    const CESurface* p2 = c.GetEnd2Surface();
    if (!pA || !pB || !p1 || !p2)
        return false;
    return (p1->GetID() == pA->GetID() && p2->GetID() == pB->GetID()) ||
           (p1->GetID() == pB->GetID() && p2->GetID() == pA->GetID());
}

// The net's AA or AT wires between the surfaces, through the index by net.
template <class T>
int collectOfNode(CRCContainer& connections, const CESurface* pA, const CESurface* pB,
                  const CPU& node, std::vector<CRealConnectionBase*>& list)
{
    std::vector<CRealConnectionBase*> wires;
    connections.CollectPUConnections(node, wires);
    int nCount = 0;
    for (CRealConnectionBase* c : wires)
        if (dynamic_cast<T*>(c) && standOn(*c, pA, pB)) {
            list.push_back(c);
            ++nCount;
        }
    return nCount;
}

template <class T>
int collectAll(std::list<T>& wires, const CESurface* pA, const CESurface* pB,
               std::vector<CRealConnectionBase*>& list)
{
    int nCount = 0;
    for (T& c : wires)
        if (standOn(c, pA, pB)) {
            list.push_back(&c);
            ++nCount;
        }
    return nCount;
}

} // namespace

int CRCContainer::CollectPUConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                                      const CPU* pNode,
                                                      std::vector<CRealConnectionBase*>& list)
{
    return CollectAAConnectionsBetweenSurfaces(pA, pB, pNode, list) +
           CollectATConnectionsBetweenSurfaces(pA, pB, pNode, list) +
           CollectTTConnectionsBetweenSurfaces(pA, pB, pNode, list);
}

int CRCContainer::CollectAAConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                                      const CPU* pNode,
                                                      std::vector<CRealConnectionBase*>& list)
{
    return pNode ? collectOfNode<CRealConnectionAA>(*this, pA, pB, *pNode, list)
                 : collectAll(m_AA, pA, pB, list);
}

int CRCContainer::CollectATConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                                      const CPU* pNode,
                                                      std::vector<CRealConnectionBase*>& list)
{
    return pNode ? collectOfNode<CRealConnectionAT>(*this, pA, pB, *pNode, list)
                 : collectAll(m_AT, pA, pB, list);
}

int CRCContainer::CollectTTConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                                      const CPU* pNode,
                                                      std::vector<CRealConnectionBase*>& list)
{
    int nCount = 0;
    for (CRealConnectionTT& c : m_TT) {
        if (pNode) {
            // A terminal wire belongs to the net of its first clamp.
            const CClamp* pClamp = c.GetEnd1().GetClamp();
            if (!pClamp || !pClamp->GetPU() || pClamp->GetPU()->GetID() != pNode->GetID())
                continue;
        }
        if (standOn(c, pA, pB)) {
            list.push_back(&c);
            ++nCount;
        }
    }
    return nCount;
}

int CRCContainer::CollectPUConnectionsOnSurface(const CESurface* pSurface, const CPU* pNode,
                                                std::vector<CRealConnectionBase*>& list)
{
    return CollectPUConnectionsBetweenSurfaces(pSurface, pSurface, pNode, list);
}

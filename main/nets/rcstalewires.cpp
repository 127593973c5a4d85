// The wires that no longer fit the schematic, found before a net's trace is rebuilt, and the
// transit wires that lead nowhere once it is.

#include "main/items/part.h"
#include "main/nets/pu.h"
#include "main/nets/rciteration.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/ugoclampcontainer.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::uint32_t nodeIDOf(const CPU* pNode)
{
    return pNode ? pNode->GetID() : 0;
}

std::uint32_t clampNodeID(const CClamp* pClamp)
{
    return pClamp ? nodeIDOf(pClamp->GetPU()) : 0;
}

// The apparatus is placed and its schematic symbol shows the net at the clamp.
bool showsNodeAt(const CRealConnectionBase::CCOA& end, std::uint32_t nNodeID)
{
    const CPart* pPart = end.GetPart();
    if (!pPart || !pPart->FindProjectRecord())
        return false;
    const QUuid clamp = pPart->GetGUIDByName(end.GetClampName());
    if (clamp.isNull())
        return false;
    std::int32_t nClamp = 0;
    CUGOE3* pSymbol = pPart->FindE3UGO(clamp, &nClamp);
    return pSymbol && nodeIDOf(pSymbol->GetClampPU(nClamp, end.GetClampName())) == nNodeID;
}

} // namespace

void CRCContainer::NoteTTClampsChanged(const CRealConnectionTT& c)
{
    m_ttSweepClamps.insert(c.GetEnd1().GetClampID());
    m_ttSweepClamps.insert(c.GetEnd2().GetClampID());
}

void CRCContainer::RemoveStaleTTWires()
{
    const auto isStale = [](const CRealConnectionTT& c) {
        const std::uint32_t nNode = nodeIDOf(c.GetPU());
        return nNode != clampNodeID(c.GetEnd1().GetClamp()) ||
               nNode != clampNodeID(c.GetEnd2().GetClamp());
    };
    UpdateLookups();
    std::vector<CRealConnectionBase*> stale;
    if (m_bSweepAllTT) {
        for (CRealConnectionTT& c : m_TT)
            if (isStale(c))
                stale.push_back(&c);
    } else {
        std::unordered_set<const CRealConnectionBase*> seen;
        for (const std::uint32_t nClampID : m_ttSweepClamps)
            ForEachTTAt(nClampID, [&](CRealConnectionTT& c) {
                if (seen.insert(&c).second && isStale(c))
                    stale.push_back(&c);
            });
    }
    m_bSweepAllTT = false;
    for (CRealConnectionBase* p : stale)
        RemoveWire(*p);
    // Removing wires notes nothing new: the sweep is clean until the next change. A fresh set,
    // because clear() would wipe every bucket of the largest sweep so far, on every call.
    std::unordered_set<std::uint32_t>().swap(m_ttSweepClamps);
}

void CRCContainer::RemoveStaleWiresOfPU(const CPU& node)
{
    const std::uint32_t nNode = node.GetID();
    std::vector<CRealConnectionBase*> stale;
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (!showsNodeAt(c.GetEnd1(), nNode) || clampNodeID(c.GetEnd2().GetClamp()) != nNode)
            stale.push_back(&c);
    });
    for (CRealConnectionBase* p : stale)
        RemoveWire(*p);

    // Wires of other nets that reach the net's clamps.
    stale.clear();
    std::unordered_set<const CRealConnectionBase*> seen;
    for (const CClamp* pClamp : m_pProject->GetClampContainer().GetClampsOfPU(&node)) {
        std::vector<CRealConnectionBase*> wires;
        CollectATConnectionsAtTerminalClamp(*pClamp, wires);
        for (CRealConnectionBase* p : wires) {
            const auto& c = static_cast<const CRealConnectionAT&>(*p);
            if (nodeIDOf(c.GetPU()) != clampNodeID(c.GetEnd2().GetClamp()) && seen.insert(p).second)
                stale.push_back(p);
        }
    }
    for (CRealConnectionBase* p : stale)
        RemoveWire(*p);

    stale.clear();
    ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
        if (!showsNodeAt(c.GetEnd1(), nNode) || !showsNodeAt(c.GetEnd2(), nNode))
            stale.push_back(&c);
    });
    for (CRealConnectionBase* p : stale)
        RemoveWire(*p);
}

void CRCContainer::RemoveDeadEndTransitWires(const CPU& node)
{
    if (!m_pProject->GetUGOClampContainer().GetUGOClampsOfPU(&node).empty())
        return;
    CClampContainer& clamps = m_pProject->GetClampContainer();
    std::vector<CClamp*> transit = clamps.GetClampsOfPU(&node, 0);
    std::erase_if(transit, [](const CClamp* p) { return p->IsUserDefined(); });
    const auto wiresAt = [this](const CClamp& clamp) {
        std::vector<CRealConnectionBase*> wires;
        CollectConnectionsAtTerminalClamp(clamp, wires);
        return wires;
    };
    for (bool bDeleted = true; bDeleted;) {
        bDeleted = false;
        for (CClamp* pClamp : transit) {
            const std::vector<CRealConnectionBase*> wires = wiresAt(*pClamp);
            if (wires.size() != 1)
                continue;
            const std::vector<CClamp*> jumpered = clamps.GetClampsOfSameGroup(*pClamp);
            if (std::any_of(jumpered.begin(), jumpered.end(),
                            [&](const CClamp* p) { return p != pClamp && !wiresAt(*p).empty(); }))
                continue;
            CRealConnectionBase* pWire = wires.front();
            if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(pWire)) {
                const CClamp* p1 = pTT->GetEnd1().GetClamp();
                const CClamp* p2 = pTT->GetEnd2().GetClamp();
                if ((p1 && p1->IsUserDefined()) || (p2 && p2->IsUserDefined()))
                    continue;
            }
            RemoveWire(*pWire);
            bDeleted = true;
        }
    }
}

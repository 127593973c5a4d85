// Removing wires by apparatus clamp and by mounting surface.

#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/nets/rccontainer.h"
#include "main/terminals/clamp.h"

#include <algorithm>
#include <unordered_set>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

bool isAt(const CCOA& end, const CApparatus& apparatus, const QString& sClamp)
{
    return end.GetPart() && end.GetPart()->GetApparatus() == &apparatus &&
           end.GetClampName() == sClamp;
}

bool isAtSide(const CCOT& end, std::uint32_t nClampID, std::uint8_t nSide)
{
    return end.GetClampID() == nClampID && end.GetSide() == nSide;
}

bool standsOn(const CRealConnectionBase::CCOBase& end, const CESurface& surface)
{
    const CESurface* pSurface = end.GetSurface();
    return pSurface && pSurface->GetID() == surface.GetID();
}

// The wires in list order, each once.
std::vector<CRealConnectionBase*> unique(const std::vector<CRealConnectionBase*>& wires)
{
    std::vector<CRealConnectionBase*> result;
    std::unordered_set<const CRealConnectionBase*> seen;
    for (CRealConnectionBase* c : wires)
        if (seen.insert(c).second)
            result.push_back(c);
    return result;
}

} // namespace

void CRCContainer::DeleteAABetween(const CApparatus& a1, const QString& sClamp1,
                                   const CApparatus& a2, const QString& sClamp2,
                                   std::vector<CRealConnectionAA>* pRemoved)
{
    std::vector<CRealConnectionBase*> wires;
    for (const CPart& part : a1.GetParts())
        CollectConnectionsAtApparatusClamp(part, sClamp1, wires);
    std::vector<CRealConnectionAA*> going;
    for (CRealConnectionBase* c : unique(wires))
        if (auto* pAA = dynamic_cast<CRealConnectionAA*>(c))
            if ((isAt(pAA->GetEnd1(), a1, sClamp1) && isAt(pAA->GetEnd2(), a2, sClamp2)) ||
                (isAt(pAA->GetEnd1(), a2, sClamp2) && isAt(pAA->GetEnd2(), a1, sClamp1)))
                going.push_back(pAA);
    for (CRealConnectionAA* pAA : going) {
        if (pRemoved)
            pRemoved->push_back(*pAA);
        RemoveWire(*pAA);
    }
}

void CRCContainer::DeleteWiresAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp)
{
    std::vector<CRealConnectionBase*> wires;
    for (const CPart& part : apparatus.GetParts())
        CollectConnectionsAtApparatusClamp(part, sClamp, wires);
    std::vector<CRealConnectionBase*> going = unique(wires);
    // AA wires go before AT wires.
    std::ranges::stable_partition(going, [](const CRealConnectionBase* c) {
        return dynamic_cast<const CRealConnectionAA*>(c);
    });
    for (const CRealConnectionBase* c : going)
        RemoveWire(*c);
}

void CRCContainer::DeleteNodeWiresOnSurface(const CESurface& surface, const CPU& node)
{
    std::vector<CRealConnectionBase*> wires;
    CollectPUConnections(node, wires);
    std::vector<CCOA> apparatusEnds;
    std::vector<CCOT> terminalEnds;
    for (const CRealConnectionBase* c : wires)
        if (const auto* pAA = dynamic_cast<const CRealConnectionAA*>(c)) {
            apparatusEnds.push_back(pAA->GetEnd1());
            apparatusEnds.push_back(pAA->GetEnd2());
        }
    for (const CRealConnectionBase* c : wires)
        if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(c)) {
            apparatusEnds.push_back(pAT->GetEnd1());
            if (std::ranges::none_of(terminalEnds,
                                     [&](const CCOT& end) { return end.Equals(pAT->GetEnd2()); }))
                terminalEnds.push_back(pAT->GetEnd2());
        }
    for (const CRealConnectionBase* c : wires)
        if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(c)) {
            terminalEnds.push_back(pTT->GetEnd1());
            terminalEnds.push_back(pTT->GetEnd2());
        }

    for (const CCOA& end : apparatusEnds) {
        if (!end.GetPart() || !standsOn(end, surface))
            continue;
        const CApparatus& apparatus = *end.GetPart()->GetApparatus();
        const QString& sClamp = end.GetClampName();
        std::vector<CRealConnectionBase*> ofNode;
        CollectPUConnections(node, ofNode);
        std::vector<const CRealConnectionBase*> going;
        for (const CRealConnectionBase* c : ofNode)
            if (const auto* pAA = dynamic_cast<const CRealConnectionAA*>(c)) {
                if (isAt(pAA->GetEnd1(), apparatus, sClamp) ||
                    isAt(pAA->GetEnd2(), apparatus, sClamp)) {
                    going.push_back(c);
                    break;
                }
            }
        for (const CRealConnectionBase* c : ofNode)
            if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(c))
                if (isAt(pAT->GetEnd1(), apparatus, sClamp))
                    going.push_back(c);
        for (const CRealConnectionBase* c : going)
            RemoveWire(*c);
    }

    for (const CCOT& end : terminalEnds) {
        if (!end.GetClamp() || !standsOn(end, surface))
            continue;
        std::vector<CRealConnectionBase*> atClamp;
        CollectConnectionsAtTerminalClamp(*end.GetClamp(), atClamp);
        std::vector<CRealConnectionBase*> going;
        for (CRealConnectionBase* c : unique(atClamp)) {
            if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(c)) {
                if (isAtSide(pAT->GetEnd2(), end.GetClampID(), end.GetSide()))
                    going.push_back(c);
            } else if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(c)) {
                if (isAtSide(pTT->GetEnd1(), end.GetClampID(), end.GetSide()) ||
                    isAtSide(pTT->GetEnd2(), end.GetClampID(), end.GetSide()))
                    going.push_back(c);
            }
        }
        std::ranges::stable_partition(going, [](const CRealConnectionBase* c) {
            return dynamic_cast<const CRealConnectionAT*>(c);
        });
        for (const CRealConnectionBase* c : going)
            RemoveWire(*c);
    }
}

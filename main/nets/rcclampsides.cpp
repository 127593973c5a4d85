#include "main/nets/rccontainer.h"
#include "main/terminals/clamp.h"

namespace {

// Ranks of the wire ends at a terminal clamp: TT end 1, TT end 2, the AT end.
constexpr int kTTFirstRank = 0;
constexpr int kTTLastRank = 1;
constexpr int kATRank = 2;

bool IsAtSide(const CRealConnectionBase::CCOT& end, const CClamp& clamp, std::uint8_t nSide)
{
    return end.GetClampID() == clamp.GetID() && end.GetSide() == nSide;
}

} // namespace

std::vector<CRealConnectionAT*> CRCContainer::GetATConnectionsAtClampSide(const CClamp& clamp,
                                                                          std::uint8_t nSide)
{
    UpdateLookups();
    std::vector<CRealConnectionBase*> wires;
    m_byTerminalClamp.CollectInListOrder(clamp.GetID(), kATRank, kATRank, wires);
    std::vector<CRealConnectionAT*> list;
    for (CRealConnectionBase* pWire : wires) {
        auto* pAT = static_cast<CRealConnectionAT*>(pWire);
        if (IsAtSide(pAT->GetEnd2(), clamp, nSide))
            list.push_back(pAT);
    }
    return list;
}

std::vector<CRealConnectionTT*> CRCContainer::GetTTConnectionsAtClampSide(const CClamp& clamp,
                                                                          std::uint8_t nSide)
{
    UpdateLookups();
    std::vector<CRealConnectionBase*> wires;
    m_byTerminalClamp.CollectInListOrder(clamp.GetID(), kTTFirstRank, kTTLastRank, wires);
    std::vector<CRealConnectionTT*> list;
    for (CRealConnectionBase* pWire : wires) {
        auto* pTT = static_cast<CRealConnectionTT*>(pWire);
        if (IsAtSide(pTT->GetEnd1(), clamp, nSide) || IsAtSide(pTT->GetEnd2(), clamp, nSide))
            list.push_back(pTT);
    }
    return list;
}

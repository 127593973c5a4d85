#pragma once

// The wires at one clamp or of one node in list order, each once, through the indexes.

#include "main/items/part.h"
#include "main/nets/rccontainer.h"

#include <QVarLengthArray>

namespace RCRanks {
// Ranks of the ends at an apparatus clamp (AA end 1, AA end 2, the AT end) and at a terminal
// clamp (TT end 1, TT end 2, the AT end).
constexpr int kPairFirst = 0;
constexpr int kPairSecond = 1;
constexpr int kAT = 2;
} // namespace RCRanks

namespace RCIteration {
// The wires at one clamp, copied out before the visit (which may change them) without a heap
// allocation for the usual few.
using Wires = QVarLengthArray<CRealConnectionBase*, 16>;
} // namespace RCIteration

template <class F>
void CRCContainer::ForEachAAAt(const CPart& part, const QString& sClamp, F f)
{
    UpdateLookups();
    RCIteration::Wires wires;
    m_byApparatusClamp.CollectInListOrder(ClampKey{part.GetApparatus(), part.GetGUID(), sClamp},
                                          RCRanks::kPairFirst, RCRanks::kPairSecond, wires);
    for (CRealConnectionBase* p : wires)
        f(static_cast<CRealConnectionAA&>(*p));
}

template <class F>
void CRCContainer::ForEachATAtApparatus(const CPart& part, const QString& sClamp, F f)
{
    UpdateLookups();
    RCIteration::Wires wires;
    m_byApparatusClamp.CollectInListOrder(ClampKey{part.GetApparatus(), part.GetGUID(), sClamp},
                                          RCRanks::kAT, RCRanks::kAT, wires);
    for (CRealConnectionBase* p : wires)
        f(static_cast<CRealConnectionAT&>(*p));
}

template <class F>
void CRCContainer::ForEachTTAt(std::uint32_t nClampID, F f)
{
    UpdateLookups();
    RCIteration::Wires wires;
    m_byTerminalClamp.CollectInListOrder(nClampID, RCRanks::kPairFirst, RCRanks::kPairSecond,
                                         wires);
    for (CRealConnectionBase* p : wires)
        f(static_cast<CRealConnectionTT&>(*p));
}

template <class F>
void CRCContainer::ForEachATAtTerminal(std::uint32_t nClampID, F f)
{
    UpdateLookups();
    RCIteration::Wires wires;
    m_byTerminalClamp.CollectInListOrder(nClampID, RCRanks::kAT, RCRanks::kAT, wires);
    for (CRealConnectionBase* p : wires)
        f(static_cast<CRealConnectionAT&>(*p));
}

template <class T, class F>
void CRCContainer::ForEachOfPU(const CPU& node, EList eList, F f)
{
    UpdateLookups();
    RCIteration::Wires wires;
    m_byPU.CollectInListOrder(node.GetID(), eList, eList, wires);
    for (CRealConnectionBase* p : wires)
        f(static_cast<T&>(*p));
}

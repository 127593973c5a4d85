// Handing a net's terminal-terminal wires from one clamp to another.

#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/terminals/clamp.h"

#include <algorithm>
#include <cstdint>
#include <vector>

int ReroutePUTTWires(CRCContainer& wires, const CPU& node, const CClamp& from, int nFromSide,
                     CClamp& to, const std::vector<CRealConnectionBase::CCOT>& kept)
{
    using CCOT = CRealConnectionBase::CCOT;
    if (from.GetID() == to.GetID())
        return 0;
    struct CMove
    {
        std::uint32_t nID;
        bool bFirst;
        CCOT near;
        CCOT far;
    };
    // Taken first: each change re-files the wire under its new clamp.
    std::vector<CMove> moves;
    for (const std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide}) {
        if (nFromSide >= 0 && nSide != std::uint8_t(nFromSide))
            continue;
        for (const CRealConnectionTT* pTT : wires.GetTTConnectionsAtClampSide(from, nSide)) {
            if (!pTT->GetPU() || pTT->GetPU()->GetID() != node.GetID() ||
                std::ranges::any_of(moves, [&](const CMove& m) { return m.nID == pTT->GetID(); }))
                continue;
            const bool bFirst =
                pTT->GetEnd1().GetClampID() == from.GetID() && pTT->GetEnd1().GetSide() == nSide;
            moves.push_back({pTT->GetID(), bFirst, bFirst ? pTT->GetEnd1() : pTT->GetEnd2(),
                             bFirst ? pTT->GetEnd2() : pTT->GetEnd1()});
        }
    }
    int nMoved = 0;
    for (const CMove& m : moves) {
        if (std::ranges::any_of(kept, [&](const CCOT& k) { return k.Equals(m.far); }))
            continue;
        const CCOT moved(&to, m.near.GetSide());
        if (m.far.GetClampID() == to.GetID() || wires.FindTTBetween(moved, m.far, nullptr, false)) {
            wires.DeleteConnection(m.nID);
            continue;
        }
        if (m.bFirst)
            wires.SetTTEnds(m.nID, &to, moved.GetSide(), m.far.GetClamp(), m.far.GetSide());
        else
            wires.SetTTEnds(m.nID, m.far.GetClamp(), m.far.GetSide(), &to, moved.GetSide());
        ++nMoved;
    }
    return nMoved;
}

// Which of several apparatus clamps of a net a clamp is wired to: a wired one with room first,
// then the least loaded, then the last free one.

#include "main/items/part.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rciteration.h"
#include "main/symbols/ugoe3.h"

#include <algorithm>
#include <limits>

namespace {

using CCOA = CRealConnectionBase::CCOA;

// The schematic symbol and clamp index of an apparatus end.
const CUGOE3* SymbolOf(const CPart& part, const QString& sClamp, std::int32_t& nClamp)
{
    nClamp = 0;
    return part.FindE3UGO(part.GetGUIDByName(sClamp), &nClamp);
}

// Apparatus ends of the symbol clamps other than the end's own, named by the last clamp name.
std::vector<CCOA> CandidateEnds(const CPUNetwork::SymbolClamps& candidates, const CPart& part,
                                const QString& sClamp)
{
    std::int32_t nOwnClamp = 0;
    const CUGOE3* pOwn = SymbolOf(part, sClamp, nOwnClamp);
    std::vector<CCOA> ends;
    for (const CPUNetwork::CSymbolClamp& c : candidates) {
        if (pOwn && c.pSymbol == pOwn && c.nClamp == nOwnClamp)
            continue;
        const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(c.pSymbol);
        CPart* pPart = pSymbol ? pSymbol->FindClampPart(c.nClamp) : nullptr;
        const QStringList names = pSymbol ? pSymbol->GetClampNames(c.nClamp) : QStringList();
        if (pPart && !names.isEmpty())
            ends.emplace_back(pPart, names.back());
    }
    return ends;
}

const CBCO* DesignationOf(const CUGOBase* pSymbol)
{
    const auto* pE3 = dynamic_cast<const CUGOE3*>(pSymbol);
    return pE3 ? &pE3->GetDesignation() : nullptr;
}

} // namespace

void CRCContainer::ConnectToBestCandidate(CPart& part, QString sClamp, std::vector<CCOA> candidates)
{
    const CCOA* pFree = nullptr;
    const CCOA* pBest = nullptr;
    std::size_t nBest = std::numeric_limits<std::int32_t>::max();
    const auto join = [&](const CCOA& to) {
        CRealConnectionAA wire(this, 0);
        wire.SetEnds(CCOA(&part, sClamp), to);
        AddAA(wire);
    };
    for (const CCOA& c : candidates) {
        if (!c.GetPart())
            continue;
        const std::size_t nWires =
            GetAAPeersOfApparatusClamp(*c.GetPart(), c.GetClampName()).size() +
            GetTerminalEndsOfApparatusClamp(*c.GetPart(), c.GetClampName()).size();
        if (nWires == 0) {
            pFree = &c;
            continue;
        }
        if (std::int64_t(nWires) < c.GetPart()->GetValueByName(c.GetClampName())) {
            join(c);
            return;
        }
        if (nWires < nBest) {
            nBest = nWires;
            pBest = &c;
        }
    }
    if (pBest)
        join(*pBest);
    else if (pFree)
        join(*pFree);
}

bool CRCContainer::ConnectToNearestSymbolClamp(CPUNetwork::SymbolClamps candidates, CPart& part,
                                               QString sClamp)
{
    if (candidates.empty())
        return false;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CPUNetwork::CSymbolClamp& a, const CPUNetwork::CSymbolClamp& b) {
                         const CBCO* pA = DesignationOf(a.pSymbol);
                         const CBCO* pB = DesignationOf(b.pSymbol);
                         if (pA && pB && !pA->IsEqual(*pB))
                             return pA->IsLess(*pB);
                         return a.nClamp < b.nClamp;
                     });
    ConnectToBestCandidate(part, sClamp, CandidateEnds(candidates, part, sClamp));
    return true;
}

bool CRCContainer::HasFreeSymbolClampCandidate(CPUNetwork::SymbolClamps candidates, CPart& part,
                                               QString sClamp)
{
    if (candidates.empty())
        return false;
    return HasFreeCandidateOnSymbol(part, sClamp, CandidateEnds(candidates, part, sClamp));
}

bool CRCContainer::HasFreeCandidateOnSymbol(CPart& part, const QString& sClamp,
                                            std::vector<CCOA> candidates)
{
    for (const CCOA& c : candidates) {
        CPart* pPart = c.GetPart();
        if (!pPart)
            continue;
        std::int32_t nClamp = 0;
        auto* pSymbol = const_cast<CUGOE3*>(SymbolOf(*pPart, c.GetClampName(), nClamp));
        const CPU* pNode = pSymbol ? pSymbol->GetClampPU(nClamp, sClamp) : nullptr;
        const std::size_t nWires = GetAAPeersOfApparatusClamp(*pPart, c.GetClampName()).size() +
                                   GetTerminalEndsOfApparatusClamp(*pPart, c.GetClampName()).size();
        if (std::int64_t(nWires) >= pPart->GetValueByName(c.GetClampName()))
            continue;
        const CCOA own(&part, sClamp);
        bool bJoined = false;
        ForEachAAAt(part, sClamp, [&](CRealConnectionAA& w) {
            const CPU* pWireNode = w.GetPU();
            const bool bOfNode =
                pNode ? pWireNode && pWireNode->GetID() == pNode->GetID() : pWireNode == nullptr;
            bJoined = bJoined || (bOfNode && ((w.GetEnd1().Equals(own) && w.GetEnd2().Equals(c)) ||
                                              (w.GetEnd1().Equals(c) && w.GetEnd2().Equals(own))));
        });
        if (!bJoined)
            return true;
    }
    return false;
}

// Room for wires at clamps, lookups between clamps and the first end of a node with room.

#include "main/nets/rcendlists.h"
#include "main/nets/rciteration.h"
#include "main/terminals/terminal.h"

using namespace RCEnds;
using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

bool OfNode(const CRealConnectionBase& c, const CPU& node)
{
    const CPU* pNode = c.GetPU();
    return pNode && pNode->GetID() == node.GetID();
}

CCOA EndOf(const CPart& part, const QString& sClamp)
{
    // The end only names the part; nothing is changed through it.
    return CCOA(const_cast<CPart*>(&part), sClamp);
}

std::int32_t StripKind(const CClamp* pClamp)
{
    const CTerminal* pStrip = pClamp ? pClamp->GetTerminal() : nullptr;
    return pStrip ? pStrip->GetKind() : 0;
}

bool HasStrip(const CClamp* pClamp)
{
    return pClamp && pClamp->GetTerminal();
}

} // namespace

bool CRCContainer::HasFreePlaces(const CPart& part, const QString& sClamp, int n)
{
    if (n <= 0)
        return true;
    const CCOA end = EndOf(part, sClamp);
    const int nUsed = int(GetATEndsAtApparatusEnd(end).size() + GetAAPeersOfEnd(end).size());
    return part.GetValueByName(sClamp) - nUsed >= n;
}

bool CRCContainer::HasFreeTerminalPlaces(const CClamp& clamp, std::uint8_t nSide, int n)
{
    if (n < 1)
        return true;
    const int nUsed = int(GetApparatusEndsAtTerminalClampSide(clamp, nSide).size() +
                          GetTTConnectionsAtTerminalClamp(clamp, nSide).size());
    return clamp.GetSideCapacity(nSide == CClamp::kInputSide) - nUsed >= n;
}

bool CRCContainer::HasFreePlacesEitherSide(const CClamp& clamp, int n)
{
    return n <= 0 || HasFreeTerminalPlaces(clamp, 0, n) || HasFreeTerminalPlaces(clamp, 1, n);
}

bool CRCContainer::HasAAConnection(const CPU& node, const CPart& part1, const QString& sClamp1,
                                   const CPart& part2, const QString& sClamp2)
{
    const CCOA a = EndOf(part1, sClamp1);
    const CCOA b = EndOf(part2, sClamp2);
    bool bFound = false;
    ForEachAAAt(part1, sClamp1, [&](CRealConnectionAA& c) {
        bFound = bFound || (OfNode(c, node) && ((c.GetEnd1().Equals(a) && c.GetEnd2().Equals(b)) ||
                                                (c.GetEnd1().Equals(b) && c.GetEnd2().Equals(a))));
    });
    return bFound;
}

bool CRCContainer::HasNodeAAAtApparatusClamp(const CPU& node, const CPart& part,
                                             const QString& sClamp)
{
    bool bFound = false;
    ForEachAAAt(part, sClamp, [&](CRealConnectionAA& c) { bFound = bFound || OfNode(c, node); });
    return bFound;
}

CRealConnectionAT* CRCContainer::FindATConnection(const CPU& node, const CPart& part,
                                                  const QString& sClamp, const CClamp& clamp)
{
    CRealConnectionAT* pFound = nullptr;
    ForEachATAtApparatus(part, sClamp, [&](CRealConnectionAT& c) {
        if (!pFound && OfNode(c, node) && c.GetEnd2().GetClampID() == clamp.GetID())
            pFound = &c;
    });
    return pFound;
}

bool CRCContainer::HasTTConnection(const CPU& node, const CClamp& clamp1, const CClamp& clamp2)
{
    bool bFound = false;
    ForEachTTAt(clamp1.GetID(), [&](CRealConnectionTT& c) {
        const std::uint32_t n1 = c.GetEnd1().GetClampID();
        const std::uint32_t n2 = c.GetEnd2().GetClampID();
        bFound = bFound || (OfNode(c, node) && ((n1 == clamp1.GetID() && n2 == clamp2.GetID()) ||
                                                (n1 == clamp2.GetID() && n2 == clamp1.GetID())));
    });
    return bFound;
}

bool CRCContainer::SetTTSides(const CPU& node, const CClamp& clamp1, std::uint8_t nSide1,
                              const CClamp& clamp2, std::uint8_t nSide2)
{
    CRealConnectionTT* pFound = nullptr;
    bool bTurned = false;
    ForEachTTAt(clamp1.GetID(), [&](CRealConnectionTT& c) {
        if (pFound || !OfNode(c, node))
            return;
        const std::uint32_t n1 = c.GetEnd1().GetClampID();
        const std::uint32_t n2 = c.GetEnd2().GetClampID();
        if (n1 == clamp1.GetID() && n2 == clamp2.GetID())
            pFound = &c;
        else if (n1 == clamp2.GetID() && n2 == clamp1.GetID()) {
            pFound = &c;
            bTurned = true;
        }
    });
    if (!pFound)
        return false;
    CClamp* p1 = pFound->GetEnd1().GetClamp();
    CClamp* p2 = pFound->GetEnd2().GetClamp();
    pFound->SetEnds({p1, bTurned ? nSide2 : nSide1}, {p2, bTurned ? nSide1 : nSide2});
    return true;
}

bool CRCContainer::HasTTConnectionAtClamp(const CPU& node, const CClamp& clamp)
{
    bool bFound = false;
    ForEachTTAt(clamp.GetID(), [&](CRealConnectionTT& c) { bFound = bFound || OfNode(c, node); });
    return bFound;
}

std::vector<CRealConnectionAT>
CRCContainer::CopyNodeATAtApparatusClamp(const CPU& node, const CPart& part, const QString& sClamp)
{
    std::vector<CRealConnectionAT> copies;
    ForEachATAtApparatus(part, sClamp, [&](CRealConnectionAT& c) {
        if (OfNode(c, node))
            copies.push_back(c);
    });
    return copies;
}

CClamp* CRCContainer::FindPartnerTerminalClamp(const CPU& node, const CPart& part,
                                               const QString& sClamp, const CClamp& clamp)
{
    CClamp* pFound = nullptr;
    if (!HasStrip(&clamp))
        return nullptr;
    ForEachATAtApparatus(part, sClamp, [&](CRealConnectionAT& c) {
        CClamp* pOther = c.GetEnd2().GetClamp();
        if (!pFound && OfNode(c, node) && HasStrip(pOther) &&
            StripKind(pOther) == StripKind(&clamp) && pOther->GetNumber() != clamp.GetNumber())
            pFound = pOther;
    });
    return pFound;
}

CClamp* CRCContainer::FindTTPeerOfKind(const CPU& node, const CClamp& clamp, std::int32_t nKind)
{
    CClamp* pFound = nullptr;
    ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
        if (pFound)
            return;
        CClamp* p1 = c.GetEnd1().GetClamp();
        CClamp* p2 = c.GetEnd2().GetClamp();
        if (c.GetEnd1().GetClampID() == clamp.GetID() && HasStrip(p2) && StripKind(p2) == nKind)
            pFound = p2;
        else if (c.GetEnd2().GetClampID() == clamp.GetID() && HasStrip(p1) &&
                 StripKind(p1) == nKind)
            pFound = p1;
    });
    return pFound;
}

const CTraceEnd* CRCContainer::FindTraceEnd(const CTracePath& path, const CTraceEnd& end)
{
    const auto it = std::find(path.begin(), path.end(), end);
    return it == path.end() ? nullptr : &*it;
}

CRealConnectionBase* CRCContainer::FindConnectionInList(std::vector<CRealConnectionBase*>&& list,
                                                        std::uint32_t nID)
{
    std::vector<CRealConnectionBase*> taken = std::move(list);
    list.clear();
    const auto it = std::find_if(taken.begin(), taken.end(),
                                 [nID](const CRealConnectionBase* p) { return p->GetID() == nID; });
    return it == taken.end() ? nullptr : *it;
}

int CRCContainer::GetATApparatusEndsOfPU(std::vector<CCOA>& list, const CPU& node,
                                         const CESurface* pSurface, bool bSort)
{
    std::vector<const CCOA*> ends;
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (FromOnSurface(c, pSurface))
            ends.push_back(&c.GetEnd1());
    });
    ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
        if (FromOnSurface(c, pSurface))
            ends.push_back(&c.GetEnd1());
        if (ToOnSurface(c, pSurface))
            ends.push_back(&c.GetEnd2());
    });
    const std::size_t nOld = list.size();
    for (const CCOA* p : ends)
        list.push_back(*p);
    if (bSort)
        MakeUnique(list);
    return int(list.size()) - int(nOld);
}

int CRCContainer::GetPUApparatusEndPointers(std::vector<const CCOA*>& list, const CPU& node,
                                            const CESurface* pSurface)
{
    const std::size_t nOld = list.size();
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (FromOnSurface(c, pSurface))
            list.push_back(&c.GetEnd1());
    });
    ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
        if (FromOnSurface(c, pSurface))
            list.push_back(&c.GetEnd1());
        if (ToOnSurface(c, pSurface))
            list.push_back(&c.GetEnd2());
    });
    MakeUnique(list);
    return int(list.size()) - int(nOld);
}

int CRCContainer::GetPUTerminalEndPointers(std::vector<const CCOT*>& list, const CPU& node,
                                           const CESurface* pSurface)
{
    const std::size_t nOld = list.size();
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (ToOnSurface(c, pSurface))
            list.push_back(&c.GetEnd2());
    });
    ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
        if (FromOnSurface(c, pSurface))
            list.push_back(&c.GetEnd1());
        if (ToOnSurface(c, pSurface))
            list.push_back(&c.GetEnd2());
    });
    MakeUnique(list);
    return int(list.size()) - int(nOld);
}

void CRCContainer::CollectAAReachableEnds(const CPart& part, const QString& sClamp,
                                          std::vector<CCOA>& list)
{
    std::unordered_set<ApparatusKey, KeyHash> seen;
    for (const CCOA& end : list)
        seen.insert(RCEnds::KeyOf(end));
    // Depth first with a stack of its own: a long chain of wires needs no deep recursion.
    struct CFrame
    {
        std::vector<CCOA> peers;
        std::size_t nNext = 0;
    };
    std::vector<CFrame> stack;
    stack.push_back({GetAAPeersOfApparatusClamp(part, sClamp), 0});
    while (!stack.empty()) {
        CFrame& top = stack.back();
        if (top.nNext == top.peers.size()) {
            stack.pop_back();
            continue;
        }
        const CCOA peer = top.peers[top.nNext++];
        if (!seen.insert(RCEnds::KeyOf(peer)).second)
            continue;
        list.push_back(peer);
        stack.push_back({peer.GetPart()
                             ? GetAAPeersOfApparatusClamp(*peer.GetPart(), peer.GetClampName())
                             : std::vector<CCOA>(),
                         0});
    }
}

std::vector<CSymbolClampRef> CRCContainer::GetSymbolClampsOfEnds(std::vector<CCOA>&& ends)
{
    const std::vector<CCOA> taken = std::move(ends);
    ends.clear();
    std::vector<CSymbolClampRef> refs;
    for (const CCOA& end : taken) {
        const CPart* pPart = end.GetPart();
        if (!pPart)
            continue;
        CSymbolClampRef ref;
        ref.guid = pPart->GetGUIDByName(end.GetClampName());
        ref.pSymbol = pPart->FindE3UGO(ref.guid, &ref.nClamp);
        if (ref.pSymbol)
            refs.push_back(ref);
    }
    return refs;
}

CTracePath CRCContainer::ApparatusTraceEnds(std::vector<CCOA>&& ends)
{
    const std::vector<CCOA> taken = std::move(ends);
    ends.clear();
    return CTracePath(taken.begin(), taken.end());
}

CTracePath CRCContainer::TerminalTraceEnds(std::vector<CCOT>&& ends)
{
    const std::vector<CCOT> taken = std::move(ends);
    ends.clear();
    return CTracePath(taken.begin(), taken.end());
}

CCOA* CRCContainer::FindFirstApparatusEnd(const CPU& node, const CESurface* pSurface, int n,
                                          std::uint32_t* pVertex)
{
    const auto room = [&](const CCOA& e) {
        return n <= 0 || (e.GetPart() && HasFreePlaces(*e.GetPart(), e.GetClampName(), n));
    };
    CCOA* pFound = nullptr;
    const auto found = [&](const CRealConnectionBase& c, const CCOA& end, std::size_t nEnd) {
        pFound = const_cast<CCOA*>(&end);
        if (pVertex)
            *pVertex = c.m_indexSlot.keys.vertex[nEnd];
    };
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (!pFound && FromOnSurface(c, pSurface) && room(c.GetEnd1()))
            found(c, c.GetEnd1(), 0);
    });
    ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
        if (pFound)
            return;
        if (FromOnSurface(c, pSurface) && room(c.GetEnd1()))
            found(c, c.GetEnd1(), 0);
        else if (ToOnSurface(c, pSurface) && room(c.GetEnd2()))
            found(c, c.GetEnd2(), 1);
    });
    return pFound;
}

CCOA* CRCContainer::FindFirstApparatusEndByPlacement(const CPU& node, const CESurface* pSurface,
                                                     int n)
{
    const auto fits = [&](const CCOA& e) {
        return OnSurface(e.GetSurface(), pSurface) &&
               (n <= 0 || (e.GetPart() && HasFreePlaces(*e.GetPart(), e.GetClampName(), n)));
    };
    CCOA* pFound = nullptr;
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (!pFound && fits(c.GetEnd1()))
            pFound = const_cast<CCOA*>(&c.GetEnd1());
    });
    ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
        if (pFound)
            return;
        if (fits(c.GetEnd1()))
            pFound = const_cast<CCOA*>(&c.GetEnd1());
        else if (fits(c.GetEnd2()))
            pFound = const_cast<CCOA*>(&c.GetEnd2());
    });
    return pFound;
}

CCOT* CRCContainer::FindFirstTerminalEnd(const CPU& node, const CESurface* pSurface, int n)
{
    const auto room = [&](const CCOT& e) {
        return n <= 0 || (e.GetClamp() && HasFreePlacesEitherSide(*e.GetClamp(), n));
    };
    CCOT* pFound = nullptr;
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (!pFound && ToOnSurface(c, pSurface) && room(c.GetEnd2()))
            pFound = const_cast<CCOT*>(&c.GetEnd2());
    });
    ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
        if (pFound)
            return;
        if (FromOnSurface(c, pSurface) && room(c.GetEnd1()))
            pFound = const_cast<CCOT*>(&c.GetEnd1());
        else if (ToOnSurface(c, pSurface) && room(c.GetEnd2()))
            pFound = const_cast<CCOT*>(&c.GetEnd2());
    });
    return pFound;
}

CCOT* CRCContainer::FindFirstTerminalEndByPlacement(const CPU& node, const CESurface* pSurface,
                                                    int n)
{
    const auto fits = [&](const CCOT& e) {
        return OnSurface(e.GetSurface(), pSurface) &&
               (n <= 0 || (e.GetClamp() && HasFreePlacesEitherSide(*e.GetClamp(), n)));
    };
    CCOT* pFound = nullptr;
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (!pFound && fits(c.GetEnd2()))
            pFound = const_cast<CCOT*>(&c.GetEnd2());
    });
    ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
        if (pFound)
            return;
        if (fits(c.GetEnd1()))
            pFound = const_cast<CCOT*>(&c.GetEnd1());
        else if (fits(c.GetEnd2()))
            pFound = const_cast<CCOT*>(&c.GetEnd2());
    });
    return pFound;
}

const CRealConnectionBase::CCOBase* CRCContainer::FindFirstFreeEnd(const CESurface* pSurface,
                                                                   const CPU& node)
{
    if (const CCOT* p = FindFirstTerminalEndByPlacement(node, pSurface, 1))
        return p;
    return FindFirstApparatusEndByPlacement(node, pSurface, 1);
}

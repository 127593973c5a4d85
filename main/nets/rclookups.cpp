// Lookups of wires by node and by end.

#include "main/enclosures/ebox.h"
#include "main/nets/rcendlists.h"
#include "main/nets/rciteration.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

using namespace RCEnds;
using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

bool AtClamp(const CCOA& end, const CPart& part, const QString& sClamp)
{
    return end.GetPart() && end.GetClampName() == sClamp && end.GetPart()->IsSame(part);
}

bool AtSide(const CCOT& end, const CClamp& clamp, std::uint8_t nSide)
{
    return end.GetClampID() == clamp.GetID() && end.GetSide() == nSide;
}

template <class E>
int Finish(std::vector<E>& list, std::size_t nOld, bool bUnique)
{
    if (bUnique)
        MakeUnique(list);
    return int(list.size()) - int(nOld);
}

template <class T>
int CopyAll(const std::vector<CRealConnectionBase*>& wires, std::vector<T>& list)
{
    for (CRealConnectionBase* p : wires)
        list.push_back(static_cast<const T&>(*p));
    return int(wires.size());
}

template <class E, class W>
CRCConnectionRecord<E> Record(W& wire, const E& farEnd)
{
    return {wire.GetID(), &wire, &farEnd, farEnd};
}

std::vector<CESurface*> SurfacesOf(const CEBox& box)
{
    std::vector<CESurface*> surfaces;
    box.GetSurfaces(surfaces);
    return surfaces;
}

} // namespace

int CRCContainer::CollectAllConnections(std::vector<CRealConnectionBase*>& list)
{
    for (auto& c : m_AA)
        list.push_back(&c);
    for (auto& c : m_AT)
        list.push_back(&c);
    for (auto& c : m_TT)
        list.push_back(&c);
    return int(m_AA.size() + m_AT.size() + m_TT.size());
}

int CRCContainer::CollectPUAAConnections(const CPU& node, std::vector<CRealConnectionBase*>& list)
{
    UpdateLookups();
    return m_byPU.CollectInListOrder(node.GetID(), kAA, kAA, list);
}

int CRCContainer::CollectPUATConnections(const CPU& node, std::vector<CRealConnectionBase*>& list)
{
    UpdateLookups();
    return m_byPU.CollectInListOrder(node.GetID(), kAT, kAT, list);
}

int CRCContainer::CollectPUTTConnections(const CPU& node, std::vector<CRealConnectionBase*>& list)
{
    UpdateLookups();
    return m_byPU.CollectInListOrder(node.GetID(), kTT, kTT, list);
}

int CRCContainer::CopyPUAAConnections(const CPU& node, std::vector<CRealConnectionAA>& list)
{
    std::vector<CRealConnectionBase*> wires;
    CollectPUAAConnections(node, wires);
    return CopyAll(wires, list);
}

int CRCContainer::CopyPUATConnections(const CPU& node, std::vector<CRealConnectionAT>& list)
{
    std::vector<CRealConnectionBase*> wires;
    CollectPUATConnections(node, wires);
    return CopyAll(wires, list);
}

int CRCContainer::CopyPUTTConnections(const CPU& node, std::vector<CRealConnectionTT>& list)
{
    std::vector<CRealConnectionBase*> wires;
    CollectPUTTConnections(node, wires);
    return CopyAll(wires, list);
}

int CRCContainer::CollectUserConnections(std::vector<CRealConnectionUser*>& list)
{
    for (auto& c : m_User)
        list.push_back(&c);
    return int(m_User.size());
}

bool CRCContainer::IsPUWired(const CPU& node)
{
    UpdateLookups();
    return m_byPU.First(node.GetID()) != nullptr;
}

bool CRCContainer::HasPlugInAAConnection(const CPU& node)
{
    bool bFound = false;
    ForEachOfPU<CRealConnectionAA>(node, kAA,
                                   [&](CRealConnectionAA& c) { bFound = bFound || c.IsPlugIn(); });
    return bFound;
}

bool CRCContainer::IsCableUsed(std::int32_t nCableID) const
{
    const auto uses = [nCableID](const CRealConnectionBase& c) {
        return c.GetCableID() == nCableID;
    };
    return std::any_of(m_AA.begin(), m_AA.end(), uses) ||
           std::any_of(m_AT.begin(), m_AT.end(), uses) ||
           std::any_of(m_TT.begin(), m_TT.end(), uses);
}

float CRCContainer::GetCableMaxLength(std::int32_t nCableID) const
{
    float fMax = 0.0f;
    const auto take = [&](const auto& list) {
        for (const CRealConnectionBase& c : list)
            if (c.GetCableID() == nCableID)
                fMax = std::max(fMax, c.GetOwnLength());
    };
    take(m_AA);
    take(m_AT);
    take(m_TT);
    return fMax;
}

int CRCContainer::GetPUTerminalEnds(std::vector<CCOT>& list, const CPU& node,
                                    const CESurface* pSurface, bool bUnique)
{
    const std::size_t nOld = list.size();
    ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
        if (ToOnSurface(c, pSurface))
            list.push_back(c.GetEnd2());
    });
    ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
        if (FromOnSurface(c, pSurface))
            list.push_back(c.GetEnd1());
        if (ToOnSurface(c, pSurface))
            list.push_back(c.GetEnd2());
    });
    return Finish(list, nOld, bUnique);
}

int CRCContainer::GetPUApparatusEndsInBox(std::vector<CCOA>& list, const CPU& node,
                                          const CEBox& box, bool bUnique)
{
    const std::size_t nOld = list.size();
    for (const CESurface* pSurface : SurfacesOf(box)) {
        // The same surface object, not only the same id.
        ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
            if (FromSurface(c) == pSurface)
                list.push_back(c.GetEnd1());
        });
        ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
            if (FromSurface(c) == pSurface)
                list.push_back(c.GetEnd1());
            if (ToSurface(c) == pSurface)
                list.push_back(c.GetEnd2());
        });
        if (bUnique)
            MakeUnique(list);
    }
    return int(list.size()) - int(nOld);
}

int CRCContainer::GetPUTerminalEndsInBox(std::vector<CCOT>& list, const CPU& node, const CEBox& box,
                                         bool bUnique)
{
    const std::size_t nOld = list.size();
    for (const CESurface* pSurface : SurfacesOf(box)) {
        ForEachOfPU<CRealConnectionAT>(node, kAT, [&](CRealConnectionAT& c) {
            if (ToSurface(c) == pSurface)
                list.push_back(c.GetEnd2());
        });
        ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
            if (FromSurface(c) == pSurface)
                list.push_back(c.GetEnd1());
            if (ToSurface(c) == pSurface)
                list.push_back(c.GetEnd2());
        });
        if (bUnique)
            MakeUnique(list);
    }
    return int(list.size()) - int(nOld);
}

namespace {

// The clamps bridged to the ends' clamps that carry the node, are not themselves an end's clamp
// and whose strip stands where asked.
template <class Where>
int GroupClamps(CProject* pProject, const CPU& node, const std::vector<CCOT>& ends,
                std::vector<CClamp*>& clamps, bool bUnique, Where where)
{
    if (!pProject)
        return 0;
    const std::size_t nOld = clamps.size();
    std::unordered_set<std::uint32_t> endClamps;
    for (const CCOT& end : ends)
        endClamps.insert(end.GetClampID());
    for (const CCOT& end : ends) {
        if (!end.GetClamp())
            continue;
        for (CClamp* pClamp : pProject->GetClampContainer().GetClampsOfSameGroup(*end.GetClamp()))
            if (pClamp->GetPU() && pClamp->GetPU()->GetID() == node.GetID() &&
                !endClamps.count(pClamp->GetID()) && where(pClamp->GetTerminalSurface()))
                clamps.push_back(pClamp);
    }
    if (bUnique) {
        const auto byID = [](const CClamp* a, const CClamp* b) { return a->GetID() < b->GetID(); };
        std::stable_sort(clamps.begin(), clamps.end(), byID);
        clamps.erase(
            std::unique(clamps.begin(), clamps.end(),
                        [](const CClamp* a, const CClamp* b) { return a->GetID() == b->GetID(); }),
            clamps.end());
    }
    return int(clamps.size()) - int(nOld);
}

} // namespace

int CRCContainer::GetPUGroupClamps(const CPU& node, const std::vector<CCOT>& ends,
                                   std::vector<CClamp*>& clamps, const CESurface* pSurface,
                                   bool bUnique)
{
    return GroupClamps(m_pProject, node, ends, clamps, bUnique,
                       [pSurface](const CESurface* p) { return !pSurface || p == pSurface; });
}

int CRCContainer::GetPUGroupClampsInBox(const CPU& node, const std::vector<CCOT>& ends,
                                        std::vector<CClamp*>& clamps, const CEBox& box,
                                        bool bUnique)
{
    const std::vector<CESurface*> surfaces = SurfacesOf(box);
    return GroupClamps(m_pProject, node, ends, clamps, bUnique, [&](const CESurface* p) {
        return p && std::find(surfaces.begin(), surfaces.end(), p) != surfaces.end();
    });
}

std::vector<CCOA> CRCContainer::GetPUAAEnds(const CPU& node)
{
    std::vector<CCOA> list;
    CDistinct<CCOA> distinct(list);
    ForEachOfPU<CRealConnectionAA>(node, kAA, [&](CRealConnectionAA& c) {
        distinct.Add(c.GetEnd1());
        distinct.Add(c.GetEnd2());
    });
    return list;
}

std::vector<CCOA> CRCContainer::GetPUATApparatusEnds(const CPU& node)
{
    std::vector<CCOA> list;
    CDistinct<CCOA> distinct(list);
    ForEachOfPU<CRealConnectionAT>(node, kAT,
                                   [&](CRealConnectionAT& c) { distinct.Add(c.GetEnd1()); });
    return list;
}

std::vector<CCOT> CRCContainer::GetPUATTerminalEnds(const CPU& node)
{
    std::vector<CCOT> list;
    CDistinct<CCOT> distinct(list);
    ForEachOfPU<CRealConnectionAT>(node, kAT,
                                   [&](CRealConnectionAT& c) { distinct.Add(c.GetEnd2()); });
    return list;
}

std::vector<CCOT> CRCContainer::GetPUTTEnds(const CPU& node)
{
    std::vector<CCOT> list;
    CDistinct<CCOT> distinct(list);
    ForEachOfPU<CRealConnectionTT>(node, kTT, [&](CRealConnectionTT& c) {
        distinct.Add(c.GetEnd1());
        distinct.Add(c.GetEnd2());
    });
    return list;
}

std::vector<CCOA> CRCContainer::GetAAPeersOfEnd(CCOA end)
{
    std::vector<CCOA> peers;
    if (!end.GetPart())
        return peers;
    ForEachAAAt(*end.GetPart(), end.GetClampName(), [&](CRealConnectionAA& c) {
        if (c.GetEnd1().Equals(end))
            peers.push_back(c.GetEnd2());
        else if (c.GetEnd2().Equals(end))
            peers.push_back(c.GetEnd1());
    });
    return peers;
}

int CRCContainer::GetAAPeersOfEndOnSurface(const CCOA& end, std::vector<CCOA>& list,
                                           const CESurface* pSurface)
{
    const std::size_t nOld = list.size();
    if (!end.GetPart())
        return 0;
    ForEachAAAt(*end.GetPart(), end.GetClampName(), [&](CRealConnectionAA& c) {
        if (!BothOnSurface(c, pSurface))
            return;
        if (c.GetEnd1().Equals(end))
            list.push_back(c.GetEnd2());
        else if (c.GetEnd2().Equals(end))
            list.push_back(c.GetEnd1());
    });
    return int(list.size() - nOld);
}

std::vector<CCOA> CRCContainer::GetPUAAPeersOfApparatusClamp(const CPU* pNode, const CPart* pPart,
                                                             const QString& sClamp)
{
    std::vector<CCOA> peers;
    if (!pPart)
        return peers;
    // The node and the part as objects, not by id.
    const auto here = [&](const CCOA& e) {
        return e.GetPart() == pPart && e.GetClampName() == sClamp;
    };
    ForEachAAAt(*pPart, sClamp, [&](CRealConnectionAA& c) {
        if (c.GetPU() != pNode)
            return;
        if (here(c.GetEnd1()))
            peers.push_back(c.GetEnd2());
        else if (here(c.GetEnd2()))
            peers.push_back(c.GetEnd1());
    });
    return peers;
}

std::vector<CCOA> CRCContainer::GetAAPeersOfApparatus(const CApparatus& apparatus) const
{
    const auto of = [&](const CCOA& e) {
        const CApparatus* p = e.GetPart()->GetApparatus();
        return p && p->GetKind() == apparatus.GetKind() && p->GetID() == apparatus.GetID();
    };
    std::vector<CCOA> peers;
    for (const CRealConnectionAA& c : m_AA) {
        if (!c.GetEnd1().GetPart() || !c.GetEnd2().GetPart())
            continue;
        if (of(c.GetEnd1()))
            peers.push_back(c.GetEnd2());
        if (of(c.GetEnd2()))
            peers.push_back(c.GetEnd1());
    }
    return peers;
}

CRCContainer::ApparatusRecords CRCContainer::GetAAConnectionsAtApparatusClamp(const CPart& part,
                                                                              const QString& sClamp)
{
    ApparatusRecords records;
    ForEachAAAt(part, sClamp, [&](CRealConnectionAA& c) {
        if (AtClamp(c.GetEnd1(), part, sClamp))
            records.push_back(Record(c, c.GetEnd2()));
        if (AtClamp(c.GetEnd2(), part, sClamp))
            records.push_back(Record(c, c.GetEnd1()));
    });
    return records;
}

std::vector<CCOT> CRCContainer::GetPUTerminalEndsOfApparatusClamp(const CPart& part,
                                                                  const QString& sClamp,
                                                                  const CPU& node)
{
    std::vector<CCOT> ends;
    ForEachATAtApparatus(part, sClamp, [&](CRealConnectionAT& c) {
        const CPU* pNode = c.GetPU();
        if (pNode && pNode->GetID() == node.GetID())
            ends.push_back(c.GetEnd2());
    });
    return ends;
}

CRCContainer::TerminalRecords CRCContainer::GetATConnectionsAtApparatusClamp(const CPart& part,
                                                                             const QString& sClamp)
{
    TerminalRecords records;
    ForEachATAtApparatus(part, sClamp,
                         [&](CRealConnectionAT& c) { records.push_back(Record(c, c.GetEnd2())); });
    return records;
}

std::vector<CCOA> CRCContainer::GetATEndsAtApparatusEnd(const CCOA& end)
{
    std::vector<CCOA> ends;
    if (end.GetPart())
        ForEachATAtApparatus(*end.GetPart(), end.GetClampName(),
                             [&](CRealConnectionAT& c) { ends.push_back(c.GetEnd1()); });
    return ends;
}

int CRCContainer::GetTerminalEndsOfEnd(const CCOA& end, std::vector<CCOT>& list,
                                       const CESurface* pSurface)
{
    const std::size_t nOld = list.size();
    if (end.GetPart())
        ForEachATAtApparatus(*end.GetPart(), end.GetClampName(), [&](CRealConnectionAT& c) {
            if (BothOnSurface(c, pSurface) && c.GetEnd1().Equals(end))
                list.push_back(c.GetEnd2());
        });
    return int(list.size() - nOld);
}

int CRCContainer::CollectATConnectionsAtTerminalClamp(const CClamp& clamp,
                                                      std::vector<CRealConnectionBase*>& list)
{
    const std::size_t nOld = list.size();
    ForEachATAtTerminal(clamp.GetID(), [&](CRealConnectionAT& c) { list.push_back(&c); });
    return int(list.size() - nOld);
}

int CRCContainer::CollectTTConnectionsAtClamp(const CClamp& clamp,
                                              std::vector<CRealConnectionBase*>& list)
{
    const std::size_t nOld = list.size();
    ForEachTTAt(clamp.GetID(), [&](CRealConnectionTT& c) { list.push_back(&c); });
    return int(list.size() - nOld);
}

int CRCContainer::CopyATConnectionsAtTerminalClamp(const CClamp* pClamp,
                                                   std::vector<CRealConnectionAT>& list)
{
    const std::size_t nOld = list.size();
    if (pClamp)
        ForEachATAtTerminal(pClamp->GetID(), [&](CRealConnectionAT& c) { list.push_back(c); });
    return int(list.size() - nOld);
}

int CRCContainer::CopyATConnectionsAtTerminalClampSide(const CClamp* pClamp, std::uint8_t nSide,
                                                       std::vector<CRealConnectionAT>& list)
{
    const std::size_t nOld = list.size();
    if (pClamp)
        ForEachATAtTerminal(pClamp->GetID(), [&](CRealConnectionAT& c) {
            if (AtSide(c.GetEnd2(), *pClamp, nSide))
                list.push_back(c);
        });
    return int(list.size() - nOld);
}

int CRCContainer::CopyATConnectionsOnStripSurface(const CClamp* pClamp,
                                                  std::vector<CRealConnectionAT>& list)
{
    const std::size_t nOld = list.size();
    if (!pClamp)
        return 0;
    const CESurface* pStripSurface = pClamp->GetTerminalSurface();
    ForEachATAtTerminal(pClamp->GetID(), [&](CRealConnectionAT& c) {
        if (pStripSurface && OnSurface(c.GetEnd1().GetSurface(), pStripSurface))
            list.push_back(c);
    });
    return int(list.size() - nOld);
}

int CRCContainer::CopyTTConnectionsAtTerminalClampSide(const CClamp* pClamp, std::uint8_t nSide,
                                                       std::vector<CRealConnectionTT>& list)
{
    const std::size_t nOld = list.size();
    if (pClamp)
        ForEachTTAt(pClamp->GetID(), [&](CRealConnectionTT& c) {
            if (AtSide(c.GetEnd1(), *pClamp, nSide) || AtSide(c.GetEnd2(), *pClamp, nSide))
                list.push_back(c);
        });
    return int(list.size() - nOld);
}

std::vector<CCOA> CRCContainer::GetApparatusEndsAtTerminalClamp(const CClamp& clamp)
{
    std::vector<CCOA> ends;
    ForEachATAtTerminal(clamp.GetID(), [&](CRealConnectionAT& c) { ends.push_back(c.GetEnd1()); });
    return ends;
}

std::vector<CCOA> CRCContainer::GetApparatusEndsAtTerminalClampSide(const CClamp& clamp,
                                                                    std::uint8_t nSide)
{
    std::vector<CCOA> ends;
    for (const auto& record : GetATConnectionsAtTerminalClampSide(clamp, nSide))
        ends.push_back(record.farEnd);
    return ends;
}

CRCContainer::ApparatusRecords
CRCContainer::GetATConnectionsAtTerminalClampSide(const CClamp& clamp, std::uint8_t nSide)
{
    ApparatusRecords records;
    ForEachATAtTerminal(clamp.GetID(), [&](CRealConnectionAT& c) {
        const CClamp* pHere = c.GetEnd2().GetClamp();
        if (AtSide(c.GetEnd2(), clamp, nSide) && pHere && pHere->GetNumber() == clamp.GetNumber())
            records.push_back(Record(c, c.GetEnd1()));
    });
    return records;
}

std::vector<CCOT> CRCContainer::GetTTConnectionsAtTerminalClamp(const CClamp& clamp,
                                                                std::uint8_t nSide)
{
    std::vector<CCOT> ends;
    for (const auto& record : GetTTConnectionsAtTerminalClampSide(clamp, nSide))
        ends.push_back(record.farEnd);
    return ends;
}

CRCContainer::TerminalRecords CRCContainer::GetTTConnectionsAtTerminalClampSide(const CClamp& clamp,
                                                                                std::uint8_t nSide)
{
    TerminalRecords records;
    ForEachTTAt(clamp.GetID(), [&](CRealConnectionTT& c) {
        if (AtSide(c.GetEnd1(), clamp, nSide))
            records.push_back(Record(c, c.GetEnd2()));
        if (AtSide(c.GetEnd2(), clamp, nSide))
            records.push_back(Record(c, c.GetEnd1()));
    });
    return records;
}

int CRCContainer::GetApparatusEndsOfTerminalEnd(const CCOT& end, std::vector<CCOA>& list,
                                                const CESurface* pSurface)
{
    const std::size_t nOld = list.size();
    ForEachATAtTerminal(end.GetClampID(), [&](CRealConnectionAT& c) {
        if (BothOnSurface(c, pSurface) && c.GetEnd2().Equals(end))
            list.push_back(c.GetEnd1());
    });
    return int(list.size() - nOld);
}

int CRCContainer::GetPUTTPeersOfTerminalEnd(const CCOT& end, const CPU& node,
                                            std::vector<CCOT>& list, const CESurface* pSurface)
{
    const std::size_t nOld = list.size();
    ForEachTTAt(end.GetClampID(), [&](CRealConnectionTT& c) {
        const CPU* pNode = c.GetPU();
        if (!pNode || pNode->GetID() != node.GetID() || !BothOnSurface(c, pSurface))
            return;
        if (c.GetEnd1().Equals(end))
            list.push_back(c.GetEnd2());
        else if (c.GetEnd2().Equals(end))
            list.push_back(c.GetEnd1());
    });
    return int(list.size() - nOld);
}

bool CRCContainer::IsGroupConnected(const CClamp& clamp)
{
    if (!m_pProject)
        return false;
    for (const CClamp* pOther : m_pProject->GetClampContainer().GetClampsOfSameGroup(clamp))
        for (const std::uint8_t nSide : {std::uint8_t(1), std::uint8_t(0)})
            if (!GetATConnectionsAtClampSide(*pOther, nSide).empty() ||
                !GetTTConnectionsAtClampSide(*pOther, nSide).empty())
                return true;
    return false;
}

CRealConnectionBase* CRCContainer::FindConnection(std::uint32_t nID)
{
    if (CRealConnectionBase* p = FindAA(nID))
        return p;
    if (CRealConnectionBase* p = FindAT(nID))
        return p;
    return FindTT(nID);
}

namespace {

// Whether (first, second) matches (a, b) under the direction rules.
template <class E>
bool Between(const E& first, const E& second, const E& a, const E& b,
             const std::uint8_t* pDirection, bool bDirected)
{
    const bool bForward = first.Equals(a) && second.Equals(b);
    const bool bBackward = first.Equals(b) && second.Equals(a);
    if (!bDirected)
        return bForward || bBackward;
    if (!pDirection || *pDirection == 0)
        return bForward;
    return *pDirection == 1 && bBackward;
}

} // namespace

CRealConnectionAA* CRCContainer::FindAABetween(const CCOA& a, const CCOA& b,
                                               const std::uint8_t* pDirection, bool bDirected)
{
    CRealConnectionAA* pFound = nullptr;
    if (a.GetPart())
        ForEachAAAt(*a.GetPart(), a.GetClampName(), [&](CRealConnectionAA& c) {
            if (!pFound && Between(c.GetEnd1(), c.GetEnd2(), a, b, pDirection, bDirected))
                pFound = &c;
        });
    return pFound;
}

CRealConnectionTT* CRCContainer::FindTTBetween(const CCOT& a, const CCOT& b,
                                               const std::uint8_t* pDirection, bool bDirected)
{
    CRealConnectionTT* pFound = nullptr;
    ForEachTTAt(a.GetClampID(), [&](CRealConnectionTT& c) {
        if (!pFound && Between(c.GetEnd1(), c.GetEnd2(), a, b, pDirection, bDirected))
            pFound = &c;
    });
    return pFound;
}

CRealConnectionAT* CRCContainer::FindATBetween(const CCOA& a, const CCOT& t,
                                               const std::uint8_t* pReversed)
{
    CRealConnectionAT* pFound = nullptr;
    ForEachATAtTerminal(t.GetClampID(), [&](CRealConnectionAT& c) {
        if (!pFound && c.GetEnd1().Equals(a) && c.GetEnd2().Equals(t) &&
            (!pReversed || c.IsReversed() == (*pReversed != 0)))
            pFound = &c;
    });
    return pFound;
}

CRealConnectionBase* CRCContainer::FindConnectionBetween(const CRealConnectionBase::CCOBase& p,
                                                         const CRealConnectionBase::CCOBase& q,
                                                         const std::uint8_t* pByte, bool bDirected)
{
    const auto* pA1 = dynamic_cast<const CCOA*>(&p);
    const auto* pA2 = dynamic_cast<const CCOA*>(&q);
    const auto* pT1 = dynamic_cast<const CCOT*>(&p);
    const auto* pT2 = dynamic_cast<const CCOT*>(&q);
    if (pA1 && pA2)
        return FindAABetween(*pA1, *pA2, pByte, bDirected);
    if (pA1 && pT2)
        return FindATBetween(*pA1, *pT2, pByte);
    if (pT1 && pA2)
        return FindATBetween(*pA2, *pT1, pByte);
    if (pT1 && pT2)
        return FindTTBetween(*pT1, *pT2, pByte, bDirected);
    return nullptr;
}

CRealConnectionBase* CRCContainer::FindConnectionBetweenTraceEnds(CTraceEnd& x, CTraceEnd& y)
{
    const bool bApparatusX = x.GetKind() == CTraceEnd::kApparatus;
    const bool bApparatusY = y.GetKind() == CTraceEnd::kApparatus;
    const bool bTerminalX = x.GetKind() == CTraceEnd::kTerminal;
    const bool bTerminalY = y.GetKind() == CTraceEnd::kTerminal;
    if (bApparatusX && bApparatusY)
        return FindAABetween(x.GetApparatusEnd(), y.GetApparatusEnd(), nullptr, false);
    if (bApparatusX && bTerminalY) {
        if (auto* p = FindATBetween(x.GetApparatusEnd(), y.GetTerminalEnd(), nullptr))
            return p;
        y.TurnSide();
        return FindATBetween(x.GetApparatusEnd(), y.GetTerminalEnd(), nullptr);
    }
    if (bTerminalX && bApparatusY) {
        if (auto* p = FindATBetween(y.GetApparatusEnd(), x.GetTerminalEnd(), nullptr))
            return p;
        x.TurnSide();
        return FindATBetween(y.GetApparatusEnd(), x.GetTerminalEnd(), nullptr);
    }
    if (bTerminalX && bTerminalY) {
        const auto find = [&] {
            return FindTTBetween(x.GetTerminalEnd(), y.GetTerminalEnd(), nullptr, false);
        };
        if (auto* p = find())
            return p;
        // Sides tried: (x', y), (x', y'), (x, y').
        for (CTraceEnd* pTurn : {&x, &y, &x}) {
            pTurn->TurnSide();
            if (auto* p = find())
                return p;
        }
    }
    return nullptr;
}

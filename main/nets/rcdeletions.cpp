// Removing wires by id, node, clamp and clamp side, and handing removed wires to the caller.

#include "main/items/apparatus.h"
#include "main/nets/rccontainer.h"
#include "main/terminals/clamp.h"

#include <algorithm>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

bool OfNode(const CRealConnectionBase& c, const CPU& node)
{
    const CPU* pNode = c.GetPU();
    return pNode && pNode->GetID() == node.GetID();
}

// Node-wide removals also take the wires that lost their node.
bool OfNodeOrNone(const CRealConnectionBase& c, const CPU& node)
{
    return !c.GetPU() || OfNode(c, node);
}

bool IsAt(const CCOA& end, const CApparatus& apparatus, const QString& sClamp)
{
    return end.GetPart() && end.GetPart()->GetApparatus() == &apparatus &&
           end.GetClampName() == sClamp;
}

bool IsAtSide(const CCOT& end, const CClamp& clamp, std::uint8_t nSide)
{
    return end.GetClampID() == clamp.GetID() && end.GetSide() == nSide;
}

bool Between(const CRealConnectionTT& c, const CClamp& clamp1, const CClamp& clamp2)
{
    const std::uint32_t n1 = c.GetEnd1().GetClampID();
    const std::uint32_t n2 = c.GetEnd2().GetClampID();
    return (n1 == clamp1.GetID() && n2 == clamp2.GetID()) ||
           (n1 == clamp2.GetID() && n2 == clamp1.GetID());
}

template <class T, class F>
std::function<bool(const CRealConnectionBase&)> As(F f)
{
    return [f](const CRealConnectionBase& c) { return f(static_cast<const T&>(c)); };
}

} // namespace

bool CRCContainer::DeleteConnection(std::uint32_t nID)
{
    return DeleteAAById(nID) || DeleteATById(nID) || DeleteTTById(nID) || DeleteUserById(nID);
}

bool CRCContainer::DeleteAAById(std::uint32_t nID)
{
    CRealConnectionAA* pFound = FindAA(nID);
    return pFound && RemoveWire(*pFound);
}

bool CRCContainer::DeleteATById(std::uint32_t nID)
{
    CRealConnectionAT* pFound = FindAT(nID);
    return pFound && RemoveWire(*pFound);
}

bool CRCContainer::DeleteTTById(std::uint32_t nID)
{
    CRealConnectionTT* pFound = FindTT(nID);
    return pFound && RemoveWire(*pFound);
}

void CRCContainer::DeleteNodeAA(const CPU& node)
{
    RemoveWhere(
        kAA, [&](const CRealConnectionBase& c) { return OfNodeOrNone(c, node); }, true, true);
}

void CRCContainer::DeleteNodeAT(const CPU& node, bool bRelease)
{
    RemoveWhere(
        kAT, [&](const CRealConnectionBase& c) { return OfNodeOrNone(c, node); }, true, bRelease);
}

void CRCContainer::DeleteNodeTT(const CPU& node, bool bRelease)
{
    RemoveWhere(
        kTT, [&](const CRealConnectionBase& c) { return OfNodeOrNone(c, node); }, true, bRelease);
}

void CRCContainer::DeleteNodeAAAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp,
                                                const CPU& node)
{
    RemoveWhere(kAA, As<CRealConnectionAA>([&](const CRealConnectionAA& c) {
                    return OfNode(c, node) && (IsAt(c.GetEnd1(), apparatus, sClamp) ||
                                               IsAt(c.GetEnd2(), apparatus, sClamp));
                }),
                false, true);
}

void CRCContainer::DeleteNodeATAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp,
                                                const CPU& node)
{
    RemoveWhere(kAT, As<CRealConnectionAT>([&](const CRealConnectionAT& c) {
                    return OfNode(c, node) && IsAt(c.GetEnd1(), apparatus, sClamp);
                }),
                false, true);
}

void CRCContainer::DeleteAllNodeATAtApparatusClamp(const CApparatus& apparatus,
                                                   const QString& sClamp, const CPU& node)
{
    RemoveWhere(kAT, As<CRealConnectionAT>([&](const CRealConnectionAT& c) {
                    return OfNode(c, node) && IsAt(c.GetEnd1(), apparatus, sClamp);
                }),
                true, true);
}

void CRCContainer::DeleteATConnections(const CApparatus& apparatus, const QString& sClamp,
                                       const CClamp& clamp, std::uint8_t nSide)
{
    RemoveWhere(kAT, As<CRealConnectionAT>([&](const CRealConnectionAT& c) {
                    return IsAt(c.GetEnd1(), apparatus, sClamp) &&
                           IsAtSide(c.GetEnd2(), clamp, nSide);
                }),
                true, true);
}

void CRCContainer::DeleteATAtClampId(std::uint32_t nClampID)
{
    RemoveWhere(kAT, As<CRealConnectionAT>([&](const CRealConnectionAT& c) {
                    return c.GetEnd2().GetClampID() == nClampID;
                }),
                false, true);
}

void CRCContainer::DeleteNodeTTBetweenClamps(const CPU& node, const CClamp& clamp1,
                                             const CClamp& clamp2)
{
    RemoveWhere(kTT, As<CRealConnectionTT>([&](const CRealConnectionTT& c) {
                    return OfNode(c, node) && Between(c, clamp1, clamp2);
                }),
                true, true);
}

void CRCContainer::DeleteTTAtClamp(const CClamp& clamp)
{
    const CPU* pNode = clamp.GetPU();
    if (!pNode)
        return;
    RemoveWhere(kTT, As<CRealConnectionTT>([&](const CRealConnectionTT& c) {
                    return OfNode(c, *pNode) && (c.GetEnd1().GetClampID() == clamp.GetID() ||
                                                 c.GetEnd2().GetClampID() == clamp.GetID());
                }),
                true, true);
}

void CRCContainer::DeleteTTBetweenClampSides(const CClamp& clamp1, std::uint8_t nSide1,
                                             const CClamp& clamp2, std::uint8_t nSide2)
{
    RemoveWhere(kTT, As<CRealConnectionTT>([&](const CRealConnectionTT& c) {
                    return (IsAtSide(c.GetEnd1(), clamp1, nSide1) &&
                            IsAtSide(c.GetEnd2(), clamp2, nSide2)) ||
                           (IsAtSide(c.GetEnd1(), clamp2, nSide2) &&
                            IsAtSide(c.GetEnd2(), clamp1, nSide1));
                }),
                true, true);
}

void CRCContainer::DeleteConnectionsAtClampSide(const CClamp& clamp, std::uint8_t nSide)
{
    RemoveWhere(kAT, As<CRealConnectionAT>([&](const CRealConnectionAT& c) {
                    return IsAtSide(c.GetEnd2(), clamp, nSide);
                }),
                true, true);
    RemoveWhere(kTT, As<CRealConnectionTT>([&](const CRealConnectionTT& c) {
                    return IsAtSide(c.GetEnd1(), clamp, nSide) ||
                           IsAtSide(c.GetEnd2(), clamp, nSide);
                }),
                true, true);
}

void CRCContainer::DeleteConnectionsAtApparatusClamp(const CApparatus& apparatus,
                                                     const QString& sClamp)
{
    RemoveWhere(kAA, As<CRealConnectionAA>([&](const CRealConnectionAA& c) {
                    return IsAt(c.GetEnd1(), apparatus, sClamp) ||
                           IsAt(c.GetEnd2(), apparatus, sClamp);
                }),
                true, true);

    // By id: a clean-up may already have taken a later one.
    std::vector<std::uint32_t> going;
    for (const CRealConnectionAT& c : m_AT)
        if (IsAt(c.GetEnd1(), apparatus, sClamp))
            going.push_back(c.GetID());
    for (std::uint32_t nID : going) {
        CRealConnectionAT* pWire = FindAT(nID);
        if (!pWire)
            continue;
        const CClamp* pTransit = pWire->GetEnd2().GetClamp();
        const CPU* pNode = pWire->GetPU();
        if (pTransit && !pTransit->IsUserDefined() && pNode)
            DropDeadTransit(*pTransit, sClamp, *pNode);
        RemoveWire(*pWire);
    }
}

void CRCContainer::DropDeadTransit(const CClamp& transit, const QString& sClamp, const CPU& node)
{
    std::vector<CRealConnectionBase*> atTransit;
    CollectATConnectionsAtTerminalClamp(transit, atTransit);
    const auto nOtherAT = std::count_if(atTransit.begin(), atTransit.end(), [&](const auto* c) {
        return static_cast<const CRealConnectionAT*>(c)->GetEnd1().GetClampName() != sClamp;
    });
    std::vector<CRealConnectionBase*> ttAtTransit;
    CollectTTConnectionsAtClamp(transit, ttAtTransit);
    if (nOtherAT + std::ptrdiff_t(ttAtTransit.size()) != 1)
        return;
    const auto firstATOfNodeAt = [&](const CClamp& clamp, auto accept) -> CRealConnectionAT* {
        std::vector<CRealConnectionBase*> list;
        CollectATConnectionsAtTerminalClamp(clamp, list);
        for (CRealConnectionBase* c : list)
            if (OfNode(*c, node) && accept(static_cast<CRealConnectionAT&>(*c)))
                return static_cast<CRealConnectionAT*>(c);
        return nullptr;
    };
    if (nOtherAT == 1) {
        if (CRealConnectionAT* pOther = firstATOfNodeAt(transit, [&](const CRealConnectionAT& c) {
                return c.GetEnd1().GetClampName() != sClamp;
            }))
            RemoveWire(*pOther);
        return;
    }
    // One onward TT wire: it goes, with the far clamp's single AT wire when that is all it has.
    std::vector<CRealConnectionTT*> onward;
    for (CRealConnectionBase* c : ttAtTransit) {
        auto* pTT = static_cast<CRealConnectionTT*>(c);
        const CClamp* p1 = pTT->GetEnd1().GetClamp();
        const CClamp* p2 = pTT->GetEnd2().GetClamp();
        const bool bFarIs1 =
            pTT->GetEnd2().GetClampID() == transit.GetID() && p1 && !p1->IsUserDefined();
        const bool bFarIs2 =
            pTT->GetEnd1().GetClampID() == transit.GetID() && p2 && !p2->IsUserDefined();
        if (OfNode(*pTT, node) && (bFarIs1 || bFarIs2))
            onward.push_back(pTT);
    }
    for (CRealConnectionTT* pTT : onward) {
        const CClamp& far = pTT->GetEnd2().GetClampID() == transit.GetID()
                                ? *pTT->GetEnd1().GetClamp()
                                : *pTT->GetEnd2().GetClamp();
        std::vector<CRealConnectionBase*> atFar;
        const int k = CollectATConnectionsAtTerminalClamp(far, atFar);
        std::vector<CRealConnectionBase*> ttAtFar;
        CollectTTConnectionsAtClamp(far, ttAtFar);
        const auto m = std::count_if(ttAtFar.begin(), ttAtFar.end(), [&](const auto* c) {
            const auto* p = static_cast<const CRealConnectionTT*>(c);
            const std::uint32_t nOther = p->GetEnd1().GetClampID() == far.GetID()
                                             ? p->GetEnd2().GetClampID()
                                             : p->GetEnd1().GetClampID();
            return nOther != transit.GetID();
        });
        if (k + m == 1 && k == 1)
            if (CRealConnectionAT* pFarAT =
                    firstATOfNodeAt(far, [](const CRealConnectionAT&) { return true; }))
                RemoveWire(*pFarAT);
        RemoveWire(*pTT);
    }
}

bool CRCContainer::ExtractATConnection(const CPU& node, const CApparatus& apparatus,
                                       const QString& sClamp, const CClamp& clamp,
                                       std::vector<CRealConnectionAT>& list, bool bRelease)
{
    const auto matches = [&](const CRealConnectionAT& c) {
        return OfNode(c, node) && c.GetEnd2().GetClampID() == clamp.GetID() &&
               IsAt(c.GetEnd1(), apparatus, sClamp);
    };
    const auto it = std::find_if(m_AT.begin(), m_AT.end(), matches);
    if (it == m_AT.end())
        return false;
    if (std::none_of(list.begin(), list.end(), matches))
        list.push_back(*it);
    RemoveWire(*it, bRelease);
    return true;
}

bool CRCContainer::ExtractTTConnection(const CPU& node, const CClamp& clamp1, const CClamp& clamp2,
                                       std::vector<CRealConnectionTT>& list, bool bRelease)
{
    const auto it = std::find_if(m_TT.begin(), m_TT.end(), [&](const CRealConnectionTT& c) {
        return OfNode(c, node) && Between(c, clamp1, clamp2);
    });
    if (it == m_TT.end())
        return false;
    const bool bHeld = std::any_of(list.begin(), list.end(), [&](const CRealConnectionTT& c) {
        return OfNode(c, node) && c.GetEnd1().GetClampID() == clamp1.GetID() &&
               c.GetEnd2().GetClampID() == clamp2.GetID();
    });
    if (!bHeld)
        list.push_back(*it);
    RemoveWire(*it, bRelease);
    return true;
}

void CRCContainer::ReleaseCableById(std::uint32_t nID, bool bRelease)
{
    CRealConnectionBase* pWire = FindAA(nID);
    if (!pWire)
        pWire = FindAT(nID);
    if (!pWire)
        pWire = FindTT(nID);
    if (pWire) {
        if (bRelease && pWire->GetCable())
            ReleaseCableCore(*pWire);
        return;
    }
    if (CRealConnectionUser* pUser = FindUser(nID)) {
        pUser->SetWireTypeGuid({});
        pUser->SetCableTypeGuid({});
        pUser->m_sWireType.clear();
        pUser->m_sCableType.clear();
    }
}

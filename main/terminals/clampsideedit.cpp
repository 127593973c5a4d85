#include "main/terminals/clampsideedit.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/terminal.h"

#include <algorithm>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

bool SameSurface(const CESurface* pA, const CESurface* pB)
{
    return pA && pB && pA->GetID() == pB->GetID();
}

bool IsNode(const CPU* pA, const CPU& b)
{
    return pA && pA->GetID() == b.GetID();
}

// The apparatus clamps the entry shows: its part with each clamp name of the symbol's clamp.
std::vector<CCOA> EndsOf(const CPUNetwork::CSymbolClamp& entry)
{
    std::vector<CCOA> ends;
    const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(entry.pSymbol);
    CPart* pPart = pSymbol ? pSymbol->FindClampPart(entry.nClamp) : nullptr;
    if (!pPart)
        return ends;
    for (const QString& sName : pSymbol->GetClampNames(entry.nClamp))
        ends.emplace_back(pPart, sName);
    return ends;
}

bool Shows(const CPUNetwork::CSymbolClamp& entry, const CCOA& end)
{
    const std::vector<CCOA> ends = EndsOf(entry);
    return end.GetPart() && std::ranges::any_of(ends, [&](const CCOA& e) {
               return e.GetPart()->IsSame(*end.GetPart()) && e.GetClampName() == end.GetClampName();
           });
}

// The hop between the two ends' surfaces, open for the net from both ends.
void RecordOpenHop(CPU& node, CESurface* pA, CESurface* pB)
{
    if (!pA || !pB || SameSurface(pA, pB))
        return;
    node.GetOrAddTraceSurface(pA, pB, QString());
    node.MarkHopEnd(*pA, *pB);
    node.MarkHopEnd(*pB, *pA);
    if (pA->GetBox() && pB->GetBox() && pA->GetBox()->GetID() != pB->GetBox()->GetID()) {
        pA->m_bExternalLink = true;
        pB->m_bExternalLink = true;
    }
}

// The node's apparatus-terminal wires at the apparatus clamp, as (id, terminal end).
std::vector<std::pair<std::uint32_t, CCOT>> NodeATAt(CRCContainer& wires, const CPU& node,
                                                     const CCOA& end)
{
    std::vector<std::pair<std::uint32_t, CCOT>> found;
    for (const auto& record :
         wires.GetATConnectionsAtApparatusClamp(*end.GetPart(), end.GetClampName()))
        if (record.pConnection && IsNode(record.pConnection->GetPU(), node))
            found.emplace_back(record.nID, record.farEnd);
    return found;
}

// Steps 3: the side takes the peer, which gives up its former ways through this strip.
void ConnectPeer(CClampContainer& clamps, CRCContainer& wires, CClamp& clamp, std::uint8_t nSide,
                 CPU& node, const CCOT& peer, const std::vector<CCOT>& listed)
{
    CClamp* pPeer = peer.GetClamp();
    if (!pPeer || pPeer == &clamp)
        return;
    CClamp* pPartner = nullptr;
    for (const std::uint8_t nPeerSide : {CClamp::kInputSide, CClamp::kOutputSide})
        for (const CCOT& far : wires.GetTTConnectionsAtTerminalClamp(*pPeer, nPeerSide))
            if (!pPartner && far.GetClamp() && far.GetClamp() != &clamp &&
                far.GetClamp()->GetTerminal() == clamp.GetTerminal() &&
                IsNode(far.GetClamp()->GetPU(), node))
                pPartner = far.GetClamp();
    if (pPartner) {
        ReroutePUTTWires(wires, node, *pPeer, -1, *pPartner);
    } else {
        std::vector<std::uint32_t> ids;
        for (const std::uint8_t nPeerSide : {CClamp::kInputSide, CClamp::kOutputSide})
            for (const CRealConnectionTT* pTT :
                 wires.GetTTConnectionsAtClampSide(*pPeer, nPeerSide))
                if (IsNode(pTT->GetPU(), node))
                    ids.push_back(pTT->GetID());
        for (const std::uint32_t nID : ids)
            wires.DeleteConnection(nID);
    }
    // What the side led on to before, apart from the ends the user keeps there, now leads on
    // from the peer.
    ReroutePUTTWires(wires, node, clamp, nSide, *pPeer, listed);

    bool bPeerSide1 = true;
    CClamp* pEnd = SecureFreeSideStrict(clamps, *pPeer, bPeerSide1, &wires);
    if (!pEnd)
        return;
    const CCOT near(&clamp, nSide);
    const CCOT far(pEnd, bPeerSide1 ? CClamp::kInputSide : CClamp::kOutputSide);
    if (!wires.FindTTBetween(near, far, nullptr, false)) {
        CRealConnectionTT c(&wires, 0);
        c.SetEnds(near, far);
        c.SetPU(&node);
        wires.AddTT(c);
    }
    RecordOpenHop(node, clamp.GetTerminalSurface(), pEnd->GetTerminalSurface());
}

// Step 5: the apparatus clamp is wired to the side; its wires to clamps of a third surface become
// one wire from the side onward, its other ways through this strip go.
void ConnectApparatusEnd(CRCContainer& wires, CClamp& clamp, std::uint8_t nSide, CPU& node,
                         const CCOA& end)
{
    const CCOT near(&clamp, nSide);
    CESurface* pOwn = clamp.GetTerminalSurface();
    const CESurface* pApparatus = end.GetSurface();
    for (const auto& [nID, far] : NodeATAt(wires, node, end)) {
        CClamp* pFar = far.GetClamp();
        if (!pFar || far.Equals(near))
            continue;
        if (pFar->GetTerminal() == clamp.GetTerminal()) {
            wires.DeleteConnection(nID);
            continue;
        }
        CESurface* pFarSurface = pFar->GetTerminalSurface();
        if (!pFarSurface || !pOwn || SameSurface(pFarSurface, pApparatus) ||
            SameSurface(pFarSurface, pOwn))
            continue;
        wires.DeleteConnection(nID);
        std::vector<CRealConnectionBase*> between;
        if (wires.CollectTTConnectionsBetweenSurfaces(pOwn, pFarSurface, &node, between) == 0) {
            CRealConnectionTT c(&wires, 0);
            c.SetEnds(near, far);
            c.SetPU(&node);
            wires.AddTT(c);
            RecordOpenHop(node, pOwn, pFarSurface);
        }
    }
    if (!wires.FindATBetween(end, near, nullptr)) {
        CRealConnectionAT c(&wires, 0);
        c.SetEnds(end, near);
        c.SetPU(&node);
        wires.AddAT(c);
    }
}

} // namespace

void ApplyClampSideConnections(CClampContainer& clamps, CClamp& clamp, bool bSide1,
                               SymbolEntries symbols, std::vector<CCOT> peers,
                               const std::vector<CCOT>& oldTerminalEnds,
                               const std::vector<CCOA>& oldApparatusEnds, CClamp* pSecond)
{
    CProject* pProject = clamps.GetProject();
    CPU* pNode = clamp.GetPU();
    // Wires belong to a net: a clamp without one takes none here.
    if (!pProject || !pNode || !clamp.GetTerminal())
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    const std::uint8_t nSide = bSide1 ? CClamp::kInputSide : CClamp::kOutputSide;
    const CCOT near(&clamp, nSide);
    std::vector<CCOT> keptPeers;

    if (pSecond && pSecond->GetPU()) {
        pSecond->GetPU()->SetNeedsRefresh(true);
        if (const CESurface* pSurface = pSecond->GetTerminalSurface())
            pSecond->GetPU()->FixSurfaceEnds(*pSurface);
    }

    for (const CCOT& old : oldTerminalEnds) {
        if (const auto it =
                std::ranges::find_if(peers, [&](const CCOT& p) { return p.Equals(old); });
            it != peers.end()) {
            keptPeers.push_back(*it);
            peers.erase(it);
            continue;
        }
        if (!old.GetClamp())
            continue;
        CESurface* pOwn = clamp.GetTerminalSurface();
        CESurface* pFar = old.GetClamp()->GetTerminalSurface();
        if (!pSecond && pOwn && pFar && !SameSurface(pOwn, pFar))
            pNode->RemoveTraceSurfaceBetween(pOwn, pFar, true, true);
        if (const CRealConnectionTT* pTT = wires.FindTTBetween(near, old, nullptr, false))
            wires.DeleteConnection(pTT->GetID());
    }

    std::vector<CCOT> listed = keptPeers;
    listed.insert(listed.end(), peers.begin(), peers.end());
    CTraceSurfaceContainer& hops = pProject->GetTraceSurfaceContainer();
    for (const CCOT& peer : peers)
        ConnectPeer(clamps, wires, clamp, nSide, *pNode, peer, listed);
    hops.Rebuild(nullptr, pNode, &wires);

    for (const CCOA& old : oldApparatusEnds) {
        const auto kept = [&](const CPUNetwork::CSymbolClamp& e) { return Shows(e, old); };
        if (std::ranges::any_of(symbols, kept)) {
            std::erase_if(symbols, kept);
            continue;
        }
        if (old.GetPart() && old.GetPart()->GetApparatus())
            wires.DeleteATConnections(*old.GetPart()->GetApparatus(), old.GetClampName(), clamp,
                                      nSide);
    }

    for (const CPUNetwork::CSymbolClamp& entry : symbols)
        for (const CCOA& end : EndsOf(entry))
            ConnectApparatusEnd(wires, clamp, nSide, *pNode, end);
    hops.Rebuild(nullptr, pNode, &wires);
}

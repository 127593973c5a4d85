#include "main/terminals/clampsurfaceroute.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/nets/tracesurface.h"
#include "main/project/project.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

bool SameSurface(const CESurface* pA, const CESurface* pB)
{
    return pA && pB && pA->GetID() == pB->GetID();
}

const CESurface* StripSurface(const CClamp* pClamp)
{
    return pClamp && pClamp->GetTerminal() ? pClamp->GetTerminal()->GetSurface() : nullptr;
}

bool IsNode(const CPU* pA, const CPU& b)
{
    return pA && pA->GetID() == b.GetID();
}

// The apparatus clamps an entry shows on the net: its part with each clamp name of the clamp.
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

bool SameApparatusEnd(const CCOA& a, const CCOA& b)
{
    return a.GetPart() && b.GetPart() &&
           a.GetPart()->GetApparatus() == b.GetPart()->GetApparatus() &&
           a.GetClampName() == b.GetClampName();
}

// The node's apparatus-terminal wires at an apparatus clamp.
std::vector<CRealConnectionAT*> NodeATAt(CRCContainer& wires, const CPU& node, const CCOA& end)
{
    std::vector<CRealConnectionBase*> list;
    wires.CollectPUConnections(node, list);
    std::vector<CRealConnectionAT*> found;
    for (CRealConnectionBase* p : list)
        if (auto* pAT = dynamic_cast<CRealConnectionAT*>(p);
            pAT && SameApparatusEnd(pAT->GetEnd1(), end))
            found.push_back(pAT);
    return found;
}

std::vector<CRealConnectionAA*> NodeAAAt(CRCContainer& wires, const CPU& node, const CCOA& end)
{
    std::vector<CRealConnectionBase*> list;
    wires.CollectPUConnections(node, list);
    std::vector<CRealConnectionAA*> found;
    for (CRealConnectionBase* p : list)
        if (auto* pAA = dynamic_cast<CRealConnectionAA*>(p);
            pAA && (SameApparatusEnd(pAA->GetEnd1(), end) || SameApparatusEnd(pAA->GetEnd2(), end)))
            found.push_back(pAA);
    return found;
}

void DeleteAll(CRCContainer& wires, const std::vector<std::uint32_t>& ids)
{
    for (const std::uint32_t nID : ids)
        wires.DeleteConnection(nID);
}

// Whether one of the node's hops keeps a wire from the surface S to the far surface: a local
// wire (far surface S or none) needs a hop within S, another one a hop between S and its surface.
bool HopKeeps(const std::vector<CTraceSurface*>& hops, const CESurface* pS, const CESurface* pFar,
              bool bLocal)
{
    return std::any_of(hops.begin(), hops.end(), [&](const CTraceSurface* pHop) {
        if (!pS || !pHop->Touches(*pS))
            return false;
        if (bLocal)
            return !pHop->IsBetween();
        return pHop->IsBetween() && pFar && pHop->Touches(*pFar);
    });
}

bool SameEntry(const CPUNetwork::CSymbolClamp& a, const CPUNetwork::CSymbolClamp& b)
{
    if (!a.pSymbol || !b.pSymbol || a.nSymbolID != b.nSymbolID)
        return false;
    const auto* pA = dynamic_cast<const CUGOOnSheet*>(a.pSymbol);
    const auto* pB = dynamic_cast<const CUGOOnSheet*>(b.pSymbol);
    return pA && pB && pA->FindClampPart(a.nClamp) == pB->FindClampPart(b.nClamp);
}

// The entries of the first list that the second does not hold.
SymbolEntries Difference(const SymbolEntries& first, const SymbolEntries& second)
{
    SymbolEntries out;
    for (const auto& e : first)
        if (std::none_of(second.begin(), second.end(),
                         [&](const auto& x) { return SameEntry(e, x); }))
            out.push_back(e);
    return out;
}

SymbolEntries Intersection(const SymbolEntries& first, const SymbolEntries& second)
{
    SymbolEntries out;
    for (const auto& e : first)
        if (std::any_of(second.begin(), second.end(),
                        [&](const auto& x) { return SameEntry(e, x); }))
            out.push_back(e);
    return out;
}

// Entries with a part none of whose clamps has an apparatus-apparatus wire.
SymbolEntries KeepWithoutAA(CRCContainer& wires, const SymbolEntries& entries)
{
    SymbolEntries out;
    for (const auto& e : entries) {
        const std::vector<CCOA> ends = EndsOf(e);
        if (!ends.empty() && std::none_of(ends.begin(), ends.end(), [&](const CCOA& end) {
                return !wires.GetAAPeersOfApparatusClamp(*end.GetPart(), end.GetClampName())
                            .empty();
            }))
            out.push_back(e);
    }
    return out;
}

// Entries with a part one of whose clamps has an apparatus-apparatus or apparatus-terminal wire.
SymbolEntries KeepConnected(CRCContainer& wires, const SymbolEntries& entries)
{
    SymbolEntries out;
    for (const auto& e : entries) {
        const std::vector<CCOA> ends = EndsOf(e);
        if (std::any_of(ends.begin(), ends.end(), [&](const CCOA& end) {
                std::vector<CRealConnectionBase*> list;
                return wires.CollectConnectionsAtApparatusClamp(*end.GetPart(), end.GetClampName(),
                                                                list) > 0;
            }))
            out.push_back(e);
    }
    return out;
}

// Drops the node's apparatus-terminal wires from the entries' clamps to clamps on the surface,
// and the entries that lost one.
SymbolEntries DropATToSurface(CRCContainer& wires, const SymbolEntries& entries, const CPU& node,
                              const CESurface& surface)
{
    SymbolEntries out;
    for (const auto& e : entries) {
        std::vector<std::uint32_t> ids;
        for (const CCOA& end : EndsOf(e))
            for (const CRealConnectionAT* pAT : NodeATAt(wires, node, end))
                if (SameSurface(StripSurface(pAT->GetEnd2().GetClamp()), &surface))
                    ids.push_back(pAT->GetID());
        DeleteAll(wires, ids);
        if (ids.empty())
            out.push_back(e);
    }
    return out;
}

// The entries' clamps lose their wires to clamps of the node or without node; their
// apparatus-apparatus wires become one chain of the peers.
void UnwireAndChain(CRCContainer& wires, const SymbolEntries& entries, CPU& node)
{
    for (const auto& e : entries)
        for (const CCOA& end : EndsOf(e)) {
            std::vector<std::uint32_t> ids;
            std::vector<CRealConnectionBase*> list;
            wires.CollectConnectionsAtApparatusClamp(*end.GetPart(), end.GetClampName(), list);
            for (const CRealConnectionBase* p : list)
                if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p)) {
                    const CClamp* pClamp = pAT->GetEnd2().GetClamp();
                    if (!pClamp || !pClamp->GetPU() || IsNode(pClamp->GetPU(), node))
                        ids.push_back(pAT->GetID());
                }
            DeleteAll(wires, ids);
            std::vector<CRealConnectionAA> copies;
            const std::vector<CCOA> peers =
                wires.GetAAPeersOfApparatusClamp(*end.GetPart(), end.GetClampName(), &copies);
            if (peers.size() < 2)
                continue;
            for (const CRealConnectionAA& c : copies)
                wires.DeleteConnection(c.GetID());
            for (std::size_t i = 1; i < peers.size(); ++i) {
                CRealConnectionAA wire(&wires);
                wire.SetEnds(peers[i - 1], peers[i]);
                wire.SetPU(copies[i].GetPU() ? copies[i].GetPU() : &node);
                wires.AddAA(wire);
            }
        }
}

std::vector<CCOA> EndsOfAll(const SymbolEntries& entries)
{
    std::vector<CCOA> ends;
    for (const auto& e : entries)
        for (const CCOA& end : EndsOf(e))
            ends.push_back(end);
    return ends;
}

// A clamp of the node with a free side on the surface, asked for or found; then led through the
// node's other strips of its circuit there.
CClamp* ClampForHop(CClampContainer& clamps, const CESurface& surface, CPU& node, bool bAsk)
{
    int nChoice = -1;
    CClamp* pClamp =
        bAsk ? FindOrCreateClampOnSurface(clamps, &surface, &node, false, nullptr, &nChoice)
             : clamps.FindClampWithFreeSide(&surface, &node);
    if (!pClamp)
        return nullptr;
    RerouteViaSameCircuitStrip(clamps, surface, node, *pClamp);
    if (nChoice == 1)
        ConnectToSameCircuitStrip(clamps, surface, node, *pClamp);
    return pClamp;
}

} // namespace

SymbolEntries EntriesOnSurface(const std::vector<CPUNetwork>& records, const CPU& node,
                               const CESurface& surface)
{
    SymbolEntries out;
    for (const CPUNetwork& record : records)
        for (const CPUNetwork::CPUSurfaceGroup& group : record.m_surfaceGroups)
            if (IsNode(group.pNode ? group.pNode : record.m_pNode, node) &&
                SameSurface(group.pSurface, &surface))
                out.insert(out.end(), group.symbolClamps.begin(), group.symbolClamps.end());
    return out;
}

bool ChooseApparatusEnd(CClampContainer& clamps, const SymbolEntries& symbols,
                        const CESurface& surface, const CPU& node, CCOA& chosen)
{
    CProject* pProject = clamps.GetProject();
    const std::vector<CCOA> candidates = EndsOfAll(symbols);
    if (!pProject || candidates.empty())
        return false;
    CRCContainer& wires = pProject->GetRCContainer();
    for (const CClamp* pClamp : clamps.GetPUClampsOnSurface(&surface, &node))
        for (const CCOA& wired : wires.GetApparatusEndsAtTerminalClamp(*pClamp))
            if (wired.GetPart() &&
                std::any_of(candidates.begin(), candidates.end(),
                            [&](const CCOA& c) { return c.GetPart()->IsSame(*wired.GetPart()); }))
                return false;
    for (const CCOA& c : candidates) {
        int nCount = 0;
        if (c.GetPart()->CanAddConnection(c.GetClampName(), nCount, wires)) {
            chosen = c;
            return true;
        }
    }
    chosen = candidates.front();
    return true;
}

CClamp* FindClampWithFreeSideElsewhere(CClampContainer& clamps, const CESurface& surface,
                                       const CPU& node, const CClamp& clamp)
{
    CClampContainer::ClampList list = clamps.GetPUClampsOnSurface(&surface, &node);
    SortClampsByNumber(list);
    for (CClamp* pClamp : list)
        if (pClamp->GetTerminal() != clamp.GetTerminal() && clamps.GetFreeSide(*pClamp) != 0)
            return pClamp;
    return nullptr;
}

void ConnectToSameCircuitStrip(CClampContainer& clamps, const CESurface& surface, CPU& node,
                               CClamp& clamp)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return;
    std::vector<CTerminal*> strips = surface.GetTerminalsByMark(node.GetFunctionalCircuit(), 0);
    std::erase(strips, clamp.GetTerminal());
    if (strips.empty())
        return;
    if (CClamp* pOther = FindClampWithFreeSideElsewhere(clamps, surface, node, clamp)) {
        ConnectClampsTT(clamps, clamp, *pOther);
        return;
    }
    CRCContainer& wires = pProject->GetRCContainer();
    CClampContainer::ClampList onFirst = clamps.GetClampsOfOwner(strips.front()->GetID(), true);
    for (CClamp* pClamp : onFirst) {
        if (!IsNode(pClamp->GetPU(), node))
            continue;
        const std::vector<CCOA> ends = wires.GetApparatusEndsAtTerminalClamp(*pClamp);
        if (ends.empty())
            continue;
        const CCOA end = ends.front();
        for (const std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
            wires.DeleteATConnections(*end.GetPart()->GetApparatus(), end.GetClampName(), *pClamp,
                                      nSide);
        CRealConnectionAT wire(&wires);
        wire.SetEnds(end, CCOT(&clamp, clamps.GetFreeSide(clamp) == 2 ? CClamp::kInputSide
                                                                      : CClamp::kOutputSide));
        wire.SetPU(&node);
        wires.AddAT(wire);
        break;
    }
    if (CClamp* pOther = FindClampWithFreeSideElsewhere(clamps, surface, node, clamp))
        ConnectClampsTT(clamps, clamp, *pOther);
}

void RerouteViaSameCircuitStrip(CClampContainer& clamps, const CESurface& surface, CPU& node,
                                CClamp& clamp)
{
    CProject* pProject = clamps.GetProject();
    std::vector<CTerminal*> strips = surface.GetTerminalsByMark(node.GetFunctionalCircuit(), 0);
    std::erase(strips, clamp.GetTerminal());
    if (!pProject || strips.empty())
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    CClamp* pPeer = nullptr;
    for (const std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        for (const CCOT& peer : wires.GetTTConnectionsAtTerminalClamp(clamp, nSide))
            if (!pPeer && peer.GetClamp() &&
                peer.GetClamp()->GetTerminal() != clamp.GetTerminal() &&
                SameSurface(StripSurface(peer.GetClamp()), &surface))
                pPeer = peer.GetClamp();
    if (!pPeer) {
        ConnectToSameCircuitStrip(clamps, surface, node, clamp);
        return;
    }
    // A peer that only passes the net on within the surface is left out.
    if (!wires.GetApparatusEndsAtTerminalClamp(*pPeer).empty())
        return;
    for (const std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
        for (const CCOT& far : wires.GetTTConnectionsAtTerminalClamp(*pPeer, nSide))
            if (!SameSurface(StripSurface(far.GetClamp()), &surface))
                return;
    ReroutePUTTWires(wires, node, *pPeer, -1, clamp);
}

CClamp* ConnectApparatusToSurfaceStrip(CClampContainer& clamps, const SymbolEntries& symbols,
                                       const CESurface& surface, CPU& node, bool bAsk)
{
    CProject* pProject = clamps.GetProject();
    CCOA end;
    if (!pProject || !ChooseApparatusEnd(clamps, symbols, surface, node, end))
        return nullptr;
    CRCContainer& wires = pProject->GetRCContainer();
    std::vector<CRealConnectionBase*> atClamp;
    wires.CollectConnectionsAtApparatusClamp(*end.GetPart(), end.GetClampName(), atClamp);
    std::vector<std::uint32_t> foreign;
    for (const CRealConnectionBase* p : atClamp)
        if (p->GetPU() && !IsNode(p->GetPU(), node))
            foreign.push_back(p->GetID());
    DeleteAll(wires, foreign);

    int nChoice = -1;
    CClamp* pClamp =
        bAsk ? FindOrCreateClampOnSurface(clamps, &surface, &node, false, nullptr, &nChoice)
             : clamps.FindClampWithFreeSide(&surface, &node);
    if (!pClamp)
        if (CTerminal* pStrip = clamps.FindStripForName(node.GetFunctionalCircuit(), &surface))
            pClamp = clamps.CreateStripClampForPU(pStrip, &node);
    if (!pClamp)
        return nullptr;
    pClamp->SetKind(0);
    CRealConnectionAT wire(&wires);
    wire.SetEnds(end, CCOT(pClamp, clamps.GetFreeSide(*pClamp) == 2 ? CClamp::kInputSide
                                                                    : CClamp::kOutputSide));
    wire.SetPU(&node);
    wires.AddAT(wire);
    // The user chose the clamp's strip for the whole node: its clamps in the other strips of
    // the surface join it. Otherwise a strip kept for the circuit takes the clamp.
    if (nChoice == 2) {
        std::vector<CClamp*> others;
        for (CClamp* pOther : clamps.GetClampsOfPUNameOnSurface(&surface, &node))
            if (pOther->GetTerminal() != pClamp->GetTerminal())
                others.push_back(pOther);
        if (!others.empty())
            pProject->GetTerminalContainer().MoveClamps(others, pClamp->GetTerminal());
    } else {
        for (const auto& [sCircuit, pStrip] : clamps.GetFCStripChoices())
            if (pStrip && sCircuit == node.GetFunctionalCircuit() &&
                pStrip != pClamp->GetTerminal()) {
                if (CClamp* pTarget = clamps.CreateStripClampForPU(pStrip, &node))
                    if (clamps.MoveClamp(pClamp, pTarget, false))
                        pClamp = pTarget;
                break;
            }
    }
    return pClamp;
}

void ShowTransitMessage(CClampContainer& clamps, const CESurface& a, const CESurface& b, CPU& node)
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Данный клеммник является транзитным и не может быть удален или\nданная "
                       "клемма не может быть удалена."),
        QStringLiteral("Сообщение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Information);
    CClamp* pA = FindOrCreateClampOnSurface(clamps, &a, &node, false, nullptr, nullptr);
    CClamp* pB = FindOrCreateClampOnSurface(clamps, &b, &node, false, nullptr, nullptr);
    if (pA && pB)
        ConnectClampsTT(clamps, *pA, *pB);
}

void RouteBetweenSurfaces(CClampContainer& clamps, const CESurface& a, const SymbolEntries& a1,
                          const SymbolEntries& a2, const CESurface& b, const SymbolEntries& b1,
                          const SymbolEntries& b2, CPU& node, bool bAsk)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    const bool bSame = SameSurface(&a, &b);
    const bool bFwd = bSame || node.IsEndConnected(&a, &b);
    if (bFwd && a2.empty() && !a1.empty())
        ConnectApparatusToSurfaceStrip(clamps, a1, a, node, bAsk);
    const bool bBack = !bSame && node.IsEndConnected(&b, &a);
    if (bBack && b2.empty() && !b1.empty())
        ConnectApparatusToSurfaceStrip(clamps, b1, b, node, bAsk);
    if (bSame || !bFwd) {
        if (bBack)
            ConnectApparatusToSurfaceStrip(clamps, a1, b, node, bAsk);
        return;
    }
    if (!bBack) {
        ConnectApparatusToSurfaceStrip(clamps, b1, a, node, bAsk);
        return;
    }
    std::vector<CRealConnectionBase*> between;
    if (wires.CollectTTConnectionsBetweenSurfaces(&a, &b, &node, between) > 0)
        return;
    CClamp* pA = ClampForHop(clamps, a, node, bAsk);
    CClamp* pB = ClampForHop(clamps, b, node, bAsk);
    if (pA && pB) {
        ConnectClampsTT(clamps, *pA, *pB);
        return;
    }
    const auto hasWireBetween = [&] {
        between.clear();
        return wires.CollectPUConnectionsBetweenSurfaces(&a, &b, &node, between) > 0;
    };
    if (!pB) {
        CClamp* pWired = nullptr;
        if (b1.empty())
            ShowTransitMessage(clamps, a, b, node);
        else if (!hasWireBetween())
            pWired = ConnectApparatusToSurfaceStrip(clamps, b1, a, node, bAsk);
        // Without any clamp the apparatus are wired straight across, when nobody is asked.
        CCOA endA;
        CCOA endB;
        if (!pA && !pWired && !bAsk && !hasWireBetween() &&
            ChooseApparatusEnd(clamps, a1, a, node, endA) &&
            ChooseApparatusEnd(clamps, b1, b, node, endB)) {
            CRealConnectionAA wire(&wires);
            wire.SetEnds(endA, endB);
            wire.SetPU(&node);
            wires.AddAA(wire);
        }
        return;
    }
    if (a1.empty())
        ShowTransitMessage(clamps, a, b, node);
    else if (!hasWireBetween())
        ConnectApparatusToSurfaceStrip(clamps, a1, b, node, bAsk);
}

void DropUnjustifiedConnections(const SymbolEntries& entries, CPU& node, const CESurface* pSurface,
                                CRCContainer& wires)
{
    CProject* pProject = wires.GetProject();
    if (!pProject)
        return;
    const CEComponents& enclosures = pProject->GetEComponents();
    for (const auto& entry : entries)
        for (const CCOA& end : EndsOf(entry)) {
            const std::vector<CTraceSurface*> hops = node.CollectHops();
            std::vector<std::uint32_t> ids;
            for (const CRealConnectionAT* pAT : NodeATAt(wires, node, end)) {
                const CESurface* pFar = StripSurface(pAT->GetEnd2().GetClamp());
                const bool bLocal = pSurface && (!pFar || SameSurface(pFar, pSurface));
                if (hops.empty() || !HopKeeps(hops, pSurface, pFar, bLocal))
                    ids.push_back(pAT->GetID());
            }
            for (const CRealConnectionAA* pAA : NodeAAAt(wires, node, end)) {
                const CCOA& peer =
                    SameApparatusEnd(pAA->GetEnd1(), end) ? pAA->GetEnd2() : pAA->GetEnd1();
                const CESurface* pFar =
                    peer.GetPart() ? enclosures.FindApparatusSurface(peer.GetPart()->GetApparatus())
                                   : nullptr;
                const bool bDiffers = !pFar || !SameSurface(pFar, pSurface);
                if (hops.empty()) {
                    if (bDiffers)
                        ids.push_back(pAA->GetID());
                    continue;
                }
                const bool bLocal = pSurface && (!pFar || SameSurface(pFar, pSurface));
                if (!pFar || (!HopKeeps(hops, pSurface, pFar, bLocal) && bDiffers))
                    ids.push_back(pAA->GetID());
            }
            DeleteAll(wires, ids);
        }
}

bool RouteTraceSurfaces(CClampContainer& clamps, CPU& node, bool bForce, bool bAsk)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return false;
    CRCContainer& wires = pProject->GetRCContainer();
    // The first list holds the node's symbols as the last forming found them, the second as
    // they stand now.
    const std::vector<CPUNetwork>& first = node.PrevClampRecords();
    const std::vector<CPUNetwork>& second = node.ClampRecords();
    const CPUNetwork* pEntry = nullptr;
    bool bOnSurface = false;
    for (const CPUNetwork& record : second) {
        if (!IsNode(record.m_pNode, node))
            continue;
        pEntry = &record;
        std::vector<CCOA> shown;
        for (const auto& c : record.m_symbolClamps)
            for (const CCOA& end : EndsOf(c))
                shown.push_back(end);
        std::vector<std::uint32_t> ids;
        std::vector<CRealConnectionBase*> list;
        wires.CollectPUConnections(node, list);
        for (const CRealConnectionBase* p : list)
            if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p))
                if (std::none_of(shown.begin(), shown.end(), [&](const CCOA& e) {
                        return SameApparatusEnd(e, pAT->GetEnd1());
                    }))
                    ids.push_back(pAT->GetID());
        DeleteAll(wires, ids);
        bOnSurface =
            bOnSurface || std::any_of(record.m_surfaceGroups.begin(), record.m_surfaceGroups.end(),
                                      [](const auto& g) { return !g.symbolClamps.empty(); });
    }
    if (!bForce && !bOnSurface)
        return false;
    if (!pEntry)
        return true;

    const auto betweenHops = [&] {
        std::vector<CTraceSurface*> hops = node.CollectHops();
        std::erase_if(hops, [](const CTraceSurface* p) {
            return !p->IsBetween() || !p->GetSurface1() || !p->GetSurface2();
        });
        return hops;
    };
    for (const CTraceSurface* pHop : betweenHops()) {
        const CESurface& a = *pHop->GetSurface1();
        const CESurface& b = *pHop->GetSurface2();
        for (const CESurface* pS : {&a, &b}) {
            DropUnjustifiedConnections(EntriesOnSurface(first, node, *pS), node, pS, wires);
            DropUnjustifiedConnections(EntriesOnSurface(second, node, *pS), node, pS, wires);
        }
        for (const CESurface* pS : {&a, &b})
            UnwireAndChain(
                wires,
                Difference(EntriesOnSurface(first, node, *pS), EntriesOnSurface(second, node, *pS)),
                node);
    }
    if (node.NeedsRefresh()) {
        const std::vector<CTraceSurface*> hops = betweenHops();
        std::vector<CRealConnectionBase*> list;
        wires.CollectPUConnections(node, list);
        std::vector<std::uint32_t> ids;
        for (const CRealConnectionBase* p : list)
            if (dynamic_cast<const CRealConnectionTT*>(p) &&
                std::any_of(hops.begin(), hops.end(), [&](const CTraceSurface* pHop) {
                    return (p->GetEnd1Surface() && pHop->Touches(*p->GetEnd1Surface())) ||
                           (p->GetEnd2Surface() && pHop->Touches(*p->GetEnd2Surface()));
                }))
                ids.push_back(p->GetID());
        DeleteAll(wires, ids);
    }
    for (const CTraceSurface* pHop : betweenHops()) {
        const CESurface& a = *pHop->GetSurface1();
        const CESurface& b = *pHop->GetSurface2();
        const SymbolEntries a1 = EntriesOnSurface(second, node, a);
        const SymbolEntries b1 = EntriesOnSurface(second, node, b);
        if (!a.GetBox() && !b.GetBox()) {
            const std::vector<CCOA> onA = EndsOfAll(a1);
            const std::vector<CCOA> onB = EndsOfAll(b1);
            const bool bWired = std::any_of(onA.begin(), onA.end(), [&](const CCOA& end) {
                std::vector<CRealConnectionBase*> list;
                wires.CollectConnectionsAtApparatusClamp(*end.GetPart(), end.GetClampName(), list);
                return std::any_of(list.begin(), list.end(), [&](const CRealConnectionBase* p) {
                    return SameSurface(p->GetEnd1Surface(), &b) ||
                           SameSurface(p->GetEnd2Surface(), &b);
                });
            });
            if (bWired || onA.empty() || onB.empty())
                continue;
            CRealConnectionAA wire(&wires);
            wire.SetEnds(onA.front(), onB.front());
            wire.SetPU(&node);
            wires.AddAA(wire);
            continue;
        }
        SymbolEntries a2 = Intersection(EntriesOnSurface(first, node, a), a1);
        SymbolEntries b2 = Intersection(EntriesOnSurface(first, node, b), b1);
        if (a.GetBox() && b.GetBox()) {
            a2 = DropATToSurface(wires, a2, node, b);
            b2 = DropATToSurface(wires, b2, node, a);
        }
        a2 = KeepConnected(wires, KeepWithoutAA(wires, a2));
        b2 = KeepConnected(wires, KeepWithoutAA(wires, b2));
        RouteBetweenSurfaces(clamps, a, a1, a2, b, b1, b2, node, bAsk);
    }
    return true;
}

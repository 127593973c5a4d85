// What was wired at a clamp that goes is wired anew: to the other clamps of its group, or inside
// each enclosure its wires touched and from one enclosure to the others.

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/terminal.h"

#include <algorithm>
#include <optional>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

const CEBox* BoxOf(const CESurface* pSurface)
{
    return pSurface ? pSurface->GetBox() : nullptr;
}

bool InBox(const CESurface* pSurface, const CEBox& box)
{
    const CEBox* pBox = BoxOf(pSurface);
    return pBox && pBox->GetID() == box.GetID();
}

void RecordHop(CPU& node, CESurface* pSurface1, CESurface* pSurface2)
{
    if (pSurface1 && pSurface2 && pSurface1->GetID() != pSurface2->GetID())
        node.GetOrAddTraceSurface(pSurface1, pSurface2, QString());
}

// The candidate with a free side and that side, else the last one on side 1.
std::pair<CClamp*, std::uint8_t> ChooseCandidate(CClampContainer& clamps,
                                                 const std::vector<CClamp*>& candidates)
{
    for (CClamp* pClamp : candidates)
        if (const int nFree = clamps.GetFreeSideStrict(*pClamp); nFree != 0)
            return {pClamp, nFree == 2 ? CClamp::kInputSide : CClamp::kOutputSide};
    return {candidates.back(), CClamp::kInputSide};
}

} // namespace

void ConnectEndsToClamps(CClampContainer& clamps, CPU& node, const std::vector<CCOA>& apparatus,
                         const std::vector<CCOT>& terminal, const std::vector<CClamp*>& candidates)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject || candidates.empty())
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    for (const CCOA& a : apparatus) {
        const auto [pClamp, nSide] = ChooseCandidate(clamps, candidates);
        CRealConnectionAT wire(&wires);
        wire.SetEnds(a, CCOT(pClamp, nSide));
        wire.SetPU(&node);
        wires.AddAT(wire);
        RecordHop(node, a.GetSurface(), pClamp->GetTerminalSurface());
    }
    for (const CCOT& t : terminal) {
        const auto [pClamp, nSide] = ChooseCandidate(clamps, candidates);
        CRealConnectionTT wire(&wires);
        wire.SetEnds(t, CCOT(pClamp, nSide));
        wire.SetPU(&node);
        wires.AddTT(wire);
        RecordHop(node, t.GetSurface(), pClamp->GetTerminalSurface());
    }
}

void ConnectEndsThroughClamp(CClampContainer& clamps, CPU& node, const CCOT* pA, const CCOT* pB,
                             const CCOA* pC, const CCOA* pD)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    const auto side = [&](CClamp* pClamp) {
        return std::uint8_t(clamps.GetFreeSideStrict(*pClamp) == 2 ? CClamp::kInputSide
                                                                   : CClamp::kOutputSide);
    };
    CRealConnectionBase* pAdded = nullptr;
    CESurface* pSurface1 = nullptr;
    CESurface* pSurface2 = nullptr;
    const auto at = [&](const CCOA& a, CClamp* pClamp) {
        if (!a.GetPart() || wires.FindATConnection(node, *a.GetPart(), a.GetClampName(), *pClamp))
            return;
        CRealConnectionAT wire(&wires);
        wire.SetEnds(a, CCOT(pClamp, side(pClamp)));
        wire.SetPU(&node);
        pAdded = wires.AddAT(wire);
        pSurface1 = a.GetSurface();
        pSurface2 = pClamp->GetTerminalSurface();
    };
    if (pA && pB) {
        if (wires.HasTTConnection(node, *pA->GetClamp(), *pB->GetClamp()))
            return;
        CRealConnectionTT wire(&wires);
        wire.SetEnds(CCOT(pA->GetClamp(), side(pA->GetClamp())),
                     CCOT(pB->GetClamp(), side(pB->GetClamp())));
        wire.SetPU(&node);
        pAdded = wires.AddTT(wire);
        pSurface1 = pA->GetSurface();
        pSurface2 = pB->GetSurface();
    } else if (pA && pD) {
        at(*pD, pA->GetClamp());
    } else if (!pA && pB && pC) {
        at(*pC, pB->GetClamp());
    } else if (!pA && !pB && pC && pD && pC->GetPart() && pD->GetPart()) {
        if (wires.HasAAConnection(node, *pD->GetPart(), pD->GetClampName(), *pC->GetPart(),
                                  pC->GetClampName()))
            return;
        CRealConnectionAA wire(&wires);
        wire.SetEnds(*pD, *pC);
        wire.SetPU(&node);
        pAdded = wires.AddAA(wire);
        pSurface1 = pD->GetSurface();
        pSurface2 = pC->GetSurface();
    }
    if (!pAdded)
        return;
    if (NodeWiresLoop(wires, node)) {
        wires.DeleteConnection(pAdded->GetID());
        return;
    }
    RecordHop(node, pSurface1, pSurface2);
}

bool FindTerminalEndInBox(CClampContainer& clamps, const CEBox& box, CPU& node, const CCOT& end,
                          const std::vector<CCOT>& list, CCOT& found)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return false;
    for (const CCOT& t : pProject->GetRCContainer().GetPUATTerminalEnds(node))
        if (InBox(t.GetSurface(), box)) {
            found = t;
            return true;
        }
    for (const CCOT& t : list)
        if (InBox(t.GetSurface(), box) && !t.Equals(end)) {
            found = t;
            return true;
        }
    return false;
}

bool FindApparatusEndInBox(CClampContainer& clamps, const CEBox& box, CPU& node, const CCOA& end,
                           const std::vector<CCOA>& list, CCOA& found)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return false;
    for (const CCOA& a : pProject->GetRCContainer().GetPUATApparatusEnds(node))
        if (InBox(a.GetSurface(), box)) {
            found = a;
            return true;
        }
    for (const CCOA& a : list)
        if (InBox(a.GetSurface(), box) && !a.Equals(end)) {
            found = a;
            return true;
        }
    return false;
}

void RerouteClampAcrossBoxes(CClampContainer& clamps, CClamp& clamp, CRCContainer* pConnections)
{
    CProject* pProject = clamps.GetProject();
    CPU* pNode = clamp.GetPU();
    if (!pProject || !pNode)
        return;
    CRCContainer& wires = pConnections ? *pConnections : pProject->GetRCContainer();
    CPU& node = *pNode;

    // What is wired at the clamp, side 1 then side 0.
    std::vector<CCOA> apparatus;
    std::vector<CCOT> terminal;
    std::size_t nTT = 0;
    for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide}) {
        for (const CCOA& a : wires.GetApparatusEndsAtTerminalClampSide(clamp, nSide))
            apparatus.push_back(a);
        for (const CCOT& t : wires.GetTTConnectionsAtTerminalClamp(clamp, nSide)) {
            terminal.push_back(t);
            ++nTT;
        }
    }
    // The node's ends everywhere else.
    const std::uint32_t nClampID = clamp.GetID();
    const auto gather = [&](std::vector<CCOA>& allA, std::vector<CCOT>& allT) {
        allA.clear();
        allT.clear();
        for (const CCOA& a : wires.GetPUATApparatusEnds(node))
            allA.push_back(a);
        for (const std::vector<CCOT>& ends :
             {wires.GetPUATTerminalEnds(node), wires.GetPUTTEnds(node)})
            for (const CCOT& t : ends)
                if (t.GetClampID() != nClampID &&
                    std::none_of(allT.begin(), allT.end(),
                                 [&](const CCOT& u) { return u.Equals(t); }))
                    allT.push_back(t);
    };
    std::vector<CCOA> allA;
    std::vector<CCOT> allT;
    gather(allA, allT);
    const std::size_t nGathered = allA.size() + allT.size();

    std::vector<CClamp*> group = clamps.GetClampsOfSameGroup(clamp);
    std::erase(group, &clamp);
    const CEBox* pOwnBox = BoxOf(clamp.GetTerminalSurface());
    // Its terminal-terminal wires go with it; their far ends are wired anew below.
    wires.DeleteTTAtClamp(clamp);
    clamps.ReleaseClamp(&clamp, &wires, false, true);

    if (!group.empty()) {
        ConnectEndsToClamps(clamps, node, apparatus, terminal, group);
        return;
    }
    std::vector<const CEBox*> boxes;
    for (const CCOA& a : apparatus)
        boxes.push_back(BoxOf(a.GetSurface()));
    for (const CCOT& t : terminal)
        boxes.push_back(BoxOf(t.GetSurface()));
    boxes.push_back(pOwnBox);
    std::erase(boxes, nullptr);
    std::sort(boxes.begin(), boxes.end(),
              [](const CEBox* p, const CEBox* q) { return p->GetID() < q->GetID(); });
    boxes.erase(std::unique(boxes.begin(), boxes.end()), boxes.end());

    if (apparatus.size() + nTT > 1)
        for (const CEBox* pBox : boxes)
            WireEndsInBox(wires, *pBox, node, apparatus, terminal, allA, allT);
    if (boxes.size() <= 1)
        return;
    gather(allA, allT);
    if (allA.size() + allT.size() == nGathered) {
        CTracePath path;
        QString sClamp;
        if (wires.CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr,
                                     true) == 1)
            return;
    }
    // The start: an end of the node in the clamp's enclosure, else in the first one listed.
    CCOA startA;
    CCOT startT;
    const CEBox* pStartBox = pOwnBox;
    if (pStartBox)
        wires.ChooseBoxEntryEnd(*pStartBox, node, allA, allT, startA, startT);
    if (!startA.GetPart() && !startT.GetClamp()) {
        std::erase(boxes, pOwnBox);
        if (boxes.empty())
            return;
        pStartBox = boxes.front();
        wires.ChooseBoxEntryEnd(*pStartBox, node, allA, allT, startA, startT);
        if (!startA.GetPart() && !startT.GetClamp())
            return;
    }
    for (const CEBox* pBox : boxes) {
        if (pBox == pStartBox)
            continue;
        CCOA foundA;
        CCOT foundT;
        const bool bA = FindApparatusEndInBox(clamps, *pBox, node, startA, allA, foundA);
        const bool bT = FindTerminalEndInBox(clamps, *pBox, node, startT, allT, foundT);
        ConnectEndsThroughClamp(clamps, node, startT.GetClamp() ? &startT : nullptr,
                                bT ? &foundT : nullptr, startA.GetPart() ? &startA : nullptr,
                                bA ? &foundA : nullptr);
    }
}

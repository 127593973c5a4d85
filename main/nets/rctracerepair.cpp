// Repairing one net's trace after wires were changed by hand: loops are broken by deleting a wire
// of the loop, gaps closed by adding one wire at a time. Every step is bounded, so a trace that
// cannot be repaired costs a bounded number of walks.

#include "main/nets/rccontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"

#include <algorithm>

namespace {

constexpr int kMaxRepairCycles = 100;
constexpr int kMaxLoopPasses = 101;

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

bool pathHolds(const CTracePath& path, const CTraceEnd& end)
{
    return std::find(path.begin(), path.end(), end) != path.end();
}

} // namespace

// The wire of the first pair of neighbouring loop ends, the closing pair (last, first) first.
CRealConnectionBase* CRCContainer::FindLoopWire(const CTracePath& loop)
{
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        CTraceEnd a = loop[i == 0 ? n - 1 : i - 1];
        CTraceEnd b = loop[i];
        if (CRealConnectionBase* p = FindConnectionBetweenTraceEnds(a, b))
            return p;
    }
    return nullptr;
}

CRCContainer::ELoopBreak CRCContainer::BreakLoops(const CPU& node)
{
    for (int nPass = 0;; ++nPass) {
        if (nPass == kMaxLoopPasses)
            return kLoopBreakFailed;
        CTracePath loop;
        QString sClamp;
        if (!GetTracePath(node, nullptr, loop, -1, nullptr, sClamp, nullptr, 0))
            return nPass == 0 ? kNoLoop : kLoopBroken;
        CRealConnectionBase* pWire = FindLoopWire(loop);
        if (!pWire)
            return nPass == 0 ? kLoopBreakFailed : kNoLoop;
        RemoveWire(*pWire);
    }
}

bool CRCContainer::CloseGap(CPU& node, const CTracePath& path)
{
    const CCOA* pPathA = nullptr;
    const CCOT* pPathT = nullptr;
    for (const CTraceEnd& e : path) {
        if (!pPathA && e.GetKind() == CTraceEnd::kApparatus) {
            const CCOA& a = e.GetApparatusEnd();
            if (a.GetPart() && HasFreePlaces(*a.GetPart(), a.GetClampName(), 1))
                pPathA = &a;
        } else if (!pPathT && e.GetKind() == CTraceEnd::kTerminal) {
            const CCOT& t = e.GetTerminalEnd();
            if (t.GetClamp() && HasFreeTerminalPlaces(*t.GetClamp(), t.GetSide(), 1))
                pPathT = &t;
        }
    }

    std::vector<CCOA> apparatus;
    GetATApparatusEndsOfPU(apparatus, node, nullptr, true);
    const auto candidateA = std::find_if(apparatus.begin(), apparatus.end(), [&](const CCOA& a) {
        return a.GetPart() && !pathHolds(path, CTraceEnd(a)) &&
               HasFreePlaces(*a.GetPart(), a.GetClampName(), 1);
    });
    std::vector<CCOT> terminal;
    GetPUTerminalEnds(terminal, node, nullptr, true);
    const auto candidateT = std::find_if(terminal.begin(), terminal.end(), [&](const CCOT& t) {
        return t.GetClamp() && !pathHolds(path, CTraceEnd(t)) &&
               HasFreePlacesEitherSide(*t.GetClamp(), 1);
    });
    const CCOA* pOutA = candidateA != apparatus.end() ? &*candidateA : nullptr;
    const CCOT* pOutT = candidateT != terminal.end() ? &*candidateT : nullptr;
    if ((!pPathA && !pPathT) || (!pOutA && !pOutT))
        return false;

    const auto freeSideOf = [&](CClamp* pClamp) -> CCOT {
        const int nFree = m_pProject->GetClampContainer().GetFreeSide(*pClamp, this);
        return {pClamp, std::uint8_t(nFree == 2 ? CClamp::kInputSide : CClamp::kOutputSide)};
    };
    if (pPathA && pOutA) {
        CRealConnectionAA c(this);
        c.SetEnds(*pPathA, *pOutA);
        c.SetPU(&node);
        return AddAA(c) != nullptr;
    }
    if (pPathA) {
        CRealConnectionAT c(this);
        c.SetEnds(*pPathA, freeSideOf(pOutT->GetClamp()));
        c.SetPU(&node);
        return AddAT(c) != nullptr;
    }
    if (pOutA) {
        CRealConnectionAT c(this);
        c.SetEnds(*pOutA, freeSideOf(pPathT->GetClamp()));
        c.SetPU(&node);
        return AddAT(c) != nullptr;
    }
    CRealConnectionTT c(this);
    c.SetEnds(*pPathT, freeSideOf(pOutT->GetClamp()));
    c.SetPU(&node);
    return AddTT(c) != nullptr;
}

bool CRCContainer::RepairTrace(CPU& node)
{
    if (!m_pProject)
        return false;
    CTracePath path;
    QString sClamp;
    if (CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr, true) ==
        1)
        return true;
    for (int nCycle = 0; nCycle <= kMaxRepairCycles; ++nCycle) {
        const ELoopBreak eBreak = BreakLoops(node);
        if (eBreak == kLoopBreakFailed)
            return false;
        if (eBreak != kLoopBroken && !CloseGap(node, path))
            return false;
        path.clear();
        sClamp.clear();
        if (CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr,
                               true) == 1) {
            m_pProject->GetTraceSurfaceContainer().Rebuild(nullptr, &node, this);
            return true;
        }
    }
    return false;
}

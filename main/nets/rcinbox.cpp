// Wiring the ends of a net inside one enclosure after its clamps there changed: each end that
// lost its wire is joined to another end of the net, trying the candidates in a fixed order of
// preference and keeping a trial wire only when it closes no loop.

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/items/part.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"

#include <functional>

namespace {

using CCOA = CRCContainer::CCOA;
using CCOT = CRCContainer::CCOT;

bool InBox(const CESurface* pSurface, const CEBox& box)
{
    return pSurface && pSurface->GetBox() && pSurface->GetBox()->GetID() == box.GetID();
}

// The side a new wire takes at the clamp: side 1 when only that one is free.
std::uint8_t NewSide(CRCContainer& wires, const CClamp& clamp)
{
    CProject* pProject = wires.GetProject();
    return pProject && pProject->GetClampContainer().GetFreeSide(clamp, &wires) == 2 ? 1 : 0;
}

class CBoxWiring
{
public:
    CBoxWiring(CRCContainer& wires, const CEBox& box, CPU& node)
        : m_wires(wires), m_box(box), m_node(node)
    {
    }

    bool JoinApparatusSameSurface(const CCOA& e, const std::vector<CCOA>& candidates)
    {
        return TryJoinApparatus(e, Apparatus(candidates, e, true, &e));
    }
    bool JoinTerminalSameSurface(const CCOA& e, const std::vector<CCOT>& candidates)
    {
        return TryJoinApparatusToTerminal(e, TerminalsForApparatus(candidates, e, true));
    }
    bool JoinTerminalOtherSurface(const CCOA& e, const std::vector<CCOT>& candidates)
    {
        return TryJoinApparatusToTerminal(e, TerminalsForApparatus(candidates, e, false));
    }
    bool JoinApparatusOtherSurface(const CCOA& e, const std::vector<CCOA>& candidates)
    {
        return TryJoinApparatus(e, Apparatus(candidates, e, false, nullptr));
    }
    bool JoinClampSameSurface(const CCOT& e, const std::vector<CCOT>& candidates)
    {
        return TryJoinClamps(e, Clamps(candidates, e, true));
    }
    bool JoinClampOtherSurface(const CCOT& e, const std::vector<CCOT>& candidates)
    {
        return TryJoinClamps(e, Clamps(candidates, e, false));
    }
    bool JoinClampToApparatus(const CCOT& e, const std::vector<CCOA>& candidates)
    {
        std::vector<CCOA> kept;
        for (const CCOA& c : candidates)
            if (c.GetPart() && Takes(c.GetSurface(), e.GetSurface(), false) &&
                !m_wires.FindATConnection(m_node, *c.GetPart(), c.GetClampName(), *e.GetClamp()))
                kept.push_back(c);
        return TryJoinTerminalToApparatus(e, kept);
    }

private:
    // A candidate's surface is in the enclosure and is (or is not) the end's surface.
    bool Takes(const CESurface* pCandidate, const CESurface* pEnd, bool bSame) const
    {
        return InBox(pCandidate, m_box) && (pCandidate == pEnd) == bSame;
    }

    std::vector<CCOA> Apparatus(const std::vector<CCOA>& candidates, const CCOA& e, bool bSame,
                                const CCOA* pSkip) const
    {
        std::vector<CCOA> kept;
        for (const CCOA& c : candidates) {
            if (!c.GetPart() || (pSkip && c.Equals(*pSkip)))
                continue;
            if (Takes(c.GetSurface(), e.GetSurface(), bSame) &&
                !m_wires.HasAAConnection(m_node, *e.GetPart(), e.GetClampName(), *c.GetPart(),
                                         c.GetClampName()))
                kept.push_back(c);
        }
        return kept;
    }
    std::vector<CCOT> TerminalsForApparatus(const std::vector<CCOT>& candidates, const CCOA& e,
                                            bool bSame) const
    {
        std::vector<CCOT> kept;
        for (const CCOT& c : candidates)
            if (c.GetClamp() && Takes(c.GetSurface(), e.GetSurface(), bSame) &&
                !m_wires.FindATConnection(m_node, *e.GetPart(), e.GetClampName(), *c.GetClamp()))
                kept.push_back(c);
        return kept;
    }
    std::vector<CCOT> Clamps(const std::vector<CCOT>& candidates, const CCOT& e, bool bSame) const
    {
        std::vector<CCOT> kept;
        for (const CCOT& c : candidates) {
            if (!c.GetClamp())
                continue;
            // On its own surface a candidate is another clamp side on another strip.
            if (bSame &&
                (c.Equals(e) || c.GetClamp()->GetTerminal() == e.GetClamp()->GetTerminal()))
                continue;
            if (!Takes(c.GetSurface(), e.GetSurface(), bSame))
                continue;
            // An existing wire between the two takes their sides and is not made twice.
            if (m_wires.SetTTSides(m_node, *e.GetClamp(), e.GetSide(), *c.GetClamp(), c.GetSide()))
                continue;
            kept.push_back(c);
        }
        return kept;
    }

    // Keeps the wire unless it closes a loop of the net's trace started at the end.
    bool KeepsNoLoop(const CCOA* pApparatus, const CCOT* pTerminal)
    {
        CTracePath path;
        QString sClamp = pApparatus ? pApparatus->GetClampName() : QString();
        return pApparatus ? !m_wires.GetTracePath(m_node, nullptr, path, 1, pApparatus->GetPart(),
                                                  sClamp, nullptr, 0)
                          : !m_wires.GetTracePath(m_node, nullptr, path, 0, nullptr, sClamp,
                                                  pTerminal->GetClamp(), pTerminal->GetSide());
    }
    void MakeHop(CESurface* pSurface1, CESurface* pSurface2)
    {
        if (pSurface1 != pSurface2)
            m_node.GetOrAddTraceSurface(pSurface1, pSurface2, QString());
    }

    bool TryJoinApparatus(const CCOA& e, const std::vector<CCOA>& candidates)
    {
        for (const CCOA& c : candidates) {
            CRealConnectionAA wire(&m_wires);
            wire.SetEnds(e, c);
            wire.SetPU(&m_node);
            m_wires.AddAA(wire);
            if (!KeepsNoLoop(&e, nullptr)) {
                m_wires.DeleteAABetween(*e.GetPart()->GetApparatus(), e.GetClampName(),
                                        *c.GetPart()->GetApparatus(), c.GetClampName());
                continue;
            }
            CESurface* pFrom = e.GetSurface();
            CESurface* pTo = c.GetSurface();
            MakeHop(pFrom, pTo);
            if (pFrom && pTo && pFrom != pTo) {
                m_node.FixHopEnd(*pFrom, *pTo);
                m_node.FixHopEnd(*pTo, *pFrom);
            }
            return true;
        }
        return false;
    }
    bool JoinAT(const CCOA& a, CClamp& clamp)
    {
        const CCOT t(&clamp, NewSide(m_wires, clamp));
        CRealConnectionAT wire(&m_wires);
        wire.SetEnds(a, t);
        wire.SetPU(&m_node);
        m_wires.AddAT(wire);
        if (!KeepsNoLoop(&a, nullptr)) {
            m_wires.DeleteATConnections(*a.GetPart()->GetApparatus(), a.GetClampName(), clamp,
                                        t.GetSide());
            return false;
        }
        MakeHop(a.GetSurface(), t.GetSurface());
        return true;
    }
    bool TryJoinApparatusToTerminal(const CCOA& e, const std::vector<CCOT>& candidates)
    {
        for (const CCOT& c : candidates)
            if (JoinAT(e, *c.GetClamp()))
                return true;
        return false;
    }
    bool TryJoinTerminalToApparatus(const CCOT& e, const std::vector<CCOA>& candidates)
    {
        for (const CCOA& c : candidates) {
            const CCOT t(e.GetClamp(), NewSide(m_wires, *e.GetClamp()));
            CRealConnectionAT wire(&m_wires);
            wire.SetEnds(c, t);
            wire.SetPU(&m_node);
            m_wires.AddAT(wire);
            if (!KeepsNoLoop(nullptr, &e)) {
                m_wires.DeleteATConnections(*c.GetPart()->GetApparatus(), c.GetClampName(),
                                            *e.GetClamp(), t.GetSide());
                continue;
            }
            MakeHop(c.GetSurface(), t.GetSurface());
            return true;
        }
        return false;
    }
    bool TryJoinClamps(const CCOT& e, const std::vector<CCOT>& candidates)
    {
        for (const CCOT& c : candidates) {
            const CCOT t1(e.GetClamp(), NewSide(m_wires, *e.GetClamp()));
            const CCOT t2(c.GetClamp(), NewSide(m_wires, *c.GetClamp()));
            CRealConnectionTT wire(&m_wires);
            wire.SetEnds(t1, t2);
            wire.SetPU(&m_node);
            m_wires.AddTT(wire);
            if (!KeepsNoLoop(nullptr, &e)) {
                m_wires.DeleteTTBetweenClampSides(*t1.GetClamp(), t1.GetSide(), *t2.GetClamp(),
                                                  t2.GetSide());
                continue;
            }
            MakeHop(t1.GetSurface(), t2.GetSurface());
            return true;
        }
        return false;
    }

    CRCContainer& m_wires;
    const CEBox& m_box;
    CPU& m_node;
};

} // namespace

void WireEndsInBox(CRCContainer& wires, const CEBox& box, CPU& node,
                   const std::vector<CCOA>& apparatusEnds, const std::vector<CCOT>& terminalEnds,
                   const std::vector<CCOA>& apparatusCandidates,
                   const std::vector<CCOT>& terminalCandidates)
{
    CBoxWiring wiring(wires, box, node);
    for (const CCOA& e : apparatusEnds) {
        if (!e.GetPart())
            continue;
        if (!wiring.JoinApparatusSameSurface(e, apparatusCandidates) &&
            !wiring.JoinTerminalSameSurface(e, terminalCandidates) &&
            !wiring.JoinTerminalOtherSurface(e, terminalCandidates))
            wiring.JoinApparatusOtherSurface(e, apparatusCandidates);
    }
    for (const CCOT& e : terminalEnds) {
        if (!e.GetClamp())
            continue;
        if (!wiring.JoinClampSameSurface(e, terminalCandidates) &&
            !wiring.JoinClampOtherSurface(e, terminalCandidates))
            wiring.JoinClampToApparatus(e, apparatusCandidates);
    }
}

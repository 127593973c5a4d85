// End states of a net's hops between surfaces, and the forming of its hops from typed points.

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

#include <algorithm>

namespace {

bool isTerminated(std::uint32_t nState)
{
    return nState == 1 || nState == 3;
}

bool joins(const CTraceSurface& hop, const CESurface& surface1, const CESurface& surface2)
{
    return hop.IsBetween() && hop.Matches(&surface1, &surface2);
}

// A hop name remembered for a net and two surfaces.
struct COldHopName
{
    std::uint32_t m_nNode;
    std::uint32_t m_nSurface1;
    std::uint32_t m_nSurface2;
    QString m_sName;
};

class CHopReform
{
public:
    CHopReform(std::vector<COldHopName>& oldNames, std::vector<std::uint32_t>& reported)
        : m_oldNames(oldNames), m_reported(reported)
    {
    }

    void Form(CPU& node, const CHopPoints& points)
    {
        const std::vector<CESurface*>& surfaces = points.m_surfaces;
        for (std::size_t i = 1; i < surfaces.size(); ++i) {
            CESurface* pX = surfaces[i - 1];
            CESurface* pY = surfaces[i];
            if (!pX || !pY || node.HasTraceSurface(pX, pY))
                continue;
            if (pX->GetBox() == pY->GetBox() || pX->GetBox()->GetID() == pY->GetBox()->GetID())
                FormInBox(node, *pX, *pY, points.m_bConnector);
            else
                FormAcrossBoxes(node, *pX, *pY);
        }
        if (surfaces.size() == 1 && surfaces.front() && points.m_bConnector &&
            !surfaces.front()->m_bTerminals)
            if (CESurface* pW = TerminalSurface(node, *surfaces.front()->GetBox()))
                Make(node, *surfaces.front(), *pW);
    }

private:
    void FormInBox(CPU& node, CESurface& x, CESurface& y, bool bConnector)
    {
        if (!bConnector || x.m_bTerminals || y.m_bTerminals) {
            Make(node, x, y);
            return;
        }
        if (CESurface* pW = TerminalSurface(node, *x.GetBox())) {
            Make(node, x, *pW);
            Make(node, y, *pW);
        }
    }

    void FormAcrossBoxes(CPU& node, CESurface& x, CESurface& y)
    {
        CESurface* pEntryX = Entry(node, x);
        CESurface* pEntryY = Entry(node, y);
        if (pEntryX && pEntryY)
            Make(node, *pEntryX, *pEntryY);
    }

    // Where the net enters the surface's enclosure.
    CESurface* Entry(CPU& node, CESurface& surface)
    {
        if (surface.m_bExternalLink && surface.m_bTerminals)
            return &surface;
        const std::vector<CESurface*> candidates = surface.GetBox()->GetLinkSurfaces();
        if (candidates.empty())
            return nullptr;
        const auto pos =
            std::ranges::find_if(candidates, [](const CESurface* p) { return p->m_bTerminals; });
        if (pos != candidates.end()) {
            Make(node, **pos, surface);
            return *pos;
        }
        surface.m_bExternalLink = true;
        return &surface;
    }

    // A surface of the enclosure that takes strips, one with a strip of the net's circuit first.
    static CESurface* TerminalSurface(const CPU& node, const CEBox& box)
    {
        const std::vector<CESurface*> candidates = box.GetTerminalSurfaces();
        const QString sCircuit = node.GetFunctionalCircuit();
        for (CESurface* pSurface : candidates)
            for (const CTerminal* pStrip : pSurface->GetTerminals())
                if (pStrip->GetFullMark(false) == sCircuit)
                    return pSurface;
        return candidates.empty() ? nullptr : candidates.front();
    }

    void Make(CPU& node, CESurface& x, CESurface& y)
    {
        QString sName;
        for (const COldHopName& old : m_oldNames)
            if (old.m_nNode == node.GetID() &&
                ((old.m_nSurface1 == x.GetID() && old.m_nSurface2 == y.GetID()) ||
                 (old.m_nSurface1 == y.GetID() && old.m_nSurface2 == x.GetID())))
                sName = old.m_sName;
        const std::uint32_t nID = node.GetOrAddTraceSurface(&x, &y, sName);
        if (nID != 0 && nID != CPU::kHopHeld)
            m_reported.push_back(nID);
    }

    std::vector<COldHopName>& m_oldNames;
    std::vector<std::uint32_t>& m_reported;
};

} // namespace

void CPU::MarkSurfaceEnds(const CESurface& surface)
{
    for (CTraceSurface* pHop : CollectHops())
        if (pHop->IsBetween() && pHop->Touches(surface))
            if (std::uint32_t& nState = pHop->ValueOn(surface); nState != 3)
                nState = 1;
}

bool CPU::MarkHopEnd(const CESurface& surface1, const CESurface& surface2)
{
    bool bChanged = false;
    for (CTraceSurface* pHop : CollectHops())
        if (joins(*pHop, surface1, surface2)) {
            pHop->ValueOn(surface1) = 1;
            bChanged = true;
        }
    return bChanged;
}

void CPU::FixSurfaceEnds(const CESurface& surface)
{
    for (CTraceSurface* pHop : CollectHops())
        if (pHop->IsBetween() && pHop->Touches(surface))
            pHop->ValueOn(surface) = 2;
}

void CPU::FixHopEnd(const CESurface& surface1, const CESurface& surface2)
{
    for (CTraceSurface* pHop : CollectHops())
        if (joins(*pHop, surface1, surface2))
            pHop->ValueOn(surface1) = 2;
}

void CPU::FixAllHopEnds()
{
    for (CTraceSurface* pHop : CollectHops()) {
        pHop->SetValueA(2);
        pHop->SetValueB(2);
    }
}

void CPU::PromoteHopEnds()
{
    for (CTraceSurface* pHop : CollectHops())
        if (pHop->IsBetween() &&
            (isTerminated(pHop->GetValueA()) || isTerminated(pHop->GetValueB()))) {
            pHop->SetValueA(3);
            pHop->SetValueB(3);
        }
}

bool CPU::CheckHopEndsAgainstClamps()
{
    CProject* pProject = GetProject();
    const bool bHasClamps =
        pProject && !pProject->GetClampContainer().GetClampsOfPU(this, -1).empty();
    const std::vector<CTraceSurface*> hops = CollectHops();
    const auto pos = std::ranges::find_if(hops, [](const CTraceSurface* pHop) {
        return pHop->IsBetween() &&
               (isTerminated(pHop->GetValueA()) || isTerminated(pHop->GetValueB()));
    });
    if (pos != hops.end() && !bHasClamps) {
        (*pos)->SetValueA(0);
        (*pos)->SetValueB(0);
    }
    return bHasClamps;
}

bool CPU::ReformTraceSurfaces(const std::vector<CHopPoints>& groups,
                              std::vector<std::uint32_t>& reported)
{
    std::vector<COldHopName> oldNames;
    for (const CHopPoints& points : groups) {
        CPU* pNode = points.m_pNode;
        if (!pNode)
            continue;
        for (const CTraceSurface* pHop : pNode->CollectHops()) {
            if (!pHop->IsBetween())
                continue;
            oldNames.push_back({pNode->GetID(), pHop->GetSurface1()->GetID(),
                                pHop->GetSurface2()->GetID(), pHop->GetName()});
            pNode->DropHopID(pHop->GetID(), false);
        }
        if (CProject* pProject = pNode->GetProject()) {
            CRCContainer& connections = pProject->GetRCContainer();
            std::vector<CRealConnectionBase*> wires;
            connections.CollectPUConnections(*pNode, wires);
            for (const CRealConnectionBase* pWire : wires)
                connections.RemoveWire(*pWire);
        }
    }
    CHopReform reform(oldNames, reported);
    for (const CHopPoints& points : groups)
        if (points.m_pNode)
            reform.Form(*points.m_pNode, points);
    std::ranges::sort(reported);
    reported.erase(std::unique(reported.begin(), reported.end()), reported.end());
    return true;
}

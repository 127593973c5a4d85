// Joining two ends of a net by a wire: duplicates and loops refused, full clamp sides avoided,
// transit clamps on the ends' surfaces and the entry surfaces of enclosures.

#include "main/compdb/errordescription.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

#include <algorithm>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;
using CAnyEnd = CRCContainer::CAnyEnd;

// The project's transit mode: 3 and 4 join surfaces without transit clamps, 5 also keeps loose
// apparatus clamps off transit clamps.
std::uint32_t TransitMode(const CProject& project)
{
    return project.GetSettings().m_nValue3;
}

const CRealConnectionBase::CCOBase& Base(const CAnyEnd& end)
{
    return std::visit([](const auto& e) -> const CRealConnectionBase::CCOBase& { return e; }, end);
}

CESurface* SurfaceOf(const CAnyEnd& end)
{
    return Base(end).GetSurface();
}

std::uint32_t IDOf(const CESurface* pSurface)
{
    return pSurface ? pSurface->GetID() : 0;
}

std::uint32_t BoxIDOf(const CESurface* pSurface)
{
    return pSurface && pSurface->GetBox() ? pSurface->GetBox()->GetID() : 0;
}

bool OnDifferentSurfaces(const CAnyEnd& a, const CAnyEnd& b)
{
    return IDOf(SurfaceOf(a)) != IDOf(SurfaceOf(b));
}

std::uint8_t ChooseSide(const CClamp& clamp, bool bDifferentSurfaces)
{
    const CTerminal* pStrip = clamp.GetTerminal();
    return pStrip && pStrip->ChooseConnectionSide(&clamp, bDifferentSurfaces) ? 1 : 0;
}

// Gives the surfaces' strip flags back however the routing ends.
class CSurfaceFlagsGuard
{
public:
    explicit CSurfaceFlagsGuard(CRCContainer& wires) : m_wires(wires) {}
    CSurfaceFlagsGuard(const CSurfaceFlagsGuard&) = delete;
    CSurfaceFlagsGuard& operator=(const CSurfaceFlagsGuard&) = delete;
    ~CSurfaceFlagsGuard()
    {
        if (m_bActive)
            m_wires.RestoreSurfaceFlags();
    }
    void ClearAll(CProject& project)
    {
        std::vector<CESurface*> surfaces;
        for (const CEBox& box : project.GetEComponents().GetBoxes())
            box.GetSurfaces(surfaces);
        m_wires.SaveSurfaceFlags(surfaces);
        m_wires.ClearSurfaceFlags();
        m_bActive = true;
    }
    void Restore()
    {
        if (m_bActive)
            m_wires.RestoreSurfaceFlags();
        m_bActive = false;
    }

private:
    CRCContainer& m_wires;
    bool m_bActive = false;
};

// The terminal end of a new wire at the clamp.
CCOT TerminalEndOf(const CRealConnectionBase& wire, const CClamp& clamp)
{
    if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(&wire))
        return pAT->GetEnd2();
    const auto& tt = static_cast<const CRealConnectionTT&>(wire);
    return tt.GetEnd1().GetClampID() == clamp.GetID() ? tt.GetEnd1() : tt.GetEnd2();
}

} // namespace

CRealConnectionBase* CRCContainer::Connect(const CAnyEnd& end1, const CAnyEnd& end2, CPU& node,
                                           std::int32_t nKind)
{
    if (!m_pProject)
        return nullptr;
    CClampContainer& clamps = m_pProject->GetClampContainer();
    const bool bDifferent = OnDifferentSurfaces(end1, end2);
    const auto* pA1 = std::get_if<CCOA>(&end1);
    const auto* pA2 = std::get_if<CCOA>(&end2);
    const auto* pT1 = std::get_if<CCOT>(&end1);
    const auto* pT2 = std::get_if<CCOT>(&end2);
    if ((pA1 && !pA1->GetPart()) || (pA2 && !pA2->GetPart()) || (pT1 && !pT1->GetClamp()) ||
        (pT2 && !pT2->GetClamp()))
        return nullptr;

    // An AT wire of the node from the apparatus clamp to the clamp or to a clamp of its group.
    const auto hasAT = [&](const CCOA& a, const CClamp& clamp) {
        if (FindATConnection(node, *a.GetPart(), a.GetClampName(), clamp))
            return true;
        const CClampContainer::ClampList group = clamps.GetClampsOfSameGroup(clamp);
        return std::any_of(group.begin(), group.end(), [&](const CClamp* p) {
            return FindATConnection(node, *a.GetPart(), a.GetClampName(), *p) != nullptr;
        });
    };
    const auto makeAT = [&](const CCOA& a, CClamp& clamp) -> CRealConnectionBase* {
        if (hasAT(a, clamp))
            return nullptr;
        CRealConnectionAT wire(this, 0);
        wire.SetEnds(a, CCOT(&clamp, ChooseSide(clamp, bDifferent)));
        wire.SetPU(&node);
        return AddAT(wire);
    };

    CRealConnectionBase* pAdded = nullptr;
    if (pA1 && pA2) {
        if (HasAAConnection(node, *pA1->GetPart(), pA1->GetClampName(), *pA2->GetPart(),
                            pA2->GetClampName()))
            return nullptr;
        CRealConnectionAA wire = CRealConnectionAA::OfKind(this, nKind);
        wire.SetEnds(*pA1, *pA2);
        wire.SetPU(&node);
        pAdded = AddAA(wire);
    } else if (pA1 && pT2) {
        pAdded = makeAT(*pA1, *pT2->GetClamp());
    } else if (pT1 && pA2) {
        pAdded = makeAT(*pA2, *pT1->GetClamp());
    } else {
        CClamp& c1 = *pT1->GetClamp();
        CClamp& c2 = *pT2->GetClamp();
        CClampContainer::ClampList group1 = clamps.GetClampsOfSameGroup(c1);
        CClampContainer::ClampList group2 = clamps.GetClampsOfSameGroup(c2);
        group1.insert(group1.begin(), &c1);
        group2.insert(group2.begin(), &c2);
        for (const CClamp* g1 : group1)
            for (const CClamp* g2 : group2)
                if (HasTTConnection(node, *g1, *g2))
                    return nullptr;
        CRealConnectionTT wire(this, 0);
        wire.SetEnds(CCOT(&c1, ChooseSide(c1, bDifferent)), CCOT(&c2, ChooseSide(c2, bDifferent)));
        wire.SetPU(&node);
        pAdded = AddTT(wire);
    }
    if (!pAdded)
        return nullptr;

    // Reserve clamps the wire uses are given to the node; a refused wire gives them back.
    std::vector<CClamp*> taken;
    for (const CCOT* pEnd : {pT1, pT2})
        if (pEnd && pEnd->GetClamp()->GetKind() == 1) {
            pEnd->GetClamp()->SetKind(0);
            taken.push_back(pEnd->GetClamp());
        }

    CTracePath path;
    QString sNoClamp;
    if (GetTracePath(node, nullptr, path, -1, nullptr, sNoClamp, nullptr, 0)) {
        RemoveWire(*pAdded);
        for (CClamp* pClamp : taken)
            pClamp->SetKind(1);
        return nullptr;
    }
    return pAdded;
}

int CRCContainer::ConnectWithTransit(CAnyEnd end1, CAnyEnd end2, CPU& node,
                                     CErrorDescription* pErrors,
                                     const std::vector<CESurface*>* pExcluded, bool bOverLimit,
                                     std::vector<CClamp*>* pReserved, bool bPlugIn)
{
    if (!m_pProject)
        return -1;
    CClampContainer& clamps = m_pProject->GetClampContainer();
    const int nLimit = bOverLimit ? -1 : 0;
    int nStatus = -1;

    const auto freePlaces = [&](const CClamp& clamp, std::uint8_t nSide) {
        const int nUsed = int(GetApparatusEndsAtTerminalClampSide(clamp, nSide).size() +
                              GetTTConnectionsAtTerminalClamp(clamp, nSide).size());
        return clamp.GetSideCapacity(nSide == CClamp::kInputSide) - nUsed;
    };
    // A full terminal end moves to a clamp of its group with room, or to a new clamp.
    const bool bDifferent = OnDifferentSurfaces(end1, end2);
    const auto moveOffFullSide = [&](CAnyEnd& end) {
        const auto* pEnd = std::get_if<CCOT>(&end);
        CClamp* pClamp = pEnd ? pEnd->GetClamp() : nullptr;
        if (!pClamp)
            return;
        const std::uint8_t nSide = ChooseSide(*pClamp, bDifferent);
        if (freePlaces(*pClamp, nSide) > nLimit)
            return;
        CClamp* pTaken = nullptr;
        for (CClamp* pOther : clamps.GetClampsOfSameGroup(*pClamp)) {
            const std::uint8_t h = ChooseSide(*pOther, bDifferent);
            const bool bBothSides =
                pOther->GetTerminal() && pOther->GetTerminal()->GetConnectionMode() == 2;
            if (freePlaces(*pOther, h) > nLimit ||
                (bBothSides && freePlaces(*pOther, std::uint8_t(1 - h)) > nLimit)) {
                pTaken = pOther;
                break;
            }
        }
        if (!pTaken)
            pTaken = clamps.AddClampToStrip(*pClamp, nullptr, -1, false);
        if (pTaken)
            end = CCOT(pTaken, nSide);
    };
    moveOffFullSide(end1);
    moveOffFullSide(end2);

    CESurface* pSurface1 = SurfaceOf(end1);
    CESurface* pSurface2 = SurfaceOf(end2);
    const std::uint32_t nMode = TransitMode(*m_pProject);
    if (IDOf(pSurface1) != IDOf(pSurface2) && nMode != 3 && nMode != 4) {
        CSurfaceFlagsGuard flags(*this);
        if (bPlugIn)
            flags.ClearAll(*m_pProject);
        const auto transitSurface = [&](const CAnyEnd& end, CESurface* pSurface) {
            return std::holds_alternative<CCOA>(end) && pSurface && pSurface->m_bTerminals &&
                   !(pExcluded &&
                     std::find(pExcluded->begin(), pExcluded->end(), pSurface) != pExcluded->end());
        };
        const auto transitClamp = [&](CESurface* pSurface) {
            return clamps.GetStripClampForPUOnSurface(&node, pSurface, 0, pReserved);
        };
        if (transitSurface(end1, pSurface1))
            if (CClamp* pClamp = transitClamp(pSurface1)) {
                const CCOA apparatusEnd = std::get<CCOA>(end1);
                CRealConnectionBase* pWire =
                    Connect(apparatusEnd, CCOT(pClamp, ChooseSide(*pClamp, true)), node, 0);
                if (pWire)
                    nStatus = 0;
                else
                    pWire = FindATConnection(node, *apparatusEnd.GetPart(),
                                             apparatusEnd.GetClampName(), *pClamp);
                if (pWire)
                    end1 = TerminalEndOf(*pWire, *pClamp);
            }
        if (transitSurface(end2, pSurface2))
            if (CClamp* pClamp = transitClamp(pSurface2))
                if (CRealConnectionBase* pWire =
                        Connect(end2, CCOT(pClamp, ChooseSide(*pClamp, true)), node, 0)) {
                    end2 = TerminalEndOf(*pWire, *pClamp);
                    nStatus = 0;
                }
        if (pSurface1 && pSurface2 && BoxIDOf(pSurface1) != BoxIDOf(pSurface2)) {
            if (!pSurface1->m_bExternalLink)
                end1 = RouteToBoxEntry(*pSurface1, node, end1, nStatus, pErrors);
            if (!pSurface2->m_bExternalLink)
                end2 = RouteToBoxEntry(*pSurface2, node, end2, nStatus, pErrors);
        }
        flags.Restore();
    }

    return Connect(end1, end2, node, bPlugIn ? 1 : 0) ? 0 : nStatus;
}

CAnyEnd CRCContainer::RouteToBoxEntry(CESurface& surface, CPU& node, const CAnyEnd& end,
                                      int& nStatus, CErrorDescription* pErrors)
{
    CEBox* pBox = surface.GetBox();
    if (!pBox || !m_pProject)
        return end;
    std::vector<CESurface*> surfaces;
    pBox->GetSurfaces(surfaces);
    std::vector<CESurface*> entries;
    std::copy_if(surfaces.begin(), surfaces.end(), std::back_inserter(entries),
                 [](const CESurface* p) { return p->m_bTerminals && p->m_bExternalLink; });
    if (entries.empty()) {
        if (pErrors)
            pErrors->AddError(5, {node.GetMarkingString(), surface.GetShortName(), pBox->m_sName});
        nStatus = -1;
        // The surface becomes the entry, so the message is given once.
        surface.m_bExternalLink = true;
        return end;
    }

    CClampContainer& clamps = m_pProject->GetClampContainer();
    CClamp* pClamp = nullptr;
    for (const CESurface* pEntry : entries)
        if (!pEntry->GetTerminalsByMark(node.GetFunctionalCircuit(), 0).empty())
            if ((pClamp = clamps.FindClampWithFreeSide(pEntry, &node)))
                break;
    if (!pClamp)
        pClamp = clamps.GetStripClampForPUOnSurface(&node, entries.front(), 0, nullptr);
    if (!pClamp)
        return end;
    const CRealConnectionBase* pWire =
        Connect(end, CCOT(pClamp, ChooseSide(*pClamp, true)), node, 0);
    return pWire ? CAnyEnd(TerminalEndOf(*pWire, *pClamp)) : end;
}

int CRCContainer::ConnectToPartner(CPU& node, const CAnyEnd& end, CErrorDescription* pErrors)
{
    int nResult = 0;
    const CRealConnectionBase::CCOBase* pPartner = FindJoinEnd(&node, &Base(end), 1, nullptr);
    if (!pPartner) {
        pPartner = FindJoinEnd(&node, &Base(end), 0, nullptr);
        if (pPartner && pErrors) {
            pErrors->AddError(1, {node.GetMarkingString(), pPartner->GetText(true, true)});
            nResult = -4;
        }
    }
    if (!pPartner) {
        if (!pErrors)
            return 0;
        pErrors->AddError(4, {node.GetMarkingString(), Base(end).GetText(true, true)});
        return -16;
    }
    // The partner is an end of a wire that joining may move; it is copied first.
    const auto* pApparatus = dynamic_cast<const CCOA*>(pPartner);
    const CAnyEnd partner =
        pApparatus ? CAnyEnd(*pApparatus) : CAnyEnd(*static_cast<const CCOT*>(pPartner));
    if (ConnectWithTransit(end, partner, node, pErrors, nullptr, false, nullptr, false) < 0 &&
        pErrors)
        nResult |= -8;
    return nResult;
}

// Wires across the borders of surfaces and enclosures: which surfaces a net links, what is wired
// to the outside, and the ends through which a net enters an enclosure or is joined anew.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/partdescription.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampdescription.h"
#include "main/terminals/terminal.h"

#include <algorithm>

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;
using CCOBase = CRealConnectionBase::CCOBase;

namespace {

bool SameID(const CESurface* a, const CESurface* b)
{
    return a && b && a->GetID() == b->GetID();
}

bool InBox(const CESurface* pSurface, const CEBox& box)
{
    return pSurface && pSurface->GetBox() && pSurface->GetBox()->GetID() == box.GetID();
}

const CESurface* StripSurface(const CCOT& end)
{
    const CTerminal* pStrip = end.GetClamp() ? end.GetClamp()->GetTerminal() : nullptr;
    return pStrip ? pStrip->GetSurface() : nullptr;
}

const CApparatus* RootOf(const CCOA& end)
{
    const CApparatus* pApparatus = end.GetPart() ? end.GetPart()->GetApparatus() : nullptr;
    return pApparatus ? pApparatus->GetRootApparatus() : nullptr;
}

QString FullText(const CCOA& end)
{
    const CApparatus* pRoot = RootOf(end);
    return pRoot ? pRoot->GetFullBCO().GetFullText() : QString();
}

QString IndexedText(const CCOA& end)
{
    const CApparatus* pRoot = RootOf(end);
    return pRoot ? pRoot->GetFullBCO().GetIndexedText() : QString();
}

QString StripText(const CCOT& end)
{
    const CTerminal* pStrip = end.GetClamp() ? end.GetClamp()->GetTerminal() : nullptr;
    return pStrip ? pStrip->GetDesignation() : QString();
}

// Texts listed once each, never empty.
class CNames
{
public:
    void Add(const QString& sText)
    {
        if (!sText.isEmpty() && !m_names.contains(sText))
            m_names.append(sText);
    }
    QStringList Take() { return std::move(m_names); }

private:
    QStringList m_names;
};

// The designations of what stands inside and is wired to what stands outside. bFullFirst: the
// first end of an apparatus pair is named by its full designation.
template <class Inside>
QStringList NamesConnectedOutside(std::list<CRealConnectionAA>& aa,
                                  std::list<CRealConnectionAT>& at,
                                  std::list<CRealConnectionTT>& tt, Inside inside, bool bFullFirst)
{
    CNames names;
    for (const CRealConnectionAA& c : aa) {
        const CESurface* p1 = c.GetEnd1().GetSurface();
        const CESurface* p2 = c.GetEnd2().GetSurface();
        if (!p1 || !p2)
            continue;
        if (inside(p1) && !inside(p2))
            names.Add(bFullFirst ? FullText(c.GetEnd1()) : IndexedText(c.GetEnd1()));
        if (inside(p2) && !inside(p1))
            names.Add(IndexedText(c.GetEnd2()));
    }
    for (const CRealConnectionAT& c : at) {
        const CESurface* pApparatus = c.GetEnd1().GetSurface();
        const CESurface* pStrip = StripSurface(c.GetEnd2());
        if (!pApparatus || !pStrip)
            continue;
        if (inside(pApparatus) && !inside(pStrip))
            names.Add(IndexedText(c.GetEnd1()));
        if (inside(pStrip) && !inside(pApparatus))
            names.Add(StripText(c.GetEnd2()));
    }
    for (const CRealConnectionTT& c : tt) {
        const CESurface* p1 = StripSurface(c.GetEnd1());
        const CESurface* p2 = StripSurface(c.GetEnd2());
        if (!p1 || !p2)
            continue;
        if (inside(p1) && !inside(p2))
            names.Add(StripText(c.GetEnd1()));
        if (inside(p2) && !inside(p1))
            names.Add(StripText(c.GetEnd2()));
    }
    return names.Take();
}

} // namespace

std::vector<CESurface*> CRCContainer::GetAdjacentSurfaces(const CPU& node, const CESurface& surface)
{
    std::vector<CRealConnectionBase*> wires;
    CollectPUConnections(node, wires);
    std::vector<CESurface*> adjacent;
    for (const CRealConnectionBase* c : wires) {
        CESurface* p1 = c->GetEnd1Surface();
        CESurface* p2 = c->GetEnd2Surface();
        CESurface* pOther = SameID(p1, &surface) ? p2 : SameID(p2, &surface) ? p1 : nullptr;
        if (pOther && pOther->GetID() != surface.GetID() &&
            std::find(adjacent.begin(), adjacent.end(), pOther) == adjacent.end())
            adjacent.push_back(pOther);
    }
    return adjacent;
}

QStringList CRCContainer::GetNamesConnectedOutsideBox(const CEBox& box)
{
    return NamesConnectedOutside(
        m_AA, m_AT, m_TT, [&](const CESurface* p) { return InBox(p, box); }, true);
}

QStringList CRCContainer::GetNamesConnectedOutsideSurface(const CESurface& surface)
{
    return NamesConnectedOutside(
        m_AA, m_AT, m_TT, [&](const CESurface* p) { return SameID(p, &surface); }, false);
}

bool CRCContainer::HasAAConnectionToOtherSurface(const CApparatus& apparatus)
{
    if (!m_pProject)
        return false;
    const CEComponents& enclosures = m_pProject->GetEComponents();
    const CESurface* pHere = enclosures.FindApparatusSurface(&apparatus);
    if (!pHere)
        return false;
    for (const CCOA& peer : GetAAPeersOfApparatus(apparatus)) {
        const CESurface* pThere = enclosures.FindApparatusSurface(peer.GetPart()->GetApparatus());
        if (pThere && pThere->GetID() != pHere->GetID())
            return true;
    }
    return false;
}

bool CRCContainer::HasATConnectionToOtherSurface(const CApparatus& apparatus)
{
    const CESurface* pHere =
        m_pProject ? m_pProject->GetEComponents().FindApparatusSurface(&apparatus) : nullptr;
    if (!pHere)
        return false;
    for (const CPart& part : apparatus.GetParts()) {
        if (!part.GetDescription())
            continue;
        for (const CClampDescription& clamp : part.GetDescription()->m_Clamps)
            for (const CCOT& end : GetTerminalEndsOfApparatusClamp(part, clamp.m_strNumber)) {
                const CESurface* pStrip = StripSurface(end);
                if (pStrip && pStrip->GetID() != pHere->GetID())
                    return true;
            }
    }
    return false;
}

bool CRCContainer::IsClampConnectedOffSurface(const CPart& part, const QString& sClamp)
{
    // Any wire to a terminal leaves the apparatus's surface.
    if (!GetTerminalEndsOfApparatusClamp(part, sClamp).empty())
        return true;
    if (!m_pProject)
        return false;
    const CEComponents& enclosures = m_pProject->GetEComponents();
    const CESurface* pHere = enclosures.FindApparatusSurface(part.GetApparatus());
    if (!pHere)
        return false;
    for (const CCOA& peer : GetAAPeersOfApparatusClamp(part, sClamp)) {
        const CESurface* pThere =
            peer.GetPart() ? enclosures.FindApparatusSurface(peer.GetPart()->GetApparatus())
                           : nullptr;
        if (pThere && pThere->GetID() != pHere->GetID())
            return true;
    }
    return false;
}

void CRCContainer::ChooseBoxEntryEnd(const CEBox& box, const CPU& node,
                                     const std::vector<CCOA>& apparatus,
                                     const std::vector<CCOT>& terminal, CCOA& apparatusOut,
                                     CCOT& terminalOut)
{
    const auto marked = [](const CCOBase& end) {
        const CESurface* p = end.GetSurface();
        return p && p->m_nEntryMark != 0;
    };
    const auto mark = [](const CCOBase& end) {
        if (CESurface* p = end.GetSurface())
            p->m_nEntryMark = 1;
    };
    const auto outside = [&](const CCOBase& end) { return !InBox(end.GetSurface(), box); };

    std::vector<CCOT> ends;
    GetPUTerminalEnds(ends, node, nullptr, true);
    std::erase_if(ends, outside);
    if (!ends.empty()) {
        const auto it = std::find_if(ends.begin(), ends.end(), marked);
        terminalOut = it != ends.end() ? *it : ends.front();
        mark(terminalOut);
        return;
    }

    std::vector<CCOA> own;
    GetATApparatusEndsOfPU(own, node, nullptr, true);
    std::erase_if(own, outside);
    if (!own.empty()) {
        const auto it = std::find_if(own.begin(), own.end(), marked);
        if (it != own.end()) {
            apparatusOut = *it;
            return;
        }
        apparatusOut = own.front();
        mark(apparatusOut);
    }

    if (!terminal.empty()) {
        const auto it = std::find_if(terminal.begin(), terminal.end(),
                                     [&](const CCOT& end) { return !outside(end); });
        if (it != terminal.end()) {
            terminalOut = *it;
            mark(terminalOut);
        }
        return;
    }
    const auto it = std::find_if(apparatus.begin(), apparatus.end(),
                                 [&](const CCOA& end) { return !outside(end); });
    if (it != apparatus.end()) {
        apparatusOut = *it;
        mark(apparatusOut);
    }
}

const CCOBase* CRCContainer::FindJoinEnd(const CPU* pNode, const CCOBase* pEnd, int n,
                                         const std::vector<const CCOBase*>* pAvoid)
{
    if (!pNode || !pEnd || !m_pProject)
        return nullptr;
    const CEComponents& enclosures = m_pProject->GetEComponents();
    const auto* pApparatusEnd = dynamic_cast<const CCOA*>(pEnd);
    const CESurface* pSurface =
        pApparatusEnd
            ? (pApparatusEnd->GetPart()
                   ? enclosures.FindApparatusSurface(pApparatusEnd->GetPart()->GetApparatus())
                   : nullptr)
            : pEnd->GetSurface();
    if (!pSurface || !pSurface->GetBox())
        return nullptr;
    const CEBox& box = *pSurface->GetBox();

    EndTexts avoid;
    if (pAvoid)
        for (const CCOBase* p : *pAvoid)
            if (p)
                avoid.insert(p->GetText(true, true));

    const CPU& node = *pNode;
    enum class ESearch
    {
        kApparatus,
        kSide,
        kStrip
    };
    // The first end a search finds over the surfaces in order; bOther: the end is joined from
    // another surface than its own.
    const auto search = [&](ESearch eSearch, const std::vector<const CESurface*>& surfaces,
                            bool bOther, bool bMarkedOnly, bool bStripsOnly) -> const CCOBase* {
        for (const CESurface* p : surfaces) {
            if ((bMarkedOnly && p->m_nEntryMark == 0) || (bStripsOnly && !p->m_bTerminals))
                continue;
            const CCOBase* pFound = nullptr;
            switch (eSearch) {
            case ESearch::kApparatus:
                pFound = FindPUApparatusEndWithRoom(node, p, n, avoid);
                break;
            case ESearch::kSide:
                pFound = FindPUTerminalEndWithRoom(node, p, bOther, n, avoid);
                break;
            case ESearch::kStrip:
                pFound = FindPUTerminalEndOnExtensibleStrip(node, p, avoid);
                break;
            }
            if (pFound)
                return pFound;
        }
        return nullptr;
    };

    // Later surfaces first.
    const auto backwards = [](const CEBox& b, std::vector<const CESurface*>& out) {
        std::vector<CESurface*> surfaces;
        b.GetSurfaces(surfaces);
        out.insert(out.end(), surfaces.rbegin(), surfaces.rend());
    };
    const std::vector<const CESurface*> own = {pSurface};
    std::vector<const CESurface*> inBox;
    backwards(box, inBox);
    std::erase_if(inBox, [&](const CESurface* p) { return p->GetID() == pSurface->GetID(); });
    std::vector<const CESurface*> elsewhere;
    const std::list<CEBox>& boxes = enclosures.GetBoxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (it->GetID() != box.GetID())
            backwards(*it, elsewhere);

    struct CPass
    {
        ESearch eSearch;
        const std::vector<const CESurface*>* pSurfaces;
        bool bOther;
        bool bMarkedOnly;
        bool bStripsOnly;
    };
    // Entries marked in other enclosures come before the rest of them.
    const CPass passes[] = {
        {ESearch::kApparatus, &own, false, false, false},
        {ESearch::kSide, &own, false, false, false},
        {ESearch::kStrip, &own, false, false, false},
        {ESearch::kSide, &inBox, true, false, false},
        {ESearch::kStrip, &inBox, true, false, false},
        {ESearch::kApparatus, &inBox, true, false, false},
        {ESearch::kSide, &elsewhere, true, true, false},
        {ESearch::kStrip, &elsewhere, true, true, false},
        {ESearch::kApparatus, &elsewhere, true, true, true},
        {ESearch::kSide, &elsewhere, true, false, false},
        {ESearch::kStrip, &elsewhere, true, false, false},
        {ESearch::kApparatus, &elsewhere, true, false, false},
    };
    for (const CPass& pass : passes)
        if (const CCOBase* pFound = search(pass.eSearch, *pass.pSurfaces, pass.bOther,
                                           pass.bMarkedOnly, pass.bStripsOnly))
            return pFound;
    return nullptr;
}

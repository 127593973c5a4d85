// The trace-surface hops of one net: lookups, adding and removing hops, and the wires, cables
// and lines that pass them.

#include "main/enclosures/esurface.h"
#include "main/items/cable.h"
#include "main/items/cablecontainer.h"
#include "main/lines/linecontainer.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool sameSurface(const CESurface* a, const CESurface* b)
{
    return a && b && a->GetID() == b->GetID();
}

bool isWithin(const CESurface* pSurface1, const CESurface* pSurface2)
{
    return !pSurface2 || sameSurface(pSurface1, pSurface2);
}

} // namespace

std::vector<CTraceSurface*> CPU::CollectHops()
{
    std::vector<CTraceSurface*> hops;
    CProject* pProject = GetProject();
    if (!pProject)
        return hops;
    CTraceSurfaceContainer& container = pProject->GetTraceSurfaceContainer();
    std::erase_if(m_traceSurfaces, [&](std::uint32_t nID) {
        CTraceSurface* pHop = container.FindByID(nID);
        if (pHop)
            hops.push_back(pHop);
        return !pHop;
    });
    return hops;
}

CTraceSurface* CPU::FindTraceSurface(const CESurface* pSurface1, const CESurface* pSurface2)
{
    if (!pSurface1)
        return nullptr;
    for (CTraceSurface* pHop : CollectHops())
        if (pHop->Matches(pSurface1, pSurface2))
            return pHop;
    return nullptr;
}

CTraceSurface* CPU::FindTraceSurfaceOf(const CESurface* pSurface1, const CESurface* pSurface2)
{
    return FindTraceSurface(pSurface1, pSurface2);
}

bool CPU::HasTraceSurface(const CESurface* pSurface1, const CESurface* pSurface2)
{
    return FindTraceSurface(pSurface1, pSurface2) != nullptr;
}

std::uint32_t CPU::GetTraceSurfaceID(const CESurface* pSurface1, const CESurface* pSurface2)
{
    const CTraceSurface* pHop = FindTraceSurface(pSurface1, pSurface2);
    return pHop ? pHop->GetID() : 0;
}

QString CPU::GetTraceSurfaceMark(const CESurface* pSurface1, const CESurface* pSurface2,
                                 bool bWithin)
{
    if (!pSurface1 || (isWithin(pSurface1, pSurface2) && !bWithin))
        return QString();
    const CTraceSurface* pHop = FindTraceSurface(pSurface1, pSurface2);
    return pHop ? pHop->GetName() : QString();
}

bool CPU::HoldsTraceSurface(std::uint32_t nID) const
{
    return std::ranges::find(m_traceSurfaces, nID) != m_traceSurfaces.end();
}

bool CPU::HasSurfaceToSurfaceHop()
{
    return std::ranges::any_of(CollectHops(), &CTraceSurface::IsBetween);
}

bool CPU::HasTerminatedEnd()
{
    const auto terminated = [](std::uint32_t n) { return n == 1 || n == 3; };
    return std::ranges::any_of(CollectHops(), [&](const CTraceSurface* pHop) {
        return pHop->IsBetween() &&
               (terminated(pHop->GetValueA()) || terminated(pHop->GetValueB()));
    });
}

bool CPU::IsEndConnected(const CESurface* pSurface1, const CESurface* pSurface2)
{
    if (!pSurface1 || isWithin(pSurface1, pSurface2))
        return false;
    CTraceSurface* pHop = FindTraceSurface(pSurface1, pSurface2);
    if (!pHop)
        return false;
    const std::uint32_t nState = pHop->ValueOn(*pSurface1);
    return nState == 1 || nState == 3;
}

void CPU::GetLinkedSurfaces(const CESurface& surface, std::vector<CESurface*>& list)
{
    for (const CTraceSurface* pHop : CollectHops())
        if (pHop->IsBetween())
            if (CESurface* pOther = pHop->OtherSurface(surface))
                list.push_back(pOther);
}

void CPU::CollectHopSurfaces(std::vector<CESurface*>& list, const QString& sName)
{
    for (const CTraceSurface* pHop : CollectHops())
        if (pHop->GetName() == sName) {
            list.push_back(pHop->GetSurface1());
            list.push_back(pHop->GetSurface2());
        }
}

int CPU::CollectStaleHopIDs(const std::vector<std::uint32_t>& reported,
                            std::vector<std::uint32_t>& out)
{
    if (reported.empty())
        return 0;
    const std::unordered_set<std::uint32_t> known(reported.begin(), reported.end());
    int nCount = 0;
    for (std::uint32_t nID : m_traceSurfaces)
        if (!known.contains(nID)) {
            out.push_back(nID);
            ++nCount;
        }
    return nCount;
}

std::uint32_t CPU::AddHop(const CTraceSurface& hop)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return 0;
    const CTraceSurface* pRegistered = pProject->GetTraceSurfaceContainer().Register(hop);
    if (!pRegistered)
        return 0;
    m_traceSurfaces.push_back(pRegistered->GetID());
    return pRegistered->GetID();
}

std::uint32_t CPU::GetOrAddTraceSurface(CESurface* pSurface1, CESurface* pSurface2,
                                        const QString& sName)
{
    CProject* pProject = GetProject();
    if (!pProject || !pSurface1)
        return 0;
    if (FindTraceSurface(pSurface1, pSurface2))
        return kHopHeld;
    const std::uint32_t nID = AddHop(CTraceSurface(0, &pProject->GetTraceSurfaceContainer(),
                                                   pSurface1, pSurface2, sName, 0, true, 0, 0, 0));
    const CClampContainer& clamps = pProject->GetClampContainer();
    for (const CESurface* pSurface : {pSurface1, pSurface2})
        if (pSurface && !clamps.GetPUClampsOnSurface(pSurface, this).empty())
            MarkSurfaceEnds(*pSurface);
    return nID;
}

std::uint32_t CPU::AddTraceSurfaceRecord(CESurface* pSurface1, CESurface* pSurface2,
                                         const QString& sName, bool bNameFlag, float fLength,
                                         std::uint32_t nValueA, std::uint32_t nValueB)
{
    CProject* pProject = GetProject();
    if (!pProject || !pSurface1)
        return 0;
    if (FindTraceSurface(pSurface1, pSurface2))
        return kHopHeld;
    return AddHop(CTraceSurface(0, &pProject->GetTraceSurfaceContainer(), pSurface1, pSurface2,
                                sName, 0, bNameFlag, fLength, nValueA, nValueB));
}

void CPU::ClearHopOnLines(std::uint32_t nID) const
{
    if (CProject* pProject = GetProject())
        for (CLineBaseContainer* pLines : pProject->GetLineContainers().GetContainers())
            pLines->ReplaceTraceSurfaceOfPU(m_nID, nID, 0);
}

int CPU::DropHopID(std::uint32_t nID, bool bKeep)
{
    const int nCount = int(std::erase(m_traceSurfaces, nID));
    if (nCount == 0)
        return 0;
    ClearHopOnLines(nID);
    if (!bKeep)
        if (CProject* pProject = GetProject())
            pProject->GetTraceSurfaceContainer().RemoveIfUnused(nID);
    return nCount;
}

int CPU::RemoveTraceSurfaceID(std::uint32_t nID, bool bKeep)
{
    return DropHopID(nID, bKeep);
}

int CPU::RemoveAllTraceSurfaces()
{
    int nCount = 0;
    while (!m_traceSurfaces.empty())
        nCount += DropHopID(m_traceSurfaces.front(), false);
    return nCount;
}

int CPU::RemoveTraceSurfaces(const CESurface* pSurface1, const CESurface* pSurface2,
                             const QString& sName)
{
    std::vector<std::uint32_t> ids;
    for (const CTraceSurface* pHop : CollectHops())
        if (pHop->Matches(pSurface1, pSurface2) && (sName.isEmpty() || pHop->GetName() == sName))
            ids.push_back(pHop->GetID());
    int nCount = 0;
    for (std::uint32_t nID : ids)
        if (DropHopID(nID, false) > 0)
            ++nCount;
    return nCount;
}

void CPU::RemoveTraceSurfaceBetween(CESurface* pSurface1, CESurface* pSurface2, bool bKeep1,
                                    bool bKeep2)
{
    const CTraceSurface* pHop = FindTraceSurface(pSurface1, pSurface2);
    CProject* pProject = GetProject();
    if (!pHop || !pProject)
        return;
    const std::uint32_t nID = pHop->GetID();
    CRCContainer& connections = pProject->GetRCContainer();
    if (!bKeep1)
        connections.DeleteNodeWiresOnSurface(*pSurface1, *this);
    if (!isWithin(pSurface1, pSurface2) && !bKeep2)
        connections.DeleteNodeWiresOnSurface(*pSurface2, *this);
    DropHopID(nID, false);
}

bool CPU::WalkSurfaces(CESurface* pSurface, const CESurface* pFrom, std::vector<CESurface*>& path)
{
    path.push_back(pSurface);
    std::vector<CESurface*> linked;
    GetLinkedSurfaces(*pSurface, linked);
    if (pFrom)
        if (const auto pos = std::ranges::find_if(
                linked, [pFrom](const CESurface* p) { return sameSurface(p, pFrom); });
            pos != linked.end())
            linked.erase(pos);
    for (CESurface* pNext : linked)
        if (std::ranges::any_of(path,
                                [pNext](const CESurface* p) { return sameSurface(p, pNext); })) {
            path.push_back(pNext);
            return true;
        }
    for (CESurface* pNext : linked)
        if (WalkSurfaces(pNext, pSurface, path))
            return true;
    return false;
}

bool CPU::FindSurfaceLoop(std::vector<CESurface*>& chain, CESurface* pStart)
{
    if (!pStart) {
        const std::vector<CTraceSurface*> hops = CollectHops();
        if (!hops.empty() && hops.front()->IsBetween())
            pStart = hops.front()->GetSurface1();
    }
    if (!pStart)
        return false;
    std::vector<CESurface*> path;
    if (!WalkSurfaces(pStart, nullptr, path))
        return false;
    const CESurface* pClosing = path.back();
    path.pop_back();
    const auto first = std::ranges::find_if(
        path, [pClosing](const CESurface* p) { return sameSurface(p, pClosing); });
    chain.assign(path.rbegin(), std::make_reverse_iterator(first));
    for (std::size_t i = 1; i < chain.size(); ++i)
        while (i > 0 && !FindTraceSurface(chain[i], chain[i - 1])) {
            chain.erase(chain.begin() + std::ptrdiff_t(i - 1));
            --i;
        }
    return true;
}

std::uint32_t CPU::ReplaceTraceSurfaceOnLines(std::uint32_t nNewID, const CESurface* pSurface1,
                                              const CESurface* pSurface2)
{
    const std::uint32_t nOldID = GetTraceSurfaceID(pSurface1, pSurface2);
    if (nNewID == 0)
        return nOldID;
    if (nOldID != 0 && PassesTraceSurface(nOldID))
        return 1;
    if (CProject* pProject = GetProject())
        for (CLineBaseContainer* pLines : pProject->GetLineContainers().GetContainers())
            pLines->ReplaceTraceSurfaceOfPU(m_nID, nOldID, nNewID);
    return 1;
}

bool CPU::UsesCable(std::int32_t nCableID)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return false;
    std::vector<CRealConnectionBase*> wires;
    pProject->GetRCContainer().CollectPUConnections(*this, wires);
    return std::ranges::any_of(
        wires, [nCableID](const CRealConnectionBase* c) { return c->GetCableID() == nCableID; });
}

bool CPU::PassesTraceSurface(std::uint32_t nID)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return false;
    std::vector<CRealConnectionBase*> wires;
    pProject->GetRCContainer().CollectPUConnections(*this, wires);
    return std::ranges::any_of(
        wires, [nID](const CRealConnectionBase* c) { return c->GetTraceSurfaceID() == nID; });
}

void CPU::CollectCables(std::vector<CCable*>& list)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    std::vector<CRealConnectionBase*> wires;
    pProject->GetRCContainer().CollectPUConnections(*this, wires);
    std::unordered_set<std::int32_t> seen;
    for (const CRealConnectionBase* c : wires) {
        if (c->GetCableID() == 0 || !seen.insert(c->GetCableID()).second)
            continue;
        if (CCable* pCable = c->GetCable(); pCable && pCable->HasSeveralCores())
            list.push_back(pCable);
    }
}

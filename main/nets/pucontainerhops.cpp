// Trace-surface hops over all nets of the project.

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/nets/pucontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/ugoclampcontainer.h"

#include <algorithm>

namespace {

constexpr int kHarnessNumberKind = 33;

const CHopPoints* recordOf(const std::vector<CHopPoints>& points, const CPU& node)
{
    const auto pos = std::ranges::find_if(points, [&](const CHopPoints& p) {
        return p.m_pNode && p.m_pNode->GetID() == node.GetID();
    });
    return pos == points.end() ? nullptr : &*pos;
}

} // namespace

bool CHopPoints::operator==(const CHopPoints& other) const
{
    const auto idOf = [](const auto* p) { return p ? p->GetID() : 0u; };
    return idOf(m_pNode) == idOf(other.m_pNode) && m_bConnector == other.m_bConnector &&
           std::ranges::equal(
               m_surfaces, other.m_surfaces,
               [&](const CESurface* a, const CESurface* b) { return idOf(a) == idOf(b); });
}

void CPUContainer::RefreshTraceSurfaceStatesAll()
{
    if (!m_pOwner)
        return;
    const CClampContainer& clamps = m_pOwner->GetClampContainer();
    const CUGOClampContainer& symbols = m_pOwner->GetUGOClampContainer();
    // 0: no clamp of the net on the surface's strips; 3 with a clamp symbol of the net on any
    // sheet, else 1.
    const auto stateOn = [&](const CESurface* pSurface, const CPU& node,
                             bool bSymbol) -> std::uint32_t {
        if (!pSurface || clamps.GetPUClampsOnSurface(pSurface, &node).empty())
            return 0;
        return bSymbol ? 3 : 1;
    };
    for (CPU& node : m_nodes) {
        std::vector<CTraceSurface*> hops = node.CollectHops();
        if (hops.empty())
            continue;
        const bool bSymbol = !symbols.GetUGOClampsOfPU(&node).empty();
        for (CTraceSurface* pHop : hops)
            if (pHop->IsBetween()) {
                pHop->SetValueA(stateOn(pHop->GetSurface1(), node, bSymbol));
                pHop->SetValueB(stateOn(pHop->GetSurface2(), node, bSymbol));
            }
    }
}

bool CPUContainer::UpdatePUsFromTypedPoints(
    const std::vector<std::vector<CHopPoints>>& groups,
    const std::multimap<std::uint32_t, std::vector<CHopPoints>>& previous)
{
    bool bResult = false;
    std::vector<std::uint32_t> reported;
    for (const std::vector<CHopPoints>& group : groups) {
        const auto first =
            std::ranges::find_if(group, [](const CHopPoints& p) { return p.m_pNode; });
        if (first == group.end())
            continue;
        CPU& node = *first->m_pNode;
        const auto [from, to] = previous.equal_range(node.GetID());
        for (auto entry = from; entry != to; ++entry) {
            const CHopPoints* pBefore = recordOf(entry->second, node);
            const CHopPoints* pNow = recordOf(group, node);
            if ((pBefore == nullptr) == (pNow == nullptr) && (!pBefore || *pBefore == *pNow))
                continue;
            node.SetNeedsRefresh(true);
            bResult = node.ReformTraceSurfaces(group, reported);
            break;
        }
    }
    if (!m_pOwner)
        return bResult;
    CTraceSurfaceContainer& hops = m_pOwner->GetTraceSurfaceContainer();
    for (const std::vector<CHopPoints>& group : groups)
        for (const CHopPoints& points : group) {
            if (!points.m_pNode)
                continue;
            std::vector<std::uint32_t> stale;
            points.m_pNode->CollectStaleHopIDs(reported, stale);
            for (std::uint32_t nID : stale)
                if (const CTraceSurface* pHop = hops.FindByID(nID); pHop && pHop->IsBetween())
                    points.m_pNode->RemoveTraceSurfaceBetween(pHop->GetSurface1(),
                                                              pHop->GetSurface2(), false, false);
        }
    return bResult;
}

int CPUContainer::RemoveTraceSurfaceFromPUs(std::uint32_t nID, bool bKeep)
{
    int nCount = 0;
    for (CPU& node : m_nodes)
        if (node.RemoveTraceSurfaceID(nID, bKeep) > 0)
            ++nCount;
    return nCount;
}

void CPUContainer::RemoveTraceSurfacesOfSurface(const CESurface& surface)
{
    for (CPU& node : m_nodes) {
        std::vector<std::uint32_t> going;
        for (const CTraceSurface* pHop : node.CollectHops())
            if (pHop->IsBetween() && pHop->Touches(surface))
                going.push_back(pHop->GetID());
        for (std::uint32_t nID : going)
            node.RemoveTraceSurfaceID(nID, false);
    }
}

QString CPUContainer::GetTraceSurfaceName(const CESurface* pSurface1, const CESurface* pSurface2)
{
    const bool bWithin = pSurface1 && (!pSurface2 || pSurface2->GetID() == pSurface1->GetID());
    QString sPrimary;
    QString sFallback;
    for (CPU& node : m_nodes)
        for (const CTraceSurface* pHop : node.CollectHops()) {
            const bool bMatch = bWithin
                                    ? !pHop->IsBetween() && pHop->Touches(*pSurface1)
                                    : pHop->IsBetween() && pSurface1 && pSurface2 &&
                                          pHop->Touches(*pSurface1) && pHop->Touches(*pSurface2);
            if (bMatch)
                (pHop->GetNameFlag() ? sFallback : sPrimary) = pHop->GetName();
        }
    if (!sPrimary.isEmpty())
        return sPrimary;
    if (!sFallback.isEmpty())
        return sFallback;
    return m_pOwner ? QStringLiteral("W%1").arg(m_pOwner->GetNewID(kHarnessNumberKind)) : QString();
}

CTraceSurface* CPUContainer::FindTraceSurfaceBySurfaceIds(std::uint32_t nSurface1,
                                                          std::uint32_t nSurface2,
                                                          std::uint32_t nNode)
{
    CPU* pNode = FindPU(nNode);
    if (!pNode || !m_pOwner)
        return nullptr;
    const CEComponents& enclosures = m_pOwner->GetEComponents();
    const CESurface* pSurface1 = enclosures.GetSurfaceByID(nSurface1);
    const CESurface* pSurface2 = enclosures.GetSurfaceByID(nSurface2);
    return pSurface1 && pSurface2 ? pNode->FindTraceSurface(pSurface1, pSurface2) : nullptr;
}

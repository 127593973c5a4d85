// Joining steps of a trace rebuild: apparatus clamps meeting at one point, the ends of one part
// chained, the chains linked, and the remaining ends attached to them.

#include "main/enclosures/ecomponents.h"
#include "main/lines/pluginconnection.h"
#include "main/nets/conpoint.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/symbols/ugoonsheet.h"

#include <algorithm>

namespace {

using CCOA = CRealConnectionBase::CCOA;

// The apparatus ends at the symbol clamps of a point, for symbols placed on a surface.
std::vector<CCOA> ApparatusEndsAt(const CConPoint& point, CProject& project)
{
    std::vector<CCOA> ends;
    const auto add = [&](const CUGOBase* pBase, std::int32_t nClamp) {
        const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(pBase);
        CApparatus* pApparatus = pSymbol ? pSymbol->GetApparatus() : nullptr;
        if (!pApparatus || !project.GetEComponents().FindApparatusSurface(pApparatus))
            return;
        CPart* pPart = pSymbol->FindClampPart(nClamp);
        if (!pPart)
            return;
        for (const QString& sName : pSymbol->GetClampNames(nClamp))
            ends.emplace_back(pPart, sName);
    };
    if (point.HasSymbol())
        add(point.GetSymbol(), point.GetClampNumber());
    if (const CPlugInConnection* pPlugIn = point.GetPlugInConnection())
        for (const CPlugInConnection::CClampRef& ref : pPlugIn->GetClampRefs())
            add(ref.pSymbol, ref.nClamp);
    return ends;
}

bool SameEnd(const CCOA& a, const CCOA& b)
{
    return a.GetPart() == b.GetPart() && a.GetClampName() == b.GetClampName();
}

} // namespace

bool CRCContainer::ConnectPointPairs(const std::vector<CLineConnection*>& ends, CPU& node,
                                     CErrorDescription* pErrors, int& nStatus)
{
    if (!m_pProject)
        return false;
    bool bJoined = false;
    for (CLineConnection* pItem : ends) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem);
        if (!pPoint)
            continue;
        const std::vector<CCOA> pair = ApparatusEndsAt(*pPoint, *m_pProject);
        if (pair.size() != 2)
            continue;
        nStatus |=
            ConnectWithTransit(pair[0], pair[1], node, pErrors, nullptr, false, nullptr, true);
        bJoined = true;
    }
    return bJoined;
}

int CRCContainer::ChainApparatusGroups(CPU& node, const std::vector<CApparatusEndGroup>& groups,
                                       CErrorDescription* pErrors, std::vector<CClamp*>* pReserved)
{
    int nStatus = 0;
    const auto join = [&](const CCOA& a, const CCOA& b) {
        nStatus |= ConnectWithTransit(a, b, node, pErrors, nullptr, false, pReserved, false);
    };
    for (const CApparatusEndGroup& group : groups) {
        if (group.ends.empty())
            continue;
        const CCOA& first = group.ends.front();
        // The chain hangs on to a clamp of the same part that the net already wires.
        for (const CCOA& wired : GetPUAAEnds(node))
            if (wired.GetPart() == first.GetPart() &&
                wired.GetClampName() != first.GetClampName()) {
                join(wired, first);
                break;
            }
        for (std::size_t i = 1; i < group.ends.size(); ++i)
            join(group.ends[i - 1], group.ends[i]);
    }
    return nStatus;
}

int CRCContainer::LinkApparatusGroups(CPU& node, const std::vector<CApparatusEndGroup>& groups,
                                      CErrorDescription* pErrors, std::vector<CClamp*>* pReserved)
{
    int nStatus = 0;
    for (std::size_t i = 1; i < groups.size(); ++i)
        if (!groups[i - 1].ends.empty() && !groups[i].ends.empty())
            nStatus |= ConnectWithTransit(groups[i - 1].ends.back(), groups[i].ends.front(), node,
                                          pErrors, nullptr, false, pReserved, false);
    return nStatus;
}

int CRCContainer::AttachEndsToGroups(CPU& node, const std::vector<CCOA>& loose,
                                     std::vector<CApparatusEndGroup>& groups,
                                     CErrorDescription* pErrors, std::vector<CClamp*>* pReserved)
{
    int nStatus = 0;
    const auto withRoom = [&](const CApparatusEndGroup& group) -> const CCOA* {
        for (const CCOA& end : group.ends)
            if (end.GetPart() && HasFreePlaces(*end.GetPart(), end.GetClampName(), 1))
                return &end;
        return nullptr;
    };
    for (const CCOA& end : loose) {
        std::erase_if(groups, [](const CApparatusEndGroup& g) { return g.ends.empty(); });
        if (groups.empty())
            break;
        const CCOA* pTarget = withRoom(groups.front());
        for (std::size_t i = 0; !pTarget && i < groups.size(); ++i)
            pTarget = withRoom(groups[i]);
        const CCOA target = pTarget ? *pTarget : groups.front().ends.front();
        nStatus |= ConnectWithTransit(end, target, node, pErrors, nullptr, false, pReserved, false);
        if (groups.size() == 1) {
            std::vector<CCOA>& ends = groups.front().ends;
            const auto it = std::find_if(ends.begin(), ends.end(),
                                         [&](const CCOA& e) { return SameEnd(e, target); });
            if (it != ends.end())
                ends.erase(it);
            if (ends.empty())
                groups.clear();
        } else {
            groups.erase(groups.begin());
        }
    }
    return nStatus;
}

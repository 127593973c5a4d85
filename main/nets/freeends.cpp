// Free ends of a node: the clamps the schematic says it reaches and no wire reaches yet.

#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/nets/conpoint.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcendlists.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/clampcontainer.h"

using namespace RCEnds;
using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

namespace {

bool CarriesNode(const CConPoint& point, const CPU& node)
{
    const std::vector<CPU*> nodes = point.GetPUs();
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const CPU* p) { return p && p->GetID() == node.GetID(); });
}

} // namespace

int CRCContainer::GetPUApparatusEndsFromScheme(std::vector<CCOA>& list, const CPU& node, bool bAll,
                                               bool bSkipPlugIns)
{
    if (!m_pProject)
        return 0;
    const std::size_t nOld = list.size();
    for (const auto& pItem : m_pProject->GetPContainer().GetItems()) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
        if (!pPoint)
            continue;
        auto* pSymbol = dynamic_cast<CUGOE3*>(pPoint->GetSymbol());
        if (const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection()) {
            if (bSkipPlugIns || !CarriesNode(*pPoint, node))
                continue;
            for (const CPlugInConnection::CClampRef& ref : pPlugIn->GetClampRefs())
                if (AppendSymbolClampEnds(list, dynamic_cast<CUGOE3*>(ref.pSymbol), ref.nClamp,
                                          bAll) &&
                    pSymbol)
                    AppendSymbolClampEnds(list, pSymbol, pPoint->GetClampNumber(), bAll);
        } else if (pSymbol) {
            const std::vector<CCOA> ends =
                GetSymbolClampEnds(pSymbol, pPoint->GetClampNumber(), &node, true, bAll);
            list.insert(list.end(), ends.begin(), ends.end());
        }
    }
    MakeUnique(list);
    return int(list.size()) - int(nOld);
}

int CRCContainer::GetPUTerminalEndsFromClamps(std::vector<CCOT>& list, const CPU& node, bool bAll)
{
    if (!m_pProject)
        return 0;
    const std::size_t nOld = list.size();
    // The project's own wires, also for a working copy.
    CRCContainer& wires = m_pProject->GetRCContainer();
    CClampContainer& clamps = m_pProject->GetClampContainer();
    for (CClamp* pClamp : clamps.GetClampsOfPU(&node, -1)) {
        std::vector<CRealConnectionBase*> here;
        if (wires.CollectConnectionsAtTerminalClamp(*pClamp, here) > 0) {
            if (!bAll)
                continue;
            for (const CRealConnectionBase* pWire : here)
                if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(pWire)) {
                    list.push_back(pTT->GetEnd1());
                    list.push_back(pTT->GetEnd2());
                } else {
                    list.push_back(static_cast<const CRealConnectionAT*>(pWire)->GetEnd2());
                }
            continue;
        }
        int nBridged = 0;
        if (!bAll)
            for (const CClamp* pOther : clamps.GetClampsOfSameGroup(*pClamp))
                nBridged += wires.CollectConnectionsAtTerminalClamp(*pOther, here);
        if (nBridged == 0)
            list.push_back(CCOT(pClamp, 1));
    }
    // One element per clamp, whatever its side.
    std::vector<std::pair<QString, CCOT>> keyed;
    for (CCOT& end : list)
        keyed.emplace_back(end.GetText(true, true), end);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (auto& [sText, end] : keyed)
        if (list.empty() || !list.back().IsSameClamp(end))
            list.push_back(end);
    return int(list.size()) - int(nOld);
}

std::vector<CCOA> CRCContainer::GetSymbolClampEnds(CUGOE3* pSymbol, std::int32_t nClamp,
                                                   const CPU* pNode, bool bPlacedOnly, bool bAll)
{
    std::vector<CCOA> ends;
    CPart* pPart = pSymbol && m_pProject ? pSymbol->FindClampPart(nClamp) : nullptr;
    if (!pPart)
        return ends;
    const CPContainer& points = m_pProject->GetPContainer();
    const CConPoint* pPoint = points.FindConPointOfObject(pSymbol, nClamp);
    if (!pPoint)
        pPoint = points.FindConPointOfSymbolClamp(pSymbol, nClamp);
    if (!pPoint)
        return ends;
    const bool bPlaced = !bPlacedOnly || pPart->FindProjectRecord();
    QStringList names;
    if (pNode) {
        names = pPoint->GetClampNamesOfPU(pNode->GetID());
    } else if (pPoint->IsClampNumberRepeated()) {
        names = pPoint->GetClampPUNames();
    } else {
        if (bPlaced) {
            const QStringList symbolNames = pSymbol->GetClampNames(nClamp);
            ends.emplace_back(pPart, symbolNames.isEmpty() ? QString() : symbolNames.last());
        }
        return ends;
    }
    if (!bPlaced)
        return ends;
    CRCContainer& wires = m_pProject->GetRCContainer();
    for (const QString& sName : names) {
        if (!bAll) {
            std::vector<CCOA> peers;
            std::vector<CCOT> terminal;
            wires.GetPeersOfApparatusClamps(*pPart, {sName}, peers, terminal);
            if (!peers.empty() || !terminal.empty())
                continue;
        }
        ends.emplace_back(pPart, sName);
    }
    return ends;
}

bool CRCContainer::AppendSymbolClampEnds(std::vector<CCOA>& list, CUGOE3* pSymbol,
                                         std::int32_t nClamp, bool bAll)
{
    if (!pSymbol)
        return false;
    const std::vector<CCOA> ends = GetSymbolClampEnds(pSymbol, nClamp, nullptr, false, true);
    if (ends.empty() || !ends.back().GetSurface())
        return false;
    if (!bAll) {
        const CCOA& last = ends.back();
        std::vector<CCOA> peers;
        std::vector<CCOT> terminal;
        GetPeersOfApparatusClamps(*last.GetPart(), {last.GetClampName()}, peers, terminal);
        if (!peers.empty() || !terminal.empty())
            return false;
    }
    list.insert(list.end(), ends.begin(), ends.end());
    return true;
}

void CRCContainer::GetPeersOfApparatusClamps(const CPart& part, QStringList names,
                                             std::vector<CCOA>& peers, std::vector<CCOT>& ends)
{
    for (const QString& sName : names) {
        const std::vector<CCOA> aa = GetAAPeersOfApparatusClamp(part, sName);
        peers.insert(peers.end(), aa.begin(), aa.end());
        const std::vector<CCOT> at = GetTerminalEndsOfApparatusClamp(part, sName);
        ends.insert(ends.end(), at.begin(), at.end());
    }
}

bool CRCContainer::GetPUFreeEnds(std::vector<CCOA>& apparatus, std::vector<CCOT>& terminal,
                                 const CPU& node)
{
    std::vector<CCOT> t;
    std::vector<CCOA> a;
    GetPUTerminalEndsFromClamps(t, node, false);
    GetPUApparatusEndsFromScheme(a, node, false, false);
    if (a.empty() && t.empty())
        return false;
    if (a.size() + t.size() == 1) {
        // A node with a single end and no wire is nothing to report.
        std::vector<CRealConnectionBase*> wires;
        if (CollectPUConnections(node, wires) == 0)
            return false;
    }
    apparatus.insert(apparatus.end(), a.begin(), a.end());
    terminal.insert(terminal.end(), t.begin(), t.end());
    MakeUnique(apparatus);
    MakeUnique(terminal);
    return true;
}

std::vector<CESurface*> CRCContainer::GetPUFreeEndSurfaces(const CPU& node)
{
    std::vector<CCOT> t;
    std::vector<CCOA> a;
    GetPUTerminalEndsFromClamps(t, node, false);
    GetPUApparatusEndsFromScheme(a, node, false, false);
    std::vector<CESurface*> surfaces;
    const auto add = [&](CESurface* pSurface) {
        if (std::find(surfaces.begin(), surfaces.end(), pSurface) == surfaces.end())
            surfaces.push_back(pSurface);
    };
    for (const CCOA& end : a)
        add(end.GetPart() ? end.GetPart()->FindProjectRecord() : nullptr);
    for (const CCOT& end : t)
        add(end.GetClamp() ? end.GetClamp()->GetTerminalSurface() : nullptr);
    return surfaces;
}

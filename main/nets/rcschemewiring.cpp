// Apparatus wiring kept in step with the schematic: stale apparatus wires removed, loose
// apparatus clamps given a wire, the wires of old projects formed.

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/nets/rccontainer.h"
#include "main/nets/schemewiringorder.h"
#include "main/nets/tracesurface.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using EndKey = std::pair<const CApparatus*, QString>;

EndKey EndKeyOf(const CCOA& end)
{
    return {end.GetPart() ? end.GetPart()->GetApparatus() : nullptr, end.GetClampName()};
}

bool SameEnd(const CCOA& a, const CCOA& b)
{
    return EndKeyOf(a) == EndKeyOf(b);
}

bool Holds(const std::vector<CCOA>& ends, const CCOA& end)
{
    return std::any_of(ends.begin(), ends.end(), [&](const CCOA& e) { return SameEnd(e, end); });
}

std::uint32_t SurfaceID(const CEComponents& enclosures, const CCOA& end)
{
    const CESurface* pSurface =
        end.GetPart() ? enclosures.FindApparatusSurface(end.GetPart()->GetApparatus()) : nullptr;
    return pSurface ? pSurface->GetID() : 0;
}

// The part's place among its apparatus's parts; 0 is the first part.
std::size_t PartNumber(const CPart& part)
{
    const CApparatus* pApparatus = part.GetApparatus();
    if (!pApparatus)
        return 0;
    std::size_t n = 0;
    for (const CPart& p : pApparatus->GetParts()) {
        if (&p == &part)
            return n;
        ++n;
    }
    return 0;
}

QString PartName(const CPart& part)
{
    return part.GetDescription() ? part.GetDescription()->m_strName : QString();
}

} // namespace

bool ComesFirstInSchemeWiring(const CRealConnectionBase::CCOA& x,
                              const CRealConnectionBase::CCOA& y)
{
    const CPart* pX = x.GetPart();
    const CPart* pY = y.GetPart();
    if (!pX || !pY || !pX->GetApparatus() || !pY->GetApparatus())
        return pX && !pY;
    const CBCO bx = pX->GetApparatus()->GetFullBCO();
    const CBCO by = pY->GetApparatus()->GetFullBCO();
    // Designations from the last to the first.
    if (!bx.IsEqual(by))
        return by.IsLess(bx);
    // Numbered parts before part 0, then part names up, then clamp names down.
    const std::size_t nx = PartNumber(*pX);
    const std::size_t ny = PartNumber(*pY);
    if ((nx == 0) != (ny == 0))
        return ny == 0;
    const QString sx = PartName(*pX);
    const QString sy = PartName(*pY);
    if (sx != sy)
        return sx < sy;
    return x.GetClampName() > y.GetClampName();
}

const CPUNetwork* CRCContainer::FindNetworkRecord(CPU& node)
{
    for (const CPUNetwork& record : node.ClampRecords())
        if (record.m_pNode && record.m_pNode->GetID() == node.GetID())
            return &record;
    return nullptr;
}

std::vector<CCOA> CRCContainer::BuildApparatusEnds(const CPUNetwork::SymbolClamps& symbolClamps)
{
    std::vector<CCOA> ends;
    for (const CPUNetwork::CSymbolClamp& c : symbolClamps) {
        const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(c.pSymbol);
        CPart* pPart = pSymbol ? pSymbol->FindClampPart(c.nClamp) : nullptr;
        const QStringList names = pSymbol ? pSymbol->GetClampNames(c.nClamp) : QStringList();
        if (pPart && !names.isEmpty())
            ends.emplace_back(pPart, names.front());
    }
    return ends;
}

void CRCContainer::CollectAAGroups(AAGroupRecords& records, std::vector<CCOA> ends)
{
    std::set<EndKey> held;
    for (const CAAGroupRecord& r : records)
        held.insert(EndKeyOf(r.end));
    // Depth first with a stack of its own: a record's peers are walked before the next end.
    struct CFrame
    {
        std::vector<CCOA> ends;
        std::size_t nNext = 0;
    };
    std::vector<CFrame> stack;
    stack.push_back({std::move(ends), 0});
    while (!stack.empty()) {
        CFrame& frame = stack.back();
        if (frame.nNext == frame.ends.size()) {
            stack.pop_back();
            continue;
        }
        const CCOA end = frame.ends[frame.nNext++];
        if (!end.GetPart() || !held.insert(EndKeyOf(end)).second)
            continue;
        std::vector<CCOA> peers = GetAAPeersOfApparatusClamp(*end.GetPart(), end.GetClampName());
        records.push_back({end, peers});
        stack.push_back({std::move(peers), 0});
    }
}

void CRCContainer::UpdateApparatusWiring(CPU& node)
{
    const CPUNetwork* pRecord = FindNetworkRecord(node);
    if (!pRecord || !m_pProject)
        return;
    const CEComponents& enclosures = m_pProject->GetEComponents();

    std::vector<CCOA> wired = GetPUATApparatusEnds(node);
    for (CCOA& end : GetPUAAEnds(node))
        wired.push_back(std::move(end));
    AAGroupRecords kept;
    CollectAAGroups(kept, std::move(wired));

    const std::vector<CCOA> scheme = BuildApparatusEnds(pRecord->m_symbolClamps);
    std::erase_if(kept, [&](const CAAGroupRecord& r) {
        if (Holds(scheme, r.end) && SurfaceID(enclosures, r.end) != 0)
            return false;
        for (const CCOA& peer : r.peers)
            if (peer.GetPart())
                DeleteAABetween(*r.end.GetPart()->GetApparatus(), r.end.GetClampName(),
                                *peer.GetPart()->GetApparatus(), peer.GetClampName());
        return true;
    });

    if (pRecord->m_surfaceGroups.empty())
        for (const CCOA& end : scheme)
            DeleteWiresAtApparatusClamp(*end.GetPart()->GetApparatus(), end.GetClampName());

    // The record may go with a wire change; its groups are copied first.
    const std::vector<CPUNetwork::CPUSurfaceGroup> groups = pRecord->m_surfaceGroups;
    for (const CPUNetwork::CPUSurfaceGroup& group : groups) {
        std::vector<CCOA> ends = BuildApparatusEnds(group.symbolClamps);
        std::stable_sort(ends.begin(), ends.end(), ComesFirstInSchemeWiring);

        std::vector<CCOA> offSurface;
        for (const CCOA& end : ends) {
            if (!IsClampConnectedOffSurface(*end.GetPart(), end.GetClampName()))
                continue;
            offSurface.push_back(end);
            AAGroupRecords reach;
            CollectAAGroups(reach, {end});
            for (const CAAGroupRecord& r : reach)
                if (SurfaceID(enclosures, r.end) == SurfaceID(enclosures, end))
                    offSurface.push_back(r.end);
        }

        if (!offSurface.empty()) {
            for (const CCOA& end : ends) {
                AAGroupRecords records;
                CollectAAGroups(records, ends);
                if (records.empty() || std::all_of(records.begin(), records.end(),
                                                   [](const auto& r) { return !r.peers.empty(); }))
                    break;
                if (Holds(offSurface, end))
                    continue;
                ConnectToBestCandidate(*end.GetPart(), end.GetClampName(), offSurface);
                offSurface.push_back(end);
            }
            continue;
        }
        for (const CCOA& end : ends)
            if (std::none_of(kept.begin(), kept.end(),
                             [&](const CAAGroupRecord& r) { return SameEnd(r.end, end); }))
                ConnectLooseApparatusClamp(*end.GetPart(), end.GetClampName(), node, nullptr);
    }
}

void CRCContainer::ConnectLooseApparatusClamp(CPart& part, const QString& sClamp, CPU& node,
                                              const CClamp* pAvoid)
{
    if (!m_pProject || !GetAAPeersOfApparatusClamp(part, sClamp).empty() ||
        !GetTerminalEndsOfApparatusClamp(part, sClamp).empty())
        return;
    std::int32_t nOwnClamp = 0;
    const CUGOE3* pOwn = part.FindE3UGO(part.GetGUIDByName(sClamp), &nOwnClamp);
    CESurface* pSurface = m_pProject->GetEComponents().FindApparatusSurface(part.GetApparatus());
    if (!pOwn || !pSurface)
        return;

    // The record's groups are copied: a new wire may refresh the node's records.
    const CPUNetwork* pRecord = FindNetworkRecord(node);
    const std::vector<CPUNetwork::CPUSurfaceGroup> groups =
        pRecord ? pRecord->m_surfaceGroups : std::vector<CPUNetwork::CPUSurfaceGroup>();
    const auto groupsOn = [&](const CESurface& surface) {
        std::vector<const CPUNetwork::CPUSurfaceGroup*> on;
        for (const CPUNetwork::CPUSurfaceGroup& g : groups)
            if (g.pSurface && g.pSurface->GetID() == surface.GetID())
                on.push_back(&g);
        return on;
    };
    for (const CPUNetwork::CPUSurfaceGroup* pGroup : groupsOn(*pSurface)) {
        const bool bOther = std::any_of(pGroup->symbolClamps.begin(), pGroup->symbolClamps.end(),
                                        [&](const CPUNetwork::CSymbolClamp& c) {
                                            return c.pSymbol != pOwn || c.nClamp != nOwnClamp;
                                        });
        if (bOther && ConnectToNearestSymbolClamp(pGroup->symbolClamps, part, sClamp))
            return;
    }

    CClampContainer& clamps = m_pProject->GetClampContainer();
    CTraceSurfaceContainer& hops = m_pProject->GetTraceSurfaceContainer();
    const std::uint32_t nMode = m_pProject->GetSettings().m_nValue3;
    const CESurface* pAvoidSurface =
        pAvoid && pAvoid->GetTerminal() ? pAvoid->GetTerminal()->GetSurface() : nullptr;
    bool bJoinedOnFarSurface = false;
    std::vector<std::uint32_t>& ids = node.TraceSurfaces();
    for (std::size_t i = 0; i < ids.size() && !bJoinedOnFarSurface;) {
        const CTraceSurface* pHop = hops.FindByID(ids[i]);
        if (!pHop) {
            ids.erase(ids.begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
        if (!pHop->IsBetween() || !pHop->Touches(*pSurface))
            continue;
        CESurface* pFar = pHop->GetSurface1() && pHop->GetSurface1()->GetID() == pSurface->GetID()
                              ? pHop->GetSurface2()
                              : pHop->GetSurface1();
        if (!pFar)
            continue;
        if (nMode != 5 && !(pAvoidSurface && pAvoidSurface->GetID() == pFar->GetID()) &&
            pFar->m_bTerminals) {
            CClamp* pClamp = nMode == 3 ? clamps.FindClampWithFreeSide(pSurface, &node)
                                        : clamps.FindOrCreateClampOnSurface(pFar, &node, false);
            if (pClamp) {
                CRealConnectionAT wire(this, 0);
                wire.SetEnds(
                    CCOA(&part, sClamp),
                    CRealConnectionBase::CCOT(pClamp, clamps.GetFreeSide(*pClamp) == 2 ? 1 : 0));
                wire.SetPU(&node);
                AddAT(wire);
            }
            return;
        }
        for (const CPUNetwork::CPUSurfaceGroup* pGroup : groupsOn(*pFar))
            if (ConnectToNearestSymbolClamp(pGroup->symbolClamps, part, sClamp)) {
                bJoinedOnFarSurface = true;
                break;
            }
    }
    if (bJoinedOnFarSurface && !clamps.GetClampsOfPU(&node, -1).empty())
        node.FixAllHopEnds();
}

void CRCContainer::FormMissingConnections()
{
    if (!m_pProject)
        return;
    for (CApparatus& apparatus : m_pProject->GetAppContainer()) {
        for (CPart& part : apparatus.GetParts()) {
            if (!part.GetDescription())
                continue;
            for (const CClampDescription& clamp : part.GetDescription()->m_Clamps) {
                const QString& sName = clamp.m_strNumber;
                CPU* pNode = nullptr;
                if (!GetAAPeersOfApparatusClamp(part, sName).empty() ||
                    !part.FindConnectedPU(sName, pNode) || !pNode)
                    continue;
                const CPUNetwork* pRecord = FindNetworkRecord(*pNode);
                if (pRecord)
                    ConnectClampToNearestCandidate(part, sName,
                                                   BuildApparatusEnds(pRecord->m_symbolClamps));
            }
        }
    }
}

void CRCContainer::DropAAWiresBetweenTerminalFedClamps(const CPU& node)
{
    const std::vector<CCOA> fed = GetPUATApparatusEnds(node);
    // Where each fed clamp occurs last: a record's end is "from here on" while that is not past.
    std::map<EndKey, std::size_t> last;
    for (std::size_t a = 0; a < fed.size(); ++a)
        last[EndKeyOf(fed[a])] = a;
    AAGroupRecords records;
    std::set<EndKey> held;
    for (std::size_t s = 0; s < fed.size(); ++s) {
        const CCOA& from = fed[s];
        if (!from.GetPart())
            continue;
        for (const CCOA& peer : GetAAPeersOfApparatusClamp(*from.GetPart(), from.GetClampName()))
            if (peer.GetPart() && held.insert(EndKeyOf(peer)).second)
                records.push_back(
                    {peer, GetAAPeersOfApparatusClamp(*peer.GetPart(), peer.GetClampName())});
        for (const CAAGroupRecord& r : records) {
            const auto it = last.find(EndKeyOf(r.end));
            if (it != last.end() && it->second >= s && !r.peers.empty() &&
                r.peers.front().GetPart())
                DeleteAABetween(*r.end.GetPart()->GetApparatus(), r.end.GetClampName(),
                                *r.peers.front().GetPart()->GetApparatus(),
                                r.peers.front().GetClampName());
        }
    }
}

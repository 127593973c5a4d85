// What potential nodes reach over the connection points: symbol clamps, clamp symbols and
// jumpers grouped by mounting surface, the place of a node's marking on a sheet, and the line
// ends the node refresh reads.

#include "main/lines/pointbasecontainer.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/jumper.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/ugoclamp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Clamp positions on the sheet, as lines end on them.
constexpr std::int32_t kClampMode = 3;
// Ground symbols lying on a line of the node mark its record.
constexpr std::int32_t kGroundSymbolKind = 1;
// The symbol kinds a sheet accepts: circuit symbols, connection-diagram symbols.
constexpr int kCircuitSymbols = 1;
constexpr int kConnectionSymbols = 2;
// A marking point moves towards the middle of its line until it lies this close.
constexpr double kMarkNearMiddle = 3.0;

CDPoint Rounded(CDPoint point)
{
    point.Round(0);
    return point;
}

// Within 0.0002.
double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::uint32_t IdOf(const CPU* pNode)
{
    return pNode ? pNode->GetID() : 0;
}

CPU* NodeOfLine(const CLineBase* pLine)
{
    const CLWire* pWire = pLine->GetLastWire();
    return pWire ? pWire->m_pPU : nullptr;
}

bool IsSimpleLineOf(const CLineBase* pLine, std::uint32_t nPU)
{
    return pLine->GetLineKind() == CLineBase::kSimple && IdOf(NodeOfLine(pLine)) == nPU && nPU != 0;
}

// Connection-diagram symbols go on exactly the connection-diagram, connection-scheme and
// general-scheme sheets; one virtual call where the walks ask per point.
bool OnConnectionDiagram(const CGraphSheet* pSheet)
{
    return pSheet && pSheet->AcceptsKind(kConnectionSymbols);
}

bool OnCircuitSheet(const CGraphSheet* pSheet)
{
    return pSheet && pSheet->AcceptsKind(kCircuitSymbols);
}

// The sheet of the point's junction symbol, where the walks look for it.
const CGraphSheet* SymbolSheet(const CConPoint* pPoint)
{
    const CLCPUGOSimple* pDot = pPoint->GetGraphic();
    return pDot ? pDot->GetSheet() : pPoint->GetSheet(0);
}

CPU* FirstSimpleLineNode(const CConPoint* pPoint)
{
    for (const CLineBase* pLine : pPoint->GetLines())
        if (pLine->GetLineKind() == CLineBase::kSimple)
            return NodeOfLine(pLine);
    return nullptr;
}

// The number of the circuit symbol's first clamp lying at the point (both rounded); 0 none.
std::int32_t ClampOfSymbolAt(CUGOE3& symbol, const CDPoint& point)
{
    const std::unique_ptr<CUGOPointsBase> pCollector = symbol.CreatePointCollector();
    if (!pCollector)
        return 0;
    const CDPoint at = Rounded(point);
    std::vector<CDPointID> clamps;
    for (const CDPointID& clamp : pCollector->GetPoints(clamps, kClampMode))
        if (Rounded(clamp.point).Coincides(at))
            return std::int32_t(clamp.id);
    return 0;
}

// The apparatus clamp behind a symbol clamp: its part and last clamp name.
struct CApparatusClamp
{
    const CPart* pPart = nullptr;
    QString sName;
    bool IsKnown() const { return pPart && !sName.isEmpty(); }
    bool operator==(const CApparatusClamp&) const = default;
};

CApparatusClamp ApparatusClampOf(const CUGOOnSheet& symbol, std::int32_t nClamp)
{
    const QStringList names = symbol.GetClampNames(nClamp);
    return {symbol.FindClampPart(nClamp), names.isEmpty() ? QString() : names.back()};
}

// Lines of P whose ends both lie on the ends of one line of R.
int CountCoincidentLines(const std::vector<CLineBase*>& linesP,
                         const std::vector<CLineBase*>& linesR)
{
    return int(std::count_if(linesP.begin(), linesP.end(), [&linesR](const CLineBase* p) {
        return std::any_of(linesR.begin(), linesR.end(), [p](const CLineBase* r) {
            return p->GetStart().Coincides(r->GetStart()) && p->GetEnd().Coincides(r->GetEnd());
        });
    }));
}

void DropHopOnlyGroups(CPUNetwork& network)
{
    std::erase_if(network.m_surfaceGroups, [](const CPUNetwork::CPUSurfaceGroup& group) {
        return !group.jumperHops.empty() && group.symbolClamps.empty();
    });
}

CPUNetwork::CPUSurfaceGroup& GroupOfSurface(CPUNetwork& network, const CESurface* pSurface)
{
    const auto it =
        std::find_if(network.m_surfaceGroups.begin(), network.m_surfaceGroups.end(),
                     [pSurface](const auto& group) {
                         return group.pSurface && group.pSurface->GetID() == pSurface->GetID();
                     });
    if (it != network.m_surfaceGroups.end())
        return *it;
    return network.m_surfaceGroups.emplace_back(
        CPUNetwork::CPUSurfaceGroup{network.m_pNode, pSurface, {}, {}});
}

} // namespace

std::span<CConPoint* const> CPointBaseContainer::NodeIndex::PointsOf(std::uint32_t nPU) const
{
    std::size_t k = nPU;
    if (!m_nodes.empty()) {
        const auto it = std::lower_bound(m_nodes.begin(), m_nodes.end(), nPU);
        if (it == m_nodes.end() || *it != nPU)
            return {};
        k = std::size_t(it - m_nodes.begin());
    }
    if (nPU == 0 || k + 1 >= m_starts.size())
        return {};
    return {m_points.data() + m_starts[k], m_points.data() + m_starts[k + 1]};
}

bool CPointBaseContainer::NodeIndex::IsGrounded(std::uint32_t nPU) const
{
    return std::binary_search(m_grounded.begin(), m_grounded.end(), nPU);
}

CPointBaseContainer::NodeIndex CPointBaseContainer::BuildNodeIndex() const
{
    NodeIndex index;
    // Each point under each of its nodes, in list order.
    std::vector<std::pair<std::uint32_t, CConPoint*>> filed;
    filed.reserve(m_items.size());
    std::uint32_t nLast = 0;
    const auto file = [&filed, &nLast](std::size_t nFirst, std::uint32_t nPU, CConPoint* pPoint) {
        // A point holds a few lines, mostly of one node: filed once under each.
        if (nPU == 0 || std::any_of(filed.begin() + std::ptrdiff_t(nFirst), filed.end(),
                                    [nPU](const auto& entry) { return entry.first == nPU; }))
            return;
        filed.emplace_back(nPU, pPoint);
        nLast = std::max(nLast, nPU);
    };
    for (const auto& pItem : m_items) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        if (!pPoint)
            continue;
        const std::size_t nFirst = filed.size();
        for (const CLineBase* pLine : pPoint->GetLines())
            file(nFirst, IdOf(NodeOfLine(pLine)), pPoint);
        for (const CConPoint::CClampPU& entry : pPoint->GetClampPUs())
            file(nFirst, entry.nPU, pPoint);
    }
    index.m_points.resize(filed.size());
    if (nLast <= 4 * filed.size() + 1024) {
        // Counted by id: after the sum the run of node n starts at m_starts[n + 1], which the
        // filing then moves to where the run of n + 1 starts.
        index.m_starts.assign(std::size_t(nLast) + 3, 0);
        for (const auto& [nPU, pPoint] : filed)
            ++index.m_starts[std::size_t(nPU) + 2];
        for (std::size_t i = 1; i < index.m_starts.size(); ++i)
            index.m_starts[i] += index.m_starts[i - 1];
        for (const auto& [nPU, pPoint] : filed)
            index.m_points[index.m_starts[std::size_t(nPU) + 1]++] = pPoint;
    } else {
        std::stable_sort(filed.begin(), filed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < filed.size(); ++i) {
            if (index.m_nodes.empty() || index.m_nodes.back() != filed[i].first) {
                index.m_nodes.push_back(filed[i].first);
                index.m_starts.push_back(std::uint32_t(i));
            }
            index.m_points[i] = filed[i].second;
        }
        index.m_starts.push_back(std::uint32_t(filed.size()));
    }
    if (m_pOwner)
        for (const auto& pSymbol : m_pOwner->GetCrossRefContainer().GetSymbols())
            if (const CLineBase* pLine = pSymbol->GetLine();
                pSymbol->GetSymbolKind() == kGroundSymbolKind && pLine && NodeOfLine(pLine))
                index.m_grounded.push_back(NodeOfLine(pLine)->GetID());
    std::sort(index.m_grounded.begin(), index.m_grounded.end());
    return index;
}

void CPointBaseContainer::CollectPUNetwork(CPUNetwork& network, CPU* pNode) const
{
    CollectPUNetwork(network, pNode, BuildNodeIndex());
}

void CPointBaseContainer::CollectPUNetwork(CPUNetwork& network, CPU* pNode,
                                           const NodeIndex& index) const
{
    network = CPUNetwork();
    if (!pNode)
        return;
    for (CConPoint* pPoint : index.PointsOf(pNode->GetID())) {
        const CLCPUGOSimple* pDot = pPoint->GetGraphic();
        if (!pDot || pDot->m_bSuppressed || OnConnectionDiagram(pDot->GetSheet()) ||
            !pPoint->CarriesPU(pNode->GetID()))
            continue;
        network.m_pNode = pNode;
        TraversePoint(pPoint, network, false, index);
    }
    if (network.m_pNode)
        DropHopOnlyGroups(network);
}

void CPointBaseContainer::CollectNodeNetworks(std::vector<CPUNetwork>& networks, CPU* pNode,
                                              std::unordered_set<std::uint32_t>& visited) const
{
    CollectNodeNetworks(networks, pNode, visited, BuildNodeIndex());
}

void CPointBaseContainer::CollectNodeNetworks(std::vector<CPUNetwork>& networks, CPU* pNode,
                                              std::unordered_set<std::uint32_t>& visited,
                                              const NodeIndex& index) const
{
    if (!pNode || !visited.insert(pNode->GetID()).second)
        return;
    const std::size_t nRecord = networks.size();
    for (CConPoint* pPoint : index.PointsOf(pNode->GetID())) {
        const auto& lines = pPoint->GetLines();
        if (std::none_of(lines.begin(), lines.end(),
                         [pNode](const CLineBase* pLine) {
                             return IsSimpleLineOf(pLine, pNode->GetID());
                         }) ||
            OnConnectionDiagram(SymbolSheet(pPoint)))
            continue;
        if (networks.size() == nRecord) {
            CPUNetwork& record = networks.emplace_back();
            record.m_pNode = pNode;
            record.m_nKind1Flag = index.IsGrounded(pNode->GetID()) ? 1 : 0;
        }
        // A point is walked once: a second line of the node there would find it all known.
        TraversePoint(pPoint, networks[nRecord], true, index);
    }
    if (networks.size() == nRecord)
        return;
    DropHopOnlyGroups(networks[nRecord]);
    // The list grows while it is walked, so records are reached by place; a record's next
    // nodes stay as they are. The visited set keeps every node to one record.
    for (std::size_t i = nRecord; i < networks.size(); ++i)
        for (std::size_t j = 0; j < networks[i].m_nextNodes.size(); ++j)
            CollectNodeNetworks(networks, networks[i].m_nextNodes[j], visited, index);
}

void CPointBaseContainer::TraversePoint(CConPoint* pPoint, CPUNetwork& network, bool bWithHops,
                                        const NodeIndex& index) const
{
    if (!pPoint)
        return;
    CUGOBase* pSymbol = pPoint->GetSymbol();
    if (auto* pJumper = dynamic_cast<CJumper*>(pSymbol);
        pJumper && !network.HasJumper(pJumper->GetID())) {
        network.m_jumpers.push_back(pJumper);
        const CDPoint at = pPoint->GetPoint(0);
        CDPoint other;
        for (const CDPointID& clamp : pJumper->GetClampPoints())
            if (!clamp.point.Coincides(at)) {
                other = clamp.point;
                break;
            }
        const CConPoint* pOther = FindPointAt(pJumper->GetSheet(), other);
        CPU* pNext = pOther ? FirstSimpleLineNode(pOther) : nullptr;
        if (pNext)
            network.AddNextPU(pNext);
        if (bWithHops)
            AddJumperHop(pJumper, pNext, network);
    } else if (auto* pE3 = dynamic_cast<CUGOE3*>(pSymbol)) {
        const std::int32_t nClamp = ClampOfSymbolAt(*pE3, pPoint->GetPoint(0));
        if (nClamp != 0 && !network.HasSymbolClamp(nClamp, pE3->GetID())) {
            CPUNetwork::CSymbolClamp entry{pE3, nClamp, pE3->GetKind(), pE3->GetID(), {}};
            const std::vector<QUuid> keys = pE3->GetClampKeys(nClamp);
            if (!keys.empty())
                entry.clampID = keys.back();
            if (const CPart* pPart = network.m_pNode ? pE3->FindClampPart(nClamp) : nullptr) {
                const QStringList names = pPoint->GetClampNamesOfPU(network.m_pNode->GetID());
                if (!names.isEmpty())
                    entry.clampID = pPart->GetGUIDByName(names.back());
            }
            bool bRepeated = false;
            const CApparatusClamp clamp = ApparatusClampOf(*pE3, nClamp);
            for (const CPUNetwork::CSymbolClamp& known : network.m_symbolClamps) {
                if (known.pSymbol != pE3 || !clamp.IsKnown() ||
                    !(ApparatusClampOf(*pE3, known.nClamp) == clamp))
                    continue;
                bRepeated = CheckRepeatedSymbolClamp(pPoint, pE3, network, index);
                break;
            }
            if (!bRepeated) {
                network.m_symbolClamps.push_back(entry);
                AddToSurfaceGroup(entry, network);
            }
        }
    }
    if (const CUGOClamp* pClamp = pPoint->GetClampObject();
        pClamp && std::find(network.m_clampSymbols.begin(), network.m_clampSymbols.end(),
                            pClamp->GetID()) == network.m_clampSymbols.end())
        network.m_clampSymbols.push_back(pClamp->GetID());
}

bool CPointBaseContainer::CheckRepeatedSymbolClamp(const CConPoint* pPoint, const CUGOBase* pSymbol,
                                                   CPUNetwork& network,
                                                   const NodeIndex& index) const
{
    const std::vector<CLineBase*>& linesP = pPoint->GetLines();
    const CPU* pNode = linesP.empty() ? nullptr : NodeOfLine(linesP.back());
    if (!pNode)
        return true;
    for (const CConPoint* pOther : index.PointsOf(pNode->GetID())) {
        const auto& linesR = pOther->GetLines();
        const auto* pOtherSymbol = dynamic_cast<const CUGOE3*>(pOther->GetSymbol());
        if (!pOtherSymbol || pOtherSymbol == pSymbol ||
            std::none_of(linesR.begin(), linesR.end(), [pNode](const CLineBase* pLine) {
                return IsSimpleLineOf(pLine, pNode->GetID());
            }))
            continue;
        if (CountCoincidentLines(linesP, linesR) != 1)
            continue;
        auto& entries = network.m_symbolClamps;
        const auto own = std::find_if(entries.begin(), entries.end(),
                                      [pSymbol](const auto& e) { return e.pSymbol == pSymbol; });
        if (entries.empty())
            return true;
        if (entries.size() == 2) {
            if (own != entries.end())
                entries.erase(own);
            return false;
        }
        return own == entries.end();
    }
    return true;
}

void CPointBaseContainer::AddToSurfaceGroup(const CPUNetwork::CSymbolClamp& entry,
                                            CPUNetwork& network) const
{
    const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(entry.pSymbol);
    const CApparatus* pApparatus = pSymbol ? pSymbol->GetApparatus() : nullptr;
    const CESurface* pSurface =
        pApparatus && m_pOwner
            ? m_pOwner->GetEComponents().FindApparatusSurface(pApparatus->GetRootApparatus())
            : nullptr;
    if (pSurface)
        GroupOfSurface(network, pSurface).symbolClamps.push_back(entry);
}

void CPointBaseContainer::AddJumperHop(const CJumper* pJumper, CPU* pNextNode,
                                       CPUNetwork& network) const
{
    if (const CESurface* pSurface = pJumper->GetSurface())
        GroupOfSurface(network, pSurface).jumperHops.push_back({pJumper, pNextNode});
}

CConPoint* CPointBaseContainer::FindPointAt(const CSheetBase* pSheet, const CDPoint& point) const
{
    const auto* pIndex = dynamic_cast<const CPContainer*>(this);
    if (!pIndex || !pSheet)
        return nullptr;
    const CDPoint at = Rounded(point);
    auto [it, last] = pIndex->FirstIndex().equal_range(CPContainer::KeyOf(at));
    for (; it != last; ++it) {
        CConPoint* pPoint = it->second.pPoint;
        const CGraphSheet* pAt = pPoint ? pPoint->GetSheet(0) : nullptr;
        if (pAt && pAt->IsSameSheet(*pSheet) && Rounded(pPoint->GetPoint(0)).Coincides(at))
            return pPoint;
    }
    return nullptr;
}

bool CPointBaseContainer::HasLineEndAt(const CSheetBase* pSheet, const CDPoint& point) const
{
    const auto* pIndex = dynamic_cast<const CPContainer*>(this);
    if (!pIndex)
        return false;
    const CDPoint at = Rounded(point);
    const std::uint32_t nKey = CPContainer::KeyOf(at);
    for (const CPContainer::Index* pEnds : {&pIndex->FirstIndex(), &pIndex->SecondIndex()}) {
        auto [it, last] = pEnds->equal_range(nKey);
        for (; it != last; ++it) {
            const CPContainer::CIndexEntry& e = it->second;
            const CGraphSheet* pAt =
                e.pConnection->GetSheet(pEnds == &pIndex->FirstIndex() ? 0 : 1);
            if (pAt && pAt->IsSameSheet(*pSheet) && Rounded(*e.pCoordinates).Coincides(at))
                return true;
        }
    }
    return false;
}

CDPoint CPointBaseContainer::FindPUMarkPoint(CSheetBase* pSheet, const CPU* pNode) const
{
    const double dMax = std::numeric_limits<double>::max();
    const CLContainer* pLines = GetLineContainer();
    if (!pSheet || !pNode || !pLines)
        return CDPoint(dMax, dMax);
    std::vector<CLineBase*> lines;
    pLines->GetLinesOfPU(pNode->GetID(), lines);
    for (const CLineBase* pLine : lines) {
        if (pLine->GetLineKind() != CLineBase::kSimple || !pLine->GetSheet() ||
            !pLine->GetSheet()->IsSameSheet(*pSheet))
            continue;
        const CDPoint start = Rounded(pLine->GetStart());
        const CDPoint end = Rounded(pLine->GetEnd());
        if (!HasLineEndAt(pSheet, start))
            return start;
        if (!HasLineEndAt(pSheet, end))
            return end;
    }
    // The node's points hold every point on one of its lines.
    std::vector<const CLineBase*> candidates;
    const NodeIndex index = BuildNodeIndex();
    for (const CConPoint* pPoint : index.PointsOf(pNode->GetID())) {
        const CGraphSheet* pAt = pPoint->GetSheet(0);
        if (!pAt || !pAt->IsSameSheet(*pSheet))
            continue;
        const auto& atPoint = pPoint->GetLines();
        if (atPoint.size() < 3 || pPoint->HasSymbol()) {
            for (const CLineBase* pLine : atPoint)
                if (IsSimpleLineOf(pLine, pNode->GetID()))
                    candidates.push_back(pLine);
        } else if (std::all_of(atPoint.begin(), atPoint.end(), [pNode](const CLineBase* p) {
                       return IsSimpleLineOf(p, pNode->GetID());
                   })) {
            return pPoint->GetPoint(0);
        }
    }
    if (candidates.empty())
        return CDPoint(dMax, dMax);
    const CLineBase* pLongest = candidates.front();
    for (const CLineBase* pLine : candidates)
        if (Distance(pLine->GetStart(), pLine->GetEnd()) >
            Distance(pLongest->GetStart(), pLongest->GetEnd()))
            pLongest = pLine;
    const CDPoint start = Rounded(pLongest->GetStart());
    const CDPoint end = Rounded(pLongest->GetEnd());
    CDPoint middle((start.x + end.x) / 2, (start.y + end.y) / 2);
    std::vector<CLineBase*> through;
    pLines->GetLinesThroughPoint(pSheet, middle, through);
    if (through.size() > 1) {
        // Off the crossing, nearer the start.
        CDPoint moved = start;
        while (Distance(moved, middle) > kMarkNearMiddle)
            moved = CDPoint((moved.x + middle.x) / 2, (moved.y + middle.y) / 2);
        middle = moved;
    }
    return Rounded(middle);
}

void CPointBaseContainer::CollectPUEnds(std::vector<CLineConnection*>& ends, const CPU* pNode,
                                        bool bCircuitSheets, bool bOtherSheets) const
{
    if (!pNode) {
        for (const auto& pItem : m_items) {
            const CGraphSheet* pSheet = pItem->GetSheet(0);
            const bool bCircuit = OnCircuitSheet(pSheet);
            if (pSheet && (bCircuit ? bCircuitSheets : bOtherSheets))
                ends.push_back(pItem.get());
        }
        return;
    }
    CollectPUEnds(ends, pNode, bCircuitSheets, bOtherSheets, BuildNodeIndex());
}

void CPointBaseContainer::CollectPUEnds(std::vector<CLineConnection*>& ends, const CPU* pNode,
                                        bool bCircuitSheets, bool bOtherSheets,
                                        const NodeIndex& index) const
{
    if (!pNode) {
        CollectPUEnds(ends, nullptr, bCircuitSheets, bOtherSheets);
        return;
    }
    for (CConPoint* pPoint : index.PointsOf(pNode->GetID())) {
        const CGraphSheet* pSheet = pPoint->GetSheet(0);
        const bool bCircuit = OnCircuitSheet(pSheet);
        if (pSheet && (bCircuit ? bCircuitSheets : bOtherSheets) &&
            (pPoint->HasSymbol() || pPoint->HasClampObject() || pPoint->GetPlugInConnection()) &&
            pPoint->CarriesPU(pNode->GetID()))
            ends.push_back(pPoint);
    }
}

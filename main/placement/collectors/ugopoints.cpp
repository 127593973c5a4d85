#include "main/placement/collectors/ugopoints.h"

#include "main/lines/linebase.h"
#include "main/lines/pointbasecontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/notyet.h"
#include "main/symbols/ugobase.h"

#include <algorithm>

void CUGOPoints::DrawMarkers(Draxon::IDocument* pDocument, std::int32_t nMode,
                             bool bCheckConnections, const CPU* pNet)
{
    if (!m_pSymbol)
        return;
    CMarkerList& markers = m_pSymbol->Markers();
    if (!markers.empty())
        return;
    std::vector<CDPointID> points;
    std::vector<CDPoint> plain;
    std::vector<CMarkerPoint> coloured;
    for (const CDPointID& p : GetPoints(points, nMode)) {
        const std::int32_t nKind = MarkerKind(p.id, bCheckConnections, pNet);
        if (nKind == kMarkerPlain)
            plain.push_back(p.point);
        else if (nKind != kMarkerNotDrawn)
            coloured.push_back({p.point, nKind});
    }
    if (!plain.empty())
        markers.push_back({DrawPlainPoints(pDocument, plain), kMarkerPlain});
    if (!coloured.empty())
        markers.push_back({DrawColouredMarkers(pDocument, coloured), kMarkerOpen});
}

void CUGOPoints::EraseMarkers(Draxon::IDocument* pDocument, std::int32_t /*nMode*/,
                              const CPU* /*pNet*/)
{
    if (m_pSymbol)
        EraseMarkerList(pDocument, m_pSymbol->Markers(), EMarkerErase::kConnectionPoints);
}

std::int32_t CUGOPoints::MarkerKind(std::uint32_t nID, bool bCheckConnections,
                                    const CPU* pNet) const
{
    if (!bCheckConnections)
        return pNet ? kMarkerNotDrawn : kMarkerPlain;
    if (IsPointConnected(nID, pNet))
        return kMarkerConnected;
    return !pNet || !IsPointConnected(nID, nullptr) ? kMarkerOpen : kMarkerPlain;
}

CPU* CUGOPoints::GetPUAtPoint(std::uint32_t nID, std::int32_t nMode) const
{
    const CLineBase* pLine = FirstLineAt(nID, nMode);
    if (!pLine || pLine->GetWires().empty())
        return nullptr;
    return pLine->GetWires().front()->m_pPU;
}

void CUGOPoints::GetPUsAtPoint(std::vector<CPU*>& nets, std::uint32_t nID, std::int32_t nMode) const
{
    const CLineBase* pLine = FirstLineAt(nID, nMode);
    if (!pLine)
        return;
    for (const auto& pWire : pLine->GetWires())
        if (pWire->m_pPU)
            nets.push_back(pWire->m_pPU);
}

bool CUGOPoints::IsPointConnected(std::uint32_t /*nID*/, const CPU* /*pNet*/) const
{
    // The clamp names at a point, the apparatus and its surface come with the schematic and
    // connection-diagram symbols.
    ThrowNotYet("CUGOPoints::IsPointConnected");
}

std::vector<CDPointID> CUGOPoints::SymbolPoints(EPointList list) const
{
    if (list == EPointList::kFirst)
        return m_pSymbol->GetClampPoints();
    return list == EPointList::kSecond ? m_pSymbol->GetMechanicalPoints()
                                       : std::vector<CDPointID>();
}

CDPoint CUGOPoints::ToSheetPoint(const CDPoint& offset) const
{
    return m_pSymbol->ToSheet(m_pSymbol->ToLocal(m_pSymbol->GetBasePoint()) + offset);
}

const CLineBase* CUGOPoints::FirstLineAt(std::uint32_t nID, std::int32_t nMode) const
{
    const CPointBaseContainer* pPoints = GetPointContainer(nMode);
    const CConPoint* pPoint =
        pPoints ? pPoints->FindConPointOfObject(m_pSymbol, static_cast<std::int32_t>(nID))
                : nullptr;
    return pPoint && !pPoint->GetLines().empty() ? pPoint->GetLines().front() : nullptr;
}

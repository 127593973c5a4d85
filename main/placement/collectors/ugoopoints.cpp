#include "main/placement/collectors/ugoopoints.h"

#include "main/lines/pointbasecontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/symbols/ugobase.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr std::int32_t kClampMode = 3;

} // namespace

void CUGOOPoints::DrawMarkers(Draxon::IDocument* pDocument, std::int32_t nMode,
                              bool bCheckConnections, const CPU* pNet)
{
    CMarkerList& markers = m_pSymbol->Markers();
    if (!markers.empty() ||
        m_pSymbol->DrawConnectionMarkers(pDocument, nMode, bCheckConnections, pNet))
        return;
    std::vector<CDPointID> points;
    for (const CDPointID& p : GetPoints(points, nMode)) {
        const std::int32_t nKind = MarkerKind(p.id, bCheckConnections, pNet);
        std::uint32_t nReference = 0;
        if (nKind == kMarkerPlain)
            nReference = DrawPlainPoints(pDocument, {p.point});
        else if (nKind != kMarkerNotDrawn)
            nReference = DrawColouredMarkers(pDocument, {{p.point, nKind}});
        markers.push_back({nReference, nKind});
    }
}

void CUGOOPoints::EraseMarkers(Draxon::IDocument* pDocument, std::int32_t /*nMode*/,
                               const CPU* /*pNet*/)
{
    EraseMarkerList(pDocument, m_pSymbol->Markers(), EMarkerErase::kOutlinePoints);
}

double CUGOOPoints::DistanceToNearestPoint(std::int32_t nMode, const CDPoint& point) const
{
    std::vector<CDPointID> points;
    double dNearest = DBL_MAX;
    for (const CDPointID& p : GetPoints(points, nMode))
        dNearest = std::min(dNearest, std::hypot(p.point.x - point.x, p.point.y - point.y));
    return dNearest;
}

std::int32_t CUGOOPoints::MarkerKind(std::uint32_t nID, bool bCheckConnections,
                                     const CPU* pNet) const
{
    if (!bCheckConnections)
        return pNet ? kMarkerNotDrawn : kMarkerPlain;
    std::vector<CPU*> nets;
    if (const CPointBaseContainer* pPoints = GetPointContainer(kClampMode))
        if (const CConPoint* pPoint =
                pPoints->FindConPointOfObject(m_pSymbol, static_cast<std::int32_t>(nID)))
            nets = pPoint->GetPUs();
    if (!pNet)
        return nets.empty() ? kMarkerPlain : kMarkerConnected;
    if (nets.empty())
        return kMarkerOpen;
    const bool bOnNet = std::any_of(nets.begin(), nets.end(), [pNet](const CPU* p) {
        return p && p->GetID() == pNet->GetID();
    });
    return bOnNet ? kMarkerConnected : kMarkerPlain;
}

std::vector<CDPointID> CUGOOPoints::SymbolPoints(EPointList list) const
{
    if (list == EPointList::kFirst)
        return m_pSymbol->GetClampPoints();
    return list == EPointList::kSecond ? m_pSymbol->GetMechanicalPoints()
                                       : std::vector<CDPointID>();
}

CDPoint CUGOOPoints::ToSheetPoint(const CDPoint& point) const
{
    return m_pSymbol->ToSheet(point);
}

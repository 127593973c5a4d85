#include "main/placement/collectors/ugoopoints.h"

#include "main/placement/collectors/notyet.h"
#include "main/symbols/ugobase.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

void CUGOOPoints::DrawMarkers(Draxon::IDocument* /*pDocument*/, std::int32_t /*nMode*/,
                              bool /*bCheckConnections*/, const CPU* /*pNet*/)
{
    // The marker list and the nets at a symbol clamp come with the symbol kinds.
    ThrowNotYet("CUGOOPoints::DrawMarkers");
}

void CUGOOPoints::EraseMarkers(Draxon::IDocument* /*pDocument*/, std::int32_t /*nMode*/,
                               const CPU* /*pNet*/)
{
    ThrowNotYet("CUGOOPoints::EraseMarkers");
}

double CUGOOPoints::DistanceToNearestPoint(std::int32_t nMode, const CDPoint& point) const
{
    std::vector<CDPointID> points;
    double dNearest = DBL_MAX;
    for (const CDPointID& p : GetPoints(points, nMode))
        dNearest = std::min(dNearest, std::hypot(p.point.x - point.x, p.point.y - point.y));
    return dNearest;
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

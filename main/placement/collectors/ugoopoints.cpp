#include "main/placement/collectors/ugoopoints.h"

#include "main/placement/collectors/notyet.h"
#include "main/symbols/ugobase.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

bool CUGOOPoints::GetPoint(std::int32_t nMode, std::uint32_t nID, CDPoint& point) const
{
    const EPointList list = ListOfMode(nMode);
    if (list == EPointList::kNone)
        return false;
    const std::vector<CDPointID> points = SymbolPoints(list);
    const auto it = std::find_if(points.begin(), points.end(),
                                 [nID](const CDPointID& p) { return p.id == nID; });
    if (it == points.end())
        return false;
    point = m_pSymbol->ToSheet(it->point);
    return true;
}

void CUGOOPoints::CollectPoints(std::int32_t nMode, std::vector<CDPointID>& list) const
{
    const EPointList selected = ListOfMode(nMode);
    if (selected == EPointList::kNone)
        return;
    for (const CDPointID& point : SymbolPoints(selected))
        list.emplace_back(m_pSymbol->ToSheet(point.point), point.id);
}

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

std::vector<CDPointID> CUGOOPoints::SymbolPoints(EPointList /*list*/) const
{
    ThrowNotYet("CUGOOPoints::GetPoints");
}

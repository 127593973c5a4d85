#include "main/placement/collectors/textpointsbase.h"

#include "main/nets/geometry/geometry.h"

#include <algorithm>

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy <= VXGeometry::COINCIDENCE_SQUARED;
}

bool CoincidesWithOther(const CDPoint& point, const std::vector<CDPointID>& points,
                        std::size_t nCount, std::size_t nIndex)
{
    for (std::size_t i = 0; i < nCount; ++i)
        if (i != nIndex && Coincide(point, points[i].point))
            return true;
    return false;
}

} // namespace

bool CTextPointsBase::SeparateCoincident(std::vector<CDPointID>& points, std::size_t nCount)
{
    nCount = std::min(nCount, points.size());
    bool bMoved = false;
    for (std::size_t i = 0; i < nCount; ++i) {
        const CDPoint shifted = ShiftOffOthers(points[i].point, points, nCount, i);
        if (shifted.x != points[i].point.x || shifted.y != points[i].point.y) {
            points[i].point = shifted;
            bMoved = true;
        }
    }
    return bMoved;
}

CDPoint CTextPointsBase::ShiftOffOthers(CDPoint point, const std::vector<CDPointID>& points,
                                        std::size_t nCount, std::size_t nIndex)
{
    nCount = std::min(nCount, points.size());
    while (CoincidesWithOther(point, points, nCount, nIndex)) {
        point.x += kSeparationStep;
        point.y += kSeparationStep;
    }
    return point;
}

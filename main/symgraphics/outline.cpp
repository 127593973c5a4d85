#include "main/symgraphics/outline.h"

#include <algorithm>
#include <cmath>

namespace {

double Cross(const CDPoint& o, const CDPoint& a, const CDPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool OnSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

double DistanceToBorder(const COutline& polygon, const CDPoint& p)
{
    double d = HUGE_VAL;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        d = std::min(d, p.DistanceToSegment(polygon[i], polygon[(i + 1) % polygon.size()]));
    return d;
}

bool AnyEdgesCloser(const COutline& a, const COutline& b, double dOffset)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const CDPoint& a0 = a[i];
        const CDPoint& a1 = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            const CDPoint& b0 = b[j];
            const CDPoint& b1 = b[(j + 1) % b.size()];
            if (SegmentsIntersect(a0, a1, b0, b1))
                return true;
            if (dOffset > 0 &&
                std::min({a0.DistanceToSegment(b0, b1), a1.DistanceToSegment(b0, b1),
                          b0.DistanceToSegment(a0, a1), b1.DistanceToSegment(a0, a1)}) < dOffset)
                return true;
        }
    }
    return false;
}

} // namespace

COutline TransformOutline(const COutline& outline, std::int32_t nCode, const CDPoint& anchor)
{
    COutline result;
    result.reserve(outline.size());
    for (const CDPoint& p : outline)
        result.push_back(CDPoint::TransformByOrientation(p, nCode, anchor, false, 0));
    return result;
}

bool PointInPolygon(const COutline& polygon, const CDPoint& point)
{
    bool bInside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const CDPoint& a = polygon[i];
        const CDPoint& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            bInside = !bInside;
    }
    return bInside;
}

bool SegmentsIntersect(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1)
{
    const double d1 = Cross(b0, b1, a0);
    const double d2 = Cross(b0, b1, a1);
    const double d3 = Cross(a0, a1, b0);
    const double d4 = Cross(a0, a1, b1);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(a0, b0, b1)) || (d2 == 0 && OnSegment(a1, b0, b1)) ||
           (d3 == 0 && OnSegment(b0, a0, a1)) || (d4 == 0 && OnSegment(b1, a0, a1));
}

bool OutlinesIntersect(const COutline& a, const COutline& b, double dOffset)
{
    if (a.empty() || b.empty())
        return false;
    if (AnyEdgesCloser(a, b, dOffset))
        return true;
    // No edges meet: either one lies wholly inside the other or they are apart.
    return (a.size() >= 3 && PointInPolygon(a, b[0])) || (b.size() >= 3 && PointInPolygon(b, a[0]));
}

bool OutlineInsideContour(const COutline& contour, const COutline& outline, double dOffset)
{
    if (contour.size() < 3 || outline.empty())
        return false;
    for (const CDPoint& p : outline)
        if (!PointInPolygon(contour, p) || DistanceToBorder(contour, p) < dOffset)
            return false;
    // A concave contour may cut through the outline between its points.
    return outline.size() < 2 || !AnyEdgesCloser(contour, outline, 0.0);
}

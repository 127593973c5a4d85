#include "main/nets/geometry/dpoint.h"

#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/orientation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using VXGeometry::COINCIDENCE_SQUARED;
using VXGeometry::LINEAR_TOLERANCE;

namespace {

double distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool isNearSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    return p.DistanceToSegment(a, b) < LINEAR_TOLERANCE;
}

CDPoint turn(const CDPoint& d, double dAngle, const CDPoint& centre)
{
    const double c = std::cos(dAngle);
    const double s = std::sin(dAngle);
    return CDPoint(centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c);
}

// The crossing of the two lines; near-horizontal and near-vertical segments take the coordinate
// of the other segment as it stands so that grid-aligned lines cross on grid points.
CDPoint lineCrossing(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1)
{
    const bool bAHorizontal = IsNearlyEqual(a0.y, a1.y);
    const bool bAVertical = IsNearlyEqual(a0.x, a1.x);
    const bool bBHorizontal = IsNearlyEqual(b0.y, b1.y);
    const bool bBVertical = IsNearlyEqual(b0.x, b1.x);
    if (bAHorizontal && bBVertical)
        return CDPoint(b0.x, a0.y);
    if (bAVertical && bBHorizontal)
        return CDPoint(a0.x, b0.y);
    // Those two rules divide by the other segment's extent; an exactly horizontal or vertical
    // other segment goes on to the rules that divide by this segment's extent instead.
    if (bAHorizontal && b1.y != b0.y)
        return CDPoint(b0.x + (a0.y - b0.y) * (b1.x - b0.x) / (b1.y - b0.y), a0.y);
    if (bAVertical && b1.x != b0.x)
        return CDPoint(a0.x, b0.y + (a0.x - b0.x) * (b1.y - b0.y) / (b1.x - b0.x));
    if (bBHorizontal)
        return CDPoint(a0.x + (b0.y - a0.y) * (a1.x - a0.x) / (a1.y - a0.y), b0.y);
    if (bBVertical)
        return CDPoint(b0.x, a0.y + (b0.x - a0.x) * (a1.y - a0.y) / (a1.x - a0.x));

    const double dxA = a1.x - a0.x;
    const double dyA = a1.y - a0.y;
    const double dxB = b1.x - b0.x;
    const double dyB = b1.y - b0.y;
    double den = dxB * dyA - dyB * dxA;
    if (std::abs(den) < LINEAR_TOLERANCE)
        den = den < 0.0 ? -LINEAR_TOLERANCE : LINEAR_TOLERANCE;
    const double dX = ((b0.y - a0.y) * dxA * dxB + dyA * dxB * a0.x - dyB * dxA * b0.x) / den;
    return CDPoint(dX, a0.y + (dX - a0.x) * dyA / dxA);
}

} // namespace

double CDPoint::Round(std::int16_t nPrecision)
{
    double dScale = 100.0;
    double dStep = 0.01;
    switch (nPrecision) {
    case 1:
        dScale = 1000.0;
        dStep = 0.001;
        break;
    case 2:
        dScale = 10000.0;
        dStep = 0.0001;
        break;
    case 3:
        dScale = 100000.0;
        dStep = 0.00001;
        break;
    default:
        break;
    }
    x = std::floor(x * dScale + 0.5) * dStep;
    y = std::floor(y * dScale + 0.5) * dStep;
    return y;
}

double CDPoint::DistanceToSegment(const CDPoint& a, const CDPoint& b) const
{
    const double e = distance(*this, a);
    const double f = distance(*this, b);
    const double len = distance(b, a);
    if (len == 0.0)
        return e;
    // Coarse test for a foot outside the segment: a point far from a short segment takes the
    // nearer end's distance even when its foot falls between the ends.
    if (std::max(e, f) > len)
        return std::min(e, f);
    const double r = std::abs((x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x)) / len;
    return std::min({r, e, f});
}

double CDPoint::NearestPointOnSegment(const CDPoint& a, const CDPoint& b, CDPoint& out) const
{
    const double dDist = DistanceToSegment(a, b);
    if (dDist == distance(*this, a)) {
        out = a;
    } else if (dDist == distance(*this, b)) {
        out = b;
    } else {
        // Not reached for a zero-length segment: its distance is the distance to a.
        const CDPoint d = b - a;
        const double t = ((x - a.x) * d.x + (y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
        out = CDPoint(a.x + t * d.x, a.y + t * d.y);
    }
    out.Round(0);
    return dDist;
}

double CDPoint::DistanceToRect(const CDPoint& c1, const CDPoint& c2) const
{
    if (c1.x <= x && x <= c2.x && c2.y <= y && y <= c1.y)
        return 0.0;
    const CDPoint rightTop(c2.x, c1.y);
    const CDPoint leftBottom(c1.x, c2.y);
    return std::min({DistanceToSegment(c1, rightTop), DistanceToSegment(rightTop, c2),
                     DistanceToSegment(c2, leftBottom), DistanceToSegment(leftBottom, c1)});
}

bool CDPoint::IsInsideSegment(const CDPoint& a, const CDPoint& b) const
{
    return DistanceToSegment(a, b) == 0.0 && distance(*this, a) >= LINEAR_TOLERANCE &&
           distance(*this, b) >= LINEAR_TOLERANCE;
}

bool CDPoint::IsOutsideSegmentBox(CDPoint p, CDPoint a, CDPoint b)
{
    return std::min(a.x, b.x) > p.x + LINEAR_TOLERANCE ||
           p.x - LINEAR_TOLERANCE > std::max(a.x, b.x) ||
           std::min(a.y, b.y) > p.y + LINEAR_TOLERANCE ||
           p.y - LINEAR_TOLERANCE > std::max(a.y, b.y);
}

bool CDPoint::BoxesApart(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1)
{
    return std::min(b0.x, b1.x) > std::max(a0.x, a1.x) + LINEAR_TOLERANCE ||
           std::min(a0.x, a1.x) - LINEAR_TOLERANCE > std::max(b0.x, b1.x) ||
           std::min(b0.y, b1.y) > std::max(a0.y, a1.y) + LINEAR_TOLERANCE ||
           std::min(a0.y, a1.y) - LINEAR_TOLERANCE > std::max(b0.y, b1.y);
}

CDPoint CDPoint::ExtendBox(CDPoint& topLeft, CDPoint& bottomRight, CDPoint p)
{
    topLeft.x = std::min(topLeft.x, p.x);
    topLeft.y = std::max(topLeft.y, p.y);
    bottomRight.x = std::max(bottomRight.x, p.x);
    bottomRight.y = std::min(bottomRight.y, p.y);
    return CDPoint((topLeft.x + bottomRight.x) * 0.5, (topLeft.y + bottomRight.y) * 0.5);
}

bool CDPoint::IsParallel(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1)
{
    const double a = GetDirectionAngle(a0.x, a0.y, a1.x, a1.y);
    const double b = GetDirectionAngle(b0.x, b0.y, b1.x, b1.y);
    for (const double dShift : {0.0, 180.0, -180.0, 360.0, -360.0}) {
        if (std::abs(a - (b + dShift)) < VXGeometry::ANGULAR_TOLERANCE)
            return true;
    }
    return false;
}

std::int32_t CDPoint::IntersectSegments(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1,
                                        CDPoint& out)
{
    if ((a0.x == a1.x && a0.y == a1.y) || (b0.x == b1.x && b0.y == b1.y))
        return INTERSECT_NONE;

    if (IsParallel(a0, a1, b0, b1)) {
        if (!isNearSegment(a0, b0, b1) && !isNearSegment(a1, b0, b1) &&
            !isNearSegment(b0, a0, a1) && !isNearSegment(b1, a0, a1))
            return INTERSECT_PARALLEL;
        if (a0.Coincides(b0) || a1.Coincides(b0))
            out = b0;
        else if (a0.Coincides(b1) || a1.Coincides(b1))
            out = b1;
        else
            return INTERSECT_PARALLEL; // overlapping without a common end
        out.Round(0);
        return INTERSECT_JOINED;
    }

    out = lineCrossing(a0, a1, b0, b1);
    if (a0.Coincides(b0) || a0.Coincides(b1) || a1.Coincides(b0) || a1.Coincides(b1)) {
        out.Round(0);
        return INTERSECT_COMMON_END;
    }
    if (isNearSegment(out, a0, a1) && isNearSegment(out, b0, b1)) {
        out.Round(0);
        return INTERSECT_CROSSING;
    }
    return INTERSECT_NONE;
}

bool CDPoint::FindTouchPoint(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1, CDPoint& out)
{
    bool bTouch = false;
    // Every test that holds overwrites out: the last one wins.
    for (const auto& [end, s0, s1] : {std::tuple{a0, b0, b1}, std::tuple{a1, b0, b1},
                                      std::tuple{b0, a0, a1}, std::tuple{b1, a0, a1}}) {
        if (isNearSegment(end, s0, s1)) {
            out = end;
            bTouch = true;
        }
    }
    if (bTouch)
        out.Round(0);
    return bTouch;
}

CDPoint CDPoint::TransformByOrientation(CDPoint p, std::int32_t nCode, const CDPoint& centre,
                                        bool bRound, std::int16_t nPrecision)
{
    // A code outside the table (a damaged record) leaves the point where it is.
    const SOrientation& orientation =
        g_Orientations[IsValidOrientation(nCode) ? std::size_t(nCode) : 0];
    CDPoint d = p - centre;
    if (orientation.bMirror)
        d.x = -d.x;
    CDPoint result = turn(d, orientation.dAngle, centre);
    if (bRound)
        result.Round(nPrecision);
    return result;
}

CDPoint CDPoint::RotateAbout(CDPoint p, double dAngle, const CDPoint& centre)
{
    CDPoint result = turn(p - centre, dAngle, centre);
    result.Round(0);
    return result;
}

bool CDPoint::Coincides(const CDPoint& other) const
{
    const double dx = x - other.x;
    const double dy = y - other.y;
    return dx * dx + dy * dy <= COINCIDENCE_SQUARED;
}

#include "libs/geditor/arcgeometry.h"

#include <cmath>
#include <numbers>

namespace VX_GEditor {

double Distance(const CPoint& a, const CPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

CPoint MiddleFromChord(const CPoint& from, const CPoint& to, const CPoint& chordMiddle, int height)
{
    const double half = Distance(from, to) / 2;
    CPoint middle(static_cast<int>((from.y - chordMiddle.y) * height / half + chordMiddle.x),
                  static_cast<int>((chordMiddle.x - from.x) * height / half + chordMiddle.y));
    if (middle.y == to.y || middle.y == from.y) {
        ++middle.y;
    }
    if (middle.x == to.x || middle.x == from.x) {
        ++middle.x;
    }
    return middle;
}

std::optional<CPoint> CircleCentre(const CPoint& p1, const CPoint& p2, const CPoint& p3)
{
    if (p1 == p3) {
        return std::nullopt;
    }
    const int dxA = p2.x - p1.x;
    const int dxB = p3.x - p2.x;
    if (dxA == 0 && dxB == 0) {
        return std::nullopt;
    }
    const double mA = dxA == 0 ? 0 : static_cast<double>(p2.y - p1.y) / dxA;
    const double mB = dxB == 0 ? 0 : static_cast<double>(p3.y - p2.y) / dxB;
    if (dxA != 0 && dxB != 0 && std::abs(mA - mB) <= 1e-9) {
        return std::nullopt;
    }
    if (dxA != 0 && dxB != 0 && mA != 0) {
        // The intersection of the perpendicular bisectors of the two legs.
        const int x = static_cast<int>(
            ((p1.y - p3.y) * mA * mB + (p1.x + p2.x) * mB - (p2.x + p3.x) * mA) / (2 * (mB - mA)));
        const int y = static_cast<int>((p1.y + p2.y) * 0.5 - (x - (p1.x + p2.x) * 0.5) / mA);
        return CPoint(x, y);
    }
    // A vertical or horizontal leg: the circumcentre from the determinant form.
    const double ax = p1.x, ay = p1.y, bx = p2.x, by = p2.y, cx = p3.x, cy = p3.y;
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::abs(d) < 1e-12) {
        return std::nullopt;
    }
    const double a2 = ax * ax + ay * ay;
    const double b2 = bx * bx + by * by;
    const double c2 = cx * cx + cy * cy;
    return CPoint(static_cast<int>((a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d),
                  static_cast<int>((a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d));
}

double DirectionByCosine(const CPoint& centre, const CPoint& point)
{
    const double length = Distance(centre, point);
    if (length == 0) {
        return 0;
    }
    double angle = std::acos((point.x - centre.x) / length) * 180 / std::numbers::pi;
    if (point.y - centre.y < 0) {
        angle = 360 - angle;
    }
    return angle;
}

unsigned long MovingType(const CPoint& from, const CPoint& to, const CPoint& middle,
                         const CPoint& storedFrom, const CPoint& storedTo,
                         const CPoint& storedMiddle)
{
    if (from != storedFrom && to != storedTo && middle != storedMiddle) {
        return 4;
    }
    if (from != storedFrom) {
        return 1;
    }
    if (to != storedTo) {
        return 2;
    }
    if (middle != storedMiddle) {
        return 3;
    }
    return 0;
}

CRect ArcMarker(unsigned long code, const CRectObject& rect, const CPoint& centre, int size)
{
    const int h = size / 2;
    CPoint p;
    switch (code) {
    case HT_START:
        p = rect.rect.TopLeft();
        break;
    case HT_END:
        p = rect.rect.BottomRight();
        break;
    case HT_MIDDLE:
        p = rect.ptFirst;
        break;
    case HT_CENTER:
        p = centre;
        break;
    default:
        return CRect();
    }
    return CRect(p.x - h, p.y - h, p.x - h + size, p.y - h + size);
}

} // namespace VX_GEditor

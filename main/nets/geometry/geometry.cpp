#include "main/nets/geometry/geometry.h"

#include <cmath>
#include <numbers>

bool IsNearlyEqual(double a, double b)
{
    return std::abs(a - b) < VXGeometry::LINEAR_TOLERANCE;
}

double GetDirectionAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // atan2 of a signed zero may give pi; a zero vector has no direction.
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    double dRad = std::atan2(dy, dx);
    if (dRad < 0.0)
        dRad += 2.0 * std::numbers::pi;
    double dDeg = dRad * 180.0 / std::numbers::pi;
    while (dDeg >= 360.0)
        dDeg -= 360.0;
    while (dDeg < 0.0)
        dDeg += 360.0;
    return dDeg;
}

#include "main/symgraphics/primitives.h"

#include <cmath>
#include <numbers>

void CCircleObject::SetParameters(const CDPoint& centre, double dRadius, std::int32_t nStyle)
{
    m_points[0] = centre;
    m_values[0] = dRadius;
    m_nStyle = nStyle;
}

void CRectangleObject::SetParameters(const CDPoint& corner, double dHeight, double dWidth,
                                     double dAngle, std::int32_t nStyle)
{
    m_points[0] = corner;
    m_values = {dHeight, dWidth, dAngle};
    m_nStyle = nStyle;
}

std::vector<CDPoint> CRectangleObject::Corners() const
{
    const double a = GetAngle() * std::numbers::pi / 180.0;
    const CDPoint along(std::cos(a) * GetWidth(), std::sin(a) * GetWidth());
    const CDPoint up(-std::sin(a) * GetHeight(), std::cos(a) * GetHeight());
    const CDPoint& p = GetCorner();
    return {p, p + along, p + along + up, p + up};
}

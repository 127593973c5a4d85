#include "libs/shared/ui/realrect.h"

#include <algorithm>

namespace VX_Shared {

CRealRect::CRealRect(float fLeft, float fTop, float fRight, float fBottom)
    : REALRECT{fLeft, fTop, fRight, fBottom}
{
}

CRealRect::CRealRect(const REALRECT& rect) : REALRECT(rect) {}

CRealRect::CRealRect(const QRect& rect) : CRealRect(EdgesOf(rect)) {}

CRealRect& CRealRect::operator=(const REALRECT& rect)
{
    REALRECT::operator=(rect);
    return *this;
}

CRealRect& CRealRect::operator=(const QRect& rect)
{
    return *this = EdgesOf(rect);
}

CRealRect& CRealRect::operator+=(const REALRECT& rect)
{
    left += rect.left;
    top += rect.top;
    right += rect.right;
    bottom += rect.bottom;
    return *this;
}

CRealRect CRealRect::operator+(const REALRECT& rect) const
{
    CRealRect sum(*this);
    return sum += rect;
}

CRealRect CRealRect::operator&(const REALRECT& rect) const
{
    const CRealRect common(std::max(left, rect.left), std::max(top, rect.top),
                           std::min(right, rect.right), std::min(bottom, rect.bottom));
    // Written so that a NaN anywhere fails the test.
    if (!(common.right >= common.left && common.bottom >= common.top) ||
        !(left == left && top == top && right == right && bottom == bottom) ||
        !(rect.left == rect.left && rect.top == rect.top && rect.right == rect.right &&
          rect.bottom == rect.bottom))
        return CRealRect(0, 0, 0, 0);
    return common;
}

bool CRealRect::operator==(const REALRECT& rect) const
{
    return left == rect.left && top == rect.top && right == rect.right && bottom == rect.bottom;
}

CRealRect::operator QRect() const
{
    const int nLeft = static_cast<int>(left);
    const int nTop = static_cast<int>(top);
    return QRect(nLeft, nTop, static_cast<int>(right) - nLeft, static_cast<int>(bottom) - nTop);
}

CRealRect EdgesOf(const QRect& rect)
{
    return CRealRect(static_cast<float>(rect.left()), static_cast<float>(rect.top()),
                     static_cast<float>(rect.left() + rect.width()),
                     static_cast<float>(rect.top() + rect.height()));
}

} // namespace VX_Shared

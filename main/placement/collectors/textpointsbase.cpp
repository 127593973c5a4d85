#include "main/placement/collectors/textpointsbase.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/macroobject.h"
#include "main/nets/geometry/geometry.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>

namespace {

// The code that undoes an orientation: turns go back, mirrored codes are their own inverse.
std::int32_t InverseOrientation(std::int32_t nCode)
{
    return nCode < 8 ? (8 - nCode) % 8 : nCode;
}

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

void CTextPointsBase::MoveText(CMacroObject& symbol, const CDPoint& basePoint,
                               std::int32_t nOrientation, Draxon::IDrawingObject* pText,
                               std::vector<CDPointID>& points, std::size_t nCount,
                               Draxon::IDocument* pDocument, std::size_t nIndex,
                               const CDPoint& point)
{
    CDPointID& record = points[nIndex];
    // Unrounded, so that the separation steps survive.
    const CDPoint turned = symbol.ToSheet(point) - basePoint;
    const CDPoint offset =
        ShiftOffOthers(CDPoint::TransformByOrientation(turned, InverseOrientation(nOrientation),
                                                       CDPoint(), false, 0),
                       points, nCount, nIndex);
    const CDPoint delta =
        CDPoint::TransformByOrientation(offset, nOrientation, CDPoint(), false, 0) -
        CDPoint::TransformByOrientation(record.point, nOrientation, CDPoint(), false, 0);
    record.point = offset;
    if (!pText || SeparateCoincident(points, nCount)) {
        symbol.Rebuild(pDocument);
        return;
    }
    MoveHostObject(pText->Reference(), &delta.x, &delta.y);
}

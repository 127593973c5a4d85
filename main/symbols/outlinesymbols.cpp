#include "main/symbols/outlinesymbols.h"

#include "main/placement/collectors/ugoopoints.h"
#include "main/project/sheete3.h"

#include <algorithm>
#include <numbers>

namespace outlinesymbols {

namespace {

// The cursor shows a symbol's points within this distance of one.
constexpr double kCursorDistance = 25.0;
constexpr double kTolerance = 0.0002;

bool InsideBox(const CDPoint& point, const CDPoint& low, const CDPoint& high)
{
    return point.x >= std::min(low.x, high.x) - kTolerance &&
           point.x <= std::max(low.x, high.x) + kTolerance &&
           point.y >= std::min(low.y, high.y) - kTolerance &&
           point.y <= std::max(low.y, high.y) + kTolerance;
}

} // namespace

CDPoint TurnedBy(const CDPoint& point, double dDegrees, const CDPoint& centre)
{
    return CDPoint::RotateAbout(point, dDegrees * std::numbers::pi / 180.0, centre);
}

bool CrossesBox(const CUGOBase& symbol, const CDPoint& corner1, const CDPoint& corner2)
{
    const CDPoint& low = symbol.GetBoxLow();
    const CDPoint& high = symbol.GetBoxHigh();
    return !CDPoint::BoxesApart(low, high, corner1, corner2) && !InsideBox(corner1, low, high) &&
           !InsideBox(corner2, low, high);
}

void TrackPoints(Draxon::IDocument* pDocument, CUGOBase& symbol, const CDPoint& point,
                 std::int32_t nMode, const CPU* pNet)
{
    CUGOOPoints points(&symbol);
    if (points.DistanceToNearestPoint(nMode, point) < kCursorDistance)
        // Outside circuit diagrams the markers check what is connected at each point.
        points.DrawMarkers(pDocument, nMode, dynamic_cast<CSheetE3*>(symbol.GetSheet()) == nullptr,
                           pNet);
    else
        ClearPoints(pDocument, symbol);
}

void ClearPoints(Draxon::IDocument* pDocument, CUGOBase& symbol)
{
    // The markers drawn for a symbol are listed with it; without any there is nothing to hide.
    if (!symbol.AuxiliaryObjects().empty())
        CUGOOPoints(&symbol).EraseMarkers(pDocument, 0, nullptr);
}

} // namespace outlinesymbols

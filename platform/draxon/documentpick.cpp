// Picking objects with points, as the user clicks them one after another.

#include "platform/draxon/document.h"
#include "platform/draxon/drawobject.h"

#include <QLineF>

#include <algorithm>

#include <cmath>
#include <limits>

namespace Draxon {

namespace {

// How near (millimetres) a pick must come to an object's line to hit it.
constexpr double kPickTolerance = 2.0;

double DistanceToSegment(const QPointF& point, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double dLength2 = QPointF::dotProduct(ab, ab);
    const double t =
        dLength2 > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / dLength2, 0.0, 1.0) : 0.0;
    return QLineF(point, a + ab * t).length();
}

double DistanceToBox(const QPointF& point, const QRectF& box)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// Lines are hit on the line, not anywhere inside the area they enclose; other objects on
// their bounding box.
double DistanceTo(const IDocument& document, IDrawingObject& object, const QPointF& point)
{
    const CObjectData& data = object.Data();
    if (data.eType != EObjType::Polyline && data.eType != EObjType::Segment)
        return DistanceToBox(point, object.BoundingBox());
    std::vector<QPointF> points;
    points.reserve(data.points.size() + 1);
    for (const QPointF& p : data.points)
        points.push_back(document.ViewToSheet(data.nView, p));
    if (data.bClosed && points.size() > 2)
        points.push_back(points.front());
    double dBest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < points.size(); ++i)
        dBest = std::min(dBest, DistanceToSegment(point, points[i - 1], points[i]));
    return dBest;
}

} // namespace

std::size_t CDocument::PickObjects(const QString& sPrompt,
                                   const std::function<bool(IDrawingObject&)>& fnAccepts)
{
    RequireGraphic();
    ClearSelection();
    QPointF point;
    while (RequestPoint(sPrompt, point)) {
        const std::vector<std::uint32_t> near = CurrentGrid().Within(
            point, kPickTolerance,
            [this](std::uint32_t nRef, QRectF& box) { return GridBox(nRef, box); });
        IDrawingObject* pHit = nullptr;
        double dBest = kPickTolerance;
        for (std::uint32_t nRef : near) {
            CDrawObject* pObject = FindObject(nRef);
            if (!pObject || !fnAccepts(*pObject))
                continue;
            const double d = DistanceTo(*this, *pObject, point);
            if (d <= dBest) {
                dBest = d;
                pHit = pObject;
            }
        }
        if (pHit)
            Select(pHit, true);
    }
    return Selection().size();
}

} // namespace Draxon

// Picking objects with points, as the user clicks them one after another.

#include "platform/draxon/objectpick.h"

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

std::size_t PickObjects(IDocument& document, const QString& sPrompt,
                        const std::function<bool(IDrawingObject&)>& fnAccepts)
{
    document.ClearSelection();
    QPointF point;
    // One pass over the top-level objects per click: the user's clicks bound the work.
    while (document.RequestPoint(sPrompt, point)) {
        IDrawingObject* pHit = nullptr;
        double dBest = kPickTolerance;
        for (IDrawingObject* pObject : document.Objects()) {
            if (DistanceToBox(point, pObject->BoundingBox()) > kPickTolerance ||
                !fnAccepts(*pObject))
                continue;
            const double d = DistanceTo(document, *pObject, point);
            if (d <= dBest) {
                dBest = d;
                pHit = pObject;
            }
        }
        if (pHit)
            document.Select(pHit, true);
    }
    return document.Selection().size();
}

} // namespace Draxon

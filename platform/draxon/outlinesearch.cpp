#include "platform/draxon/outlinesearch.h"

#include <cmath>
#include <numbers>

namespace Draxon {

namespace {

constexpr int kCircleVertices = 72;

std::optional<QPolygonF> OutlineOf(const IDrawingObject& object)
{
    const CObjectData& d = object.Data();
    QPolygonF polygon;
    switch (d.eType) {
    case EObjType::Polyline:
        if (!d.bClosed)
            return std::nullopt;
        [[fallthrough]];
    case EObjType::Hatch:
        if (!IsCircleHatch(d)) {
            polygon = QPolygonF(QList<QPointF>(d.points.begin(), d.points.end()));
            break;
        }
        [[fallthrough]];
    case EObjType::Circle:
        for (int i = 0; i < kCircleVertices; ++i) {
            const double a = 2 * std::numbers::pi * i / kCircleVertices;
            polygon << d.points[0] + QPointF(std::cos(a), std::sin(a)) * d.dRadius;
        }
        break;
    default:
        return std::nullopt;
    }
    return polygon;
}

double Area(const QPolygonF& polygon)
{
    double a = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& p = polygon[i];
        const QPointF& q = polygon[(i + 1) % polygon.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(a) / 2;
}

} // namespace

std::optional<QPolygonF> FindOutlineAround(IDocument& document, const QPointF& point,
                                           std::int32_t nView)
{
    std::optional<QPolygonF> best;
    double dBestArea = 0;
    for (IDrawingObject* pObject : document.Objects(nView < 0 ? document.ActiveView() : nView)) {
        std::optional<QPolygonF> outline = OutlineOf(*pObject);
        if (!outline || !outline->containsPoint(point, Qt::OddEvenFill))
            continue;
        const double dArea = Area(*outline);
        if (!best || dArea < dBestArea) {
            best = std::move(outline);
            dBestArea = dArea;
        }
    }
    return best;
}

} // namespace Draxon

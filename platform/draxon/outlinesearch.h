#pragma once

// The outline search of the host: the closed outline of a sheet around a point, which a fill
// or hatch then covers.

#include "platform/draxon/idocument.h"

#include <QPolygonF>

#include <optional>

namespace Draxon {

// The smallest closed outline (closed polyline, circle or hatch boundary) among the top-level
// objects of one view that holds the point; the point and the outline are in that view's
// coordinates (nView -1: the active view). nullopt when no outline holds the point.
DRAXONCORE_EXPORT std::optional<QPolygonF>
FindOutlineAround(IDocument& document, const QPointF& point, std::int32_t nView = -1);

} // namespace Draxon

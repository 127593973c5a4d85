#pragma once

// The outline search of the host: the closed outline of a sheet around a point, which a fill
// or hatch then covers.

#include "platform/draxon/idocument.h"

#include <QPolygonF>

#include <optional>

namespace Draxon {

// The smallest closed outline (closed polyline, circle or hatch boundary, in sheet
// coordinates) among the top-level objects of the document that holds the point; nullopt when
// none does.
DRAXONCORE_EXPORT std::optional<QPolygonF> FindOutlineAround(IDocument& document,
                                                             const QPointF& point);

} // namespace Draxon

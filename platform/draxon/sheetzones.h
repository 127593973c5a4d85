#pragma once

// The frame of a layout sheet and its zones: the frame lies 20 mm inside the binding (left) edge
// of the paper and 5 mm inside the others; it is divided into columns numbered from 1 at the left
// and rows lettered from A at the top (I and O left out), each close to 50 mm.

#include <QPointF>
#include <QRectF>
#include <QString>

#include "draxoncore_export.h"

namespace Draxon {

// The frame inside the paper (millimetres, y upwards); invalid when the paper is too small.
DRAXONCORE_EXPORT QRectF FormatFrame(const QRectF& paper);
// The zone of the frame that holds the point, as row letter and column number ("B3"); a point on
// a border between two zones belongs to the one on its right or below it. Empty outside.
DRAXONCORE_EXPORT QString FrameZone(const QRectF& frame, const QPointF& point);

} // namespace Draxon

#pragma once

// Geometry shared by the arc shapes. Results truncate toward zero like the shapes' coordinates.

#include "libs/geditor/gobject.h"

#include <optional>

namespace VX_GEditor {

double Distance(const CPoint& a, const CPoint& b);

// The point at distance height from the chord's midpoint, perpendicular to the chord, nudged so
// that neither leg from an end to it is exactly horizontal or vertical.
CPoint MiddleFromChord(const CPoint& from, const CPoint& to, const CPoint& chordMiddle, int height);

// The centre (truncated) of the circle through three points; none when the ends coincide or the
// points are collinear.
std::optional<CPoint> CircleCentre(const CPoint& p1, const CPoint& p2, const CPoint& p3);

// Direction in degrees, [0, 360), of the vector from centre to point, from the arc cosine.
double DirectionByCosine(const CPoint& centre, const CPoint& point);

// Which of the three defining points changed: 4 none equal, 1 start, 2 end, 3 middle, 0 none.
unsigned long MovingType(const CPoint& from, const CPoint& to, const CPoint& middle,
                         const CPoint& storedFrom, const CPoint& storedTo,
                         const CPoint& storedMiddle);

// The size × size marker of an arc's start, end, middle (rect.ptFirst) or centre, centred on it.
CRect ArcMarker(unsigned long code, const CRectObject& rect, const CPoint& centre, int size);

} // namespace VX_GEditor

#pragma once

// The objects of the large benchmark sheets: segments, circles, texts and polylines in turn,
// 400 to a row, 2 mm apart, the first at (x0, y0).

#include "platform/draxon/draxontypes.h"

#include <QString>

inline Draxon::CObjectData BenchSheetObject(int i, double x0, double y0)
{
    using namespace Draxon;
    const double x = x0 + (i % 400) * 2.0;
    const double y = y0 + (i / 400) * 2.0;
    CObjectData d;
    switch (i % 4) {
    case 0:
        d.eType = EObjType::Segment;
        d.points = {{x, y}, {x + 1.5, y + 1}};
        break;
    case 1:
        d.eType = EObjType::Circle;
        d.points = {{x, y}};
        d.dRadius = 0.7;
        break;
    case 2:
        d.eType = EObjType::Text;
        d.points = {{x, y}};
        d.dHeight = 1.5;
        d.sText = QStringLiteral("K%1").arg(i);
        break;
    default:
        d.eType = EObjType::Polyline;
        d.points = {{x, y}, {x + 1, y}, {x + 1, y + 1}};
        break;
    }
    return d;
}

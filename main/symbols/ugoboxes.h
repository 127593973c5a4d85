#pragma once

// Selection of grouping and auxiliary symbols by a rectangle or segment: a symbol is met when its
// box meets the corners' box and holds neither corner, so that a segment merely ending at a
// symbol does not select it while one crossing it does.

#include "main/symbols/ugobase.h"

inline bool CrossesBox(const CUGOBase& symbol, const CDPoint& corner1, const CDPoint& corner2)
{
    const CDPoint& low = symbol.GetBoxLow();
    const CDPoint& high = symbol.GetBoxHigh();
    return !CDPoint::BoxesApart(low, high, corner1, corner2) &&
           CDPoint::IsOutsideSegmentBox(corner1, low, high) &&
           CDPoint::IsOutsideSegmentBox(corner2, low, high);
}

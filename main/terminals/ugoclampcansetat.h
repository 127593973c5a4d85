#pragma once

// Whether a clamp symbol, or a ground or frame symbol, may stand at a point of a sheet.

#include "main/nets/geometry/dpoint.h"

#include <cstdint>

class CGraphSheet;
class CUGOClampContainer;

// A free point on lines, or a connection point, with simple lines only that carry no line-end
// symbol there; nodes of ground and frame symbols not merged (the user is told); and no clamp
// symbol other than the one with the id (-1: none) standing there. A point near an end of a
// single line moves onto that end first.
bool CanSetClampSymbolAt(const CUGOClampContainer& clamps, CGraphSheet* pSheet, CDPoint& point,
                         std::int32_t nClampID);

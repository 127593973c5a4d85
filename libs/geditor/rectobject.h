#pragma once

#include "libs/geditor/geometry.h"

namespace VX_GEditor {

// A shape's geometry. Line shapes keep their start in (left, top) and their end in
// (right, bottom); the arc shapes use the two additional points.
struct CRectObject
{
    CRect rect;
    CPoint ptFirst;
    CPoint ptSecond;

    friend constexpr bool operator==(const CRectObject&, const CRectObject&) = default;
};

} // namespace VX_GEditor

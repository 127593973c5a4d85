#pragma once

// A rectangle of four floats. As a layout specification each value is the share of the parent's
// size change added to that edge: {0,0,1,0} stretches horizontally, {1,1,1,1} follows the
// bottom-right corner.

#include "VX_SharedUI_export.h"

#include <QRect>

#include <cstdint>

namespace VX_Shared {

struct REALRECT
{
    float left;
    float top;
    float right;
    float bottom;
};

// A control identifier and its edge fractions: one row of a layout table.
struct SIZING
{
    std::uint32_t nId;
    REALRECT rect;
};

class VX_SHAREDUI_EXPORT CRealRect : public REALRECT
{
public:
    CRealRect() = default; // values left unset, like the plain structure
    CRealRect(float fLeft, float fTop, float fRight, float fBottom);
    CRealRect(const REALRECT& rect);
    CRealRect(const QRect& rect);
    CRealRect& operator=(const REALRECT& rect);
    CRealRect& operator=(const QRect& rect);

    CRealRect& operator+=(const REALRECT& rect);
    CRealRect operator+(const REALRECT& rect) const;
    // The common part; (0, 0, 0, 0) when there is none or a value is NaN.
    CRealRect operator&(const REALRECT& rect) const;
    bool operator==(const REALRECT& rect) const;
    bool operator!=(const REALRECT& rect) const { return !(*this == rect); }
    // Each value truncated toward zero; right and bottom are the exclusive edges.
    operator QRect() const;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    bool IsNormalized() const { return right >= left && bottom >= top; }
};

// The exclusive-edge rectangle of a widget geometry, as the layout keeps it.
VX_SHAREDUI_EXPORT CRealRect EdgesOf(const QRect& rect);

} // namespace VX_Shared

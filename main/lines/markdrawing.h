#pragma once

// What the cable and cord marks share when they draw into the host: their macro object placed at
// the anchor, a drawing group for the outline, their texts and the angle snapping of their
// rotation hot points.

#include "main/nets/geometry/dpoint.h"

#include <cstdint>

namespace Draxon {
class IDocument;
class IDrawingObject;
} // namespace Draxon

class CLineBase;
class CMacroObject;
class CTextFieldValuePoint;

namespace MarkDrawing {

// A new macro object at the point, angle 0; its reference. Symbols on lines and table points
// place theirs the same way.
std::uint32_t NewMacro(Draxon::IDocument* pDocument, const CDPoint& at);
// The macro object moved to the point, angle 0.
void PlaceMacro(std::uint32_t nReference, const CDPoint& at);

// A drawing group named "1" in the macro object; the macro object is updated when it closes.
class CGroup
{
public:
    CGroup(Draxon::IDocument* pDocument, std::uint32_t nMacro);
    ~CGroup();
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;
    explicit operator bool() const { return m_pGroup != nullptr; }

    // Line style 1.
    void Segment(const CDPoint& a, const CDPoint& b);
    // Counter-clockwise from start to end.
    void Arc(const CDPoint& centre, double dRadius, const CDPoint& start, const CDPoint& end);

private:
    Draxon::IDocument* m_pDocument;
    Draxon::IDrawingObject* m_pMacro = nullptr;
    Draxon::IDrawingObject* m_pGroup = nullptr;
};

// A segment of line style 1 straight in the macro object.
void AddSegment(Draxon::IDocument* pDocument, std::uint32_t nMacro, const CDPoint& a,
                const CDPoint& b);

// The point turned counter-clockwise about the centre, rounded to two decimals.
CDPoint RotateDegrees(const CDPoint& p, double dDegrees, const CDPoint& centre);
// The direction from the point to the line's far end, degrees in [0, 360).
double DirectionToFarEnd(const CLineBase& line, const CDPoint& at);
// The nearest of 0, 90, 180, 270 (360 counts as 0), the earlier on a tie; the angle is brought
// into [0, 360) first.
double SnapAngle(double dDegrees);

// The text of the mark with the attribute value (0 or 1) replaced in its macro object when it
// changed, or drawn when there is none; the new text's reference, 0 when nothing was drawn.
std::uint32_t ReplaceText(Draxon::IDocument* pDocument, const CMacroObject& mark,
                          std::uint32_t nMacro, CTextFieldValuePoint& text, double dAngle,
                          std::int32_t nAlign, std::uint32_t nValue);

} // namespace MarkDrawing

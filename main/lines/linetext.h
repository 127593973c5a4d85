#pragma once

// What the line kinds share when they write their texts into the host.

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CTextFieldValuePoint;

// The text takes the style at that position of the sheet's document settings; a position the
// settings do not hold leaves it alone.
void ApplyLineTextStyle(const CGraphSheet* pSheet, int nStyle, CTextFieldValuePoint& text);
// Text angles in (112.5, 292.5] are turned by 180 degrees to read upright.
double UprightTextAngle(double dAngle);
// Draws the text into the parent in place of the old object when its value changed; 0 when the
// old object stays.
std::uint32_t ReplaceLineText(Draxon::IDocument* pDocument, std::uint32_t nOld,
                              const CTextFieldValuePoint& value, double dAngle, std::int32_t nAlign,
                              std::uint32_t nParent);

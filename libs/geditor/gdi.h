#pragma once

// The few device-context rules the shapes are written against, carried out on a QPainter:
// COLORREF colours, rectangles with exclusive right and bottom, pens by line style, XOR drawing.
// A QPainter's pen, brush and composition mode stand for the selected pen, brush and mixing mode.

#include "libs/geditor/gobject.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <optional>

namespace VX_GEditor {

QColor ToQColor(COLORREF color);

// Pen of a rectangle border (forLine false) or of a line; no value means "no pen of its own".
std::optional<QPen> StylePen(GLineStyle style, COLORREF color, bool forLine);

// A one-pixel pen of the colour and Qt pen style.
QPen CosmeticPen(COLORREF color, Qt::PenStyle style = Qt::SolidLine);

// A dotted black pen for XOR outlines: its gaps take the white background, so they invert.
void SelectTrackerPen(QPainter* pDC);

// Rectangle() with the current pen and brush: outline on the pixels left..right-1 and
// top..bottom-1, interior filled with the brush.
void DrawGdiRectangle(QPainter* pDC, const CRect& rect);

// FillRect(): the pixels left..right-1, top..bottom-1 in the colour.
void FillGdiRect(QPainter* pDC, const CRect& rect, COLORREF color);

void SetGdiPixel(QPainter* pDC, int x, int y, COLORREF color);

// Saves the painter's state and restores it when the scope ends ("select the previous again").
class CPainterState
{
public:
    explicit CPainterState(QPainter* pDC) : m_pDC(pDC) { m_pDC->save(); }
    ~CPainterState() { m_pDC->restore(); }
    CPainterState(const CPainterState&) = delete;
    CPainterState& operator=(const CPainterState&) = delete;

private:
    QPainter* m_pDC;
};

inline void SetXorMode(QPainter* pDC)
{
    pDC->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

} // namespace VX_GEditor

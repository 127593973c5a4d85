#include "libs/geditor/gdi.h"

#include "libs/geditor/drawmng.h"

namespace VX_GEditor {

QColor ToQColor(COLORREF color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QPen CosmeticPen(COLORREF color, Qt::PenStyle style)
{
    QPen pen(ToQColor(color), 0, style);
    pen.setCosmetic(true);
    return pen;
}

std::optional<QPen> StylePen(GLineStyle style, COLORREF color, bool forLine)
{
    switch (style) {
    case GLS_NONE:
        if (forLine) {
            return std::nullopt;
        }
        return CosmeticPen(color);
    case GLS_SOLID:
        return CosmeticPen(forLine ? color : CGDrawMng::s_clrBorder);
    case GLS_BOLD: {
        QPen pen(ToQColor(forLine ? color : 0), 3);
        return pen;
    }
    case GLS_DASH:
        return CosmeticPen(forLine ? color : 0, Qt::DashLine);
    case GLS_DOT:
        return CosmeticPen(0, Qt::DotLine);
    }
    return std::nullopt;
}

void SelectTrackerPen(QPainter* pDC)
{
    pDC->setPen(CosmeticPen(0, Qt::DotLine));
    pDC->setBackgroundMode(Qt::OpaqueMode);
    pDC->setBackground(Qt::white);
}

void DrawGdiRectangle(QPainter* pDC, const CRect& rect)
{
    if (rect.IsRectEmpty()) {
        return;
    }
    // The interior and the outline never overlap, so that XOR drawing inverts each pixel once.
    const bool hasPen = pDC->pen().style() != Qt::NoPen;
    const int inset = hasPen ? 1 : 0;
    if (pDC->brush().style() != Qt::NoBrush && rect.Width() > 2 * inset &&
        rect.Height() > 2 * inset) {
        pDC->fillRect(QRect(rect.left + inset, rect.top + inset, rect.Width() - 2 * inset,
                            rect.Height() - 2 * inset),
                      pDC->brush());
    }
    if (hasPen) {
        const QBrush brush = pDC->brush();
        pDC->setBrush(Qt::NoBrush);
        pDC->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
        pDC->setBrush(brush);
    }
}

void FillGdiRect(QPainter* pDC, const CRect& rect, COLORREF color)
{
    if (!rect.IsRectEmpty()) {
        pDC->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(color));
    }
}

void SetGdiPixel(QPainter* pDC, int x, int y, COLORREF color)
{
    pDC->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

} // namespace VX_GEditor

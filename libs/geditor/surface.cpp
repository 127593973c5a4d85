#include "libs/geditor/surface.h"

#include "libs/geditor/caption.h"

namespace VX_GEditor {

CGSurface::CGSurface(std::uint32_t id, const QString& name, const CRectObject& rect)
    : CGRectangle(id, rect), m_strName(name)
{
}

void CGSurface::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    CGRectangle::Draw(pDC, rect, mode, color);
}

void CGSurface::Draw(QPainter* pDC, long mode, double scale, COLORREF color)
{
    if (!pDC) {
        return;
    }
    Draw(pDC, CalcRectScale(GetRect(), scale), mode, color);
    DrawShapeCaption(pDC, *this, m_strName, m_textParam, scale);
}

} // namespace VX_GEditor

#include "libs/geditor/box.h"

#include "libs/geditor/caption.h"

namespace VX_GEditor {

CGBox::CGBox(std::uint32_t id, const QString& name, const CRectObject& rect)
    : CGRectangle(id, rect), m_strName(name)
{
    m_clrColor = RGB(253, 254, 216);
}

void CGBox::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    CGRectangle::Draw(pDC, rect, mode, color);
}

void CGBox::Draw(QPainter* pDC, long state, double scale, COLORREF colour)
{
    if (!pDC) {
        return;
    }
    Draw(pDC, CalcRectScale(GetRect(), scale), state, colour);
    DrawShapeCaption(pDC, *this, m_strName, m_textParam, scale);
}

} // namespace VX_GEditor

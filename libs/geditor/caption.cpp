#include "libs/geditor/caption.h"

#include "libs/geditor/drawmng.h"

namespace VX_GEditor {

void DrawShapeCaption(QPainter* pDC, const CGObject& shape, const QString& text,
                      const CGTextParam& param, double scale)
{
    CRect r = CGDrawMng::GetRectDrawText(pDC, text, shape.GetRect().rect, param, scale);
    r.OffsetRect(CGDrawMng::m_nIndentBCO, CGDrawMng::m_nIndentBCO);
    const CRectObject scaled = shape.CalcRectScale(CRectObject{r}, scale);
    CGDrawMng::DrawTextA(pDC, text, scaled.rect, param, CGDrawMng::s_clrText, scale);
}

} // namespace VX_GEditor

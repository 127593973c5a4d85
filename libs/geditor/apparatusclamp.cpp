#include "libs/geditor/apparatusclamp.h"

#include "libs/geditor/gdi.h"
#include "libs/geditor/logfont.h"

#include <algorithm>

namespace VX_GEditor {

CGApparatusClamp::CGApparatusClamp(const QString& name, int number, bool groupClamp)
    : m_nNumber(number), m_strName(name), m_bGroupClamp(groupClamp)
{
}

void CGApparatusClamp::CalcSizeTextClamp(QPainter* pDC)
{
    const auto font = GetDrawFont(pDC->font(), pDC->device());
    m_sizeText = CSize(std::max(font->HorizontalAdvance(m_strName), 15), font->Metrics().height());
}

void CGApparatusClamp::LightClamp(QPainter* pDC) const
{
    CPainterState state(pDC);
    pDC->setBrush(ToQColor(kLitClampColor));
    DrawGdiRectangle(pDC, m_rect);
}

} // namespace VX_GEditor

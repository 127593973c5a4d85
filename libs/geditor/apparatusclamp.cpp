#include "libs/geditor/apparatusclamp.h"

#include "libs/geditor/gdi.h"

#include <QFontMetrics>

#include <algorithm>

namespace VX_GEditor {

CGApparatusClamp::CGApparatusClamp(const QString& name, int number, bool groupClamp)
    : m_nNumber(number), m_strName(name), m_bGroupClamp(groupClamp)
{
}

void CGApparatusClamp::CalcSizeTextClamp(QPainter* pDC)
{
    const QFontMetrics metrics(pDC->font(), pDC->device());
    m_sizeText = CSize(std::max(metrics.horizontalAdvance(m_strName), 15), metrics.height());
}

void CGApparatusClamp::LightClamp(QPainter* pDC) const
{
    CPainterState state(pDC);
    pDC->setBrush(ToQColor(kLitClampColor));
    DrawGdiRectangle(pDC, m_rect);
}

} // namespace VX_GEditor

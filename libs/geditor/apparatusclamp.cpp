#include "libs/geditor/apparatusclamp.h"

#include "libs/geditor/gdi.h"

#include <QFontMetrics>

#include <algorithm>

namespace VX_GEditor {

CGApparatusClamp::CGApparatusClamp(const QString& name, int number, bool groupClamp)
    : m_nNumber(number), m_strName(name), m_bGroupClamp(groupClamp)
{
}

// The shared-ownership link is the object's own and is never copied.
CGApparatusClamp::CGApparatusClamp(const CGApparatusClamp& other)
    : std::enable_shared_from_this<CGApparatusClamp>(), m_nData(other.m_nData),
      m_nNumber(other.m_nNumber), m_strName(other.m_strName), m_bGroupClamp(other.m_bGroupClamp),
      m_ptPoint(other.m_ptPoint), m_rect(other.m_rect), m_sizeText(other.m_sizeText)
{
}

CGApparatusClamp& CGApparatusClamp::operator=(const CGApparatusClamp& other)
{
    m_nData = other.m_nData;
    m_nNumber = other.m_nNumber;
    m_strName = other.m_strName;
    m_bGroupClamp = other.m_bGroupClamp;
    m_ptPoint = other.m_ptPoint;
    m_rect = other.m_rect;
    m_sizeText = other.m_sizeText;
    return *this;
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

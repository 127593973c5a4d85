#include "main/controls/fontsamplestatic.h"

#include <QPainter>

CFontSampleStatic::CFontSampleStatic(QWidget* pParent) : QWidget(pParent), m_font(font()) {}

void CFontSampleStatic::SetSample(const QString& sText, const QColor& color,
                                  const QString& sFontName, bool bBold, bool bItalic,
                                  bool bUnderline)
{
    m_sText = sText;
    m_color = color;
    m_font = font();
    m_font.setFamily(sFontName);
    m_font.setBold(bBold);
    m_font.setItalic(bItalic);
    m_font.setUnderline(bUnderline);
    update();
}

void CFontSampleStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, m_sText);
}

#include "platform/draxon/program/viewport.h"

#include <algorithm>

namespace Draxon {

void CViewport::Fit(const QSizeF& widget)
{
    if (m_sheet.isEmpty())
        return;
    const double dScale = std::min((widget.width() - 2 * kFitMargin) / m_sheet.width(),
                                   (widget.height() - 2 * kFitMargin) / m_sheet.height());
    m_dScale = std::clamp(dScale, kMinScale, kMaxScale);
    m_origin = QPointF((widget.width() - m_sheet.width() * m_dScale) / 2,
                       (widget.height() - m_sheet.height() * m_dScale) / 2);
}

void CViewport::ZoomAt(const QPointF& position, double dFactor)
{
    const double dScale = std::clamp(m_dScale * dFactor, kMinScale, kMaxScale);
    // The painter point under the position stays there.
    m_origin = position - (position - m_origin) * (dScale / m_dScale);
    m_dScale = dScale;
}

QTransform CViewport::ToWidget() const
{
    return QTransform(m_dScale, 0, 0, m_dScale, m_origin.x(), m_origin.y());
}

QPointF CViewport::SheetPoint(const QPointF& position) const
{
    const QPointF painter = (position - m_origin) / m_dScale;
    return {painter.x(), m_sheet.height() - painter.y()};
}

QPointF CViewport::WidgetPoint(const QPointF& sheetPoint) const
{
    return m_origin + QPointF(sheetPoint.x(), m_sheet.height() - sheetPoint.y()) * m_dScale;
}

QRectF CViewport::WidgetRect(const QRectF& sheetArea) const
{
    return QRectF(WidgetPoint(sheetArea.topLeft()), WidgetPoint(sheetArea.bottomRight()))
        .normalized();
}

QRectF CViewport::SheetRect(const QRectF& widgetArea) const
{
    return QRectF(SheetPoint(widgetArea.topLeft()), SheetPoint(widgetArea.bottomRight()))
        .normalized();
}

} // namespace Draxon

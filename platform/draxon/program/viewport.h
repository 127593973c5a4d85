#pragma once

// Where a sheet lies in a view: the scale in pixels per millimetre and the widget position of
// the sheet's top left corner. Zooming keeps the sheet point under the cursor where it was.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace Draxon {

class CViewport
{
public:
    static constexpr double kMinScale = 0.01; // pixels per millimetre
    static constexpr double kMaxScale = 1000.0;
    static constexpr double kFitMargin = 10.0; // pixels around a fitted sheet

    double Scale() const { return m_dScale; }
    QPointF Origin() const { return m_origin; }
    QSizeF SheetSize() const { return m_sheet; }
    void SetSheetSize(const QSizeF& sheet) { m_sheet = sheet; }

    // The whole sheet centred in a widget of this size.
    void Fit(const QSizeF& widget);
    // Scales by the factor (within the limits) around a widget position.
    void ZoomAt(const QPointF& position, double dFactor);
    void Pan(const QPointF& delta) { m_origin += delta; }
    void SetOrigin(const QPointF& origin) { m_origin = origin; }

    // From the renderer's coordinates (millimetres, y downwards from the top) to the widget's.
    QTransform ToWidget() const;
    // The sheet point (millimetres, y upwards) under a widget position, and back.
    QPointF SheetPoint(const QPointF& position) const;
    QPointF WidgetPoint(const QPointF& sheetPoint) const;
    // A sheet area (y upwards) in widget coordinates, and back.
    QRectF WidgetRect(const QRectF& sheetArea) const;
    QRectF SheetRect(const QRectF& widgetArea) const;

private:
    QSizeF m_sheet{297, 210};
    double m_dScale = 1.0;
    QPointF m_origin;
};

} // namespace Draxon

#pragma once

// The view of the active document: the sheet fitted into the widget. A click answers the waiting
// point request with the sheet point under the mouse; Escape goes to the main window.

#include <QTransform>
#include <QWidget>

namespace Draxon {

class CHostSession;

class CSheetView : public QWidget
{
public:
    explicit CSheetView(CHostSession& session, QWidget* pParent = nullptr);
    // The sheet point (millimetres, y upwards) under a widget position; none without a sheet.
    std::optional<QPointF> SheetPoint(const QPointF& position) const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // Widget coordinates of the active sheet's painter coordinates; none without a sheet.
    std::optional<QTransform> SheetTransform() const;

    CHostSession& m_session;
};

} // namespace Draxon

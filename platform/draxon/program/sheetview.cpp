#include "platform/draxon/program/sheetview.h"

#include "platform/draxon/application.h"
#include "platform/draxon/document.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/draxon/sheetrenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Draxon {

namespace {

constexpr double kMargin = 10.0; // pixels around the sheet

const CDocument* ShownDocument(CApplication& application)
{
    const auto* pDocument = dynamic_cast<const CDocument*>(application.ActiveDocument());
    return pDocument && pDocument->IsOpen() && pDocument->IsVisible() ? pDocument : nullptr;
}

} // namespace

CSheetView::CSheetView(CHostSession& session, QWidget* pParent)
    : QWidget(pParent), m_session(session)
{
    setObjectName(QStringLiteral("sheetView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
}

std::optional<QTransform> CSheetView::SheetTransform() const
{
    const CDocument* pDocument = ShownDocument(m_session.Application());
    if (!pDocument)
        return std::nullopt;
    const QSizeF sheet = pDocument->SheetSize();
    const double dScale = std::min((width() - 2 * kMargin) / sheet.width(),
                                   (height() - 2 * kMargin) / sheet.height());
    if (!(dScale > 0))
        return std::nullopt;
    QTransform transform;
    transform.translate((width() - sheet.width() * dScale) / 2,
                        (height() - sheet.height() * dScale) / 2);
    transform.scale(dScale, dScale);
    return transform;
}

std::optional<QPointF> CSheetView::SheetPoint(const QPointF& position) const
{
    const auto transform = SheetTransform();
    if (!transform)
        return std::nullopt;
    // The painter's y runs down from the top of the sheet; the sheet's runs up from the bottom.
    const QPointF painterPoint = transform->inverted().map(position);
    const double dHeight = ShownDocument(m_session.Application())->SheetSize().height();
    return QPointF(painterPoint.x(), dHeight - painterPoint.y());
}

void CSheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const auto transform = SheetTransform();
    if (!transform)
        return;
    painter.setTransform(*transform);
    CSheetRenderer(*ShownDocument(m_session.Application())).Paint(painter);
}

void CSheetView::mousePressEvent(QMouseEvent* pEvent)
{
    const auto point = SheetPoint(pEvent->position());
    if (pEvent->button() == Qt::LeftButton && point && m_session.Input().IsWaiting())
        m_session.Input().Answer(*point);
}

void CSheetView::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape)
        m_session.Windows().PostEscape();
    else
        QWidget::keyPressEvent(pEvent);
}

} // namespace Draxon

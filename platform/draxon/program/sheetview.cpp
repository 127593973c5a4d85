#include "platform/draxon/program/sheetview.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/document.h"
#include "platform/draxon/program/hostsession.h"
#include "platform/draxon/program/selectiontool.h"
#include "platform/draxon/sheetrenderer.h"
#include "platform/win/messagebox.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <cmath>

namespace Draxon {

namespace {

constexpr int kBandThreshold = 4; // pixels a drag must go before it is a rubber band
constexpr int kScrollMargin = 50; // pixels the scroll bars reach beyond the sheet

// Sets a scroll bar so that its value is the view's offset and its range covers the content.
void SetScrollBar(QScrollBar* pBar, double dOffset, double dContent, int nPage)
{
    const int nValue = static_cast<int>(std::lround(dOffset));
    const int nMin = std::min(-kScrollMargin, nValue);
    const int nMax =
        std::max(static_cast<int>(std::lround(dContent)) + kScrollMargin - nPage, nValue);
    pBar->setRange(nMin, nMax);
    pBar->setPageStep(nPage);
    pBar->setSingleStep(std::max(1, nPage / 20));
    pBar->setValue(nValue);
}

} // namespace

CSheetView::CSheetView(CHostSession& session, CDocument& document, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_session(session), m_document(document)
{
    setObjectName(QStringLiteral("sheetView"));
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(320, 240);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setObjectName(QStringLiteral("horizontalScrollBar"));
    verticalScrollBar()->setObjectName(QStringLiteral("verticalScrollBar"));
    viewport()->setMouseTracking(true);
    // The view paints every pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_viewport.SetSheetSize(m_document.SheetSize());
    m_redrawTimer.setSingleShot(true);
    m_redrawTimer.setInterval(0);
    connect(&m_redrawTimer, &QTimer::timeout, this, [this] { FlushRedraw(); });
}

CSheetView::~CSheetView() = default;

std::optional<QPointF> CSheetView::SheetPoint(const QPointF& position) const
{
    if (!m_document.IsOpen())
        return std::nullopt;
    return m_viewport.SheetPoint(position);
}

void CSheetView::ZoomIn()
{
    m_viewport.ZoomAt(QRectF(viewport()->rect()).center(), kZoomStep);
    ViewChanged();
}

void CSheetView::ZoomOut()
{
    m_viewport.ZoomAt(QRectF(viewport()->rect()).center(), 1 / kZoomStep);
    ViewChanged();
}

void CSheetView::ZoomToFit()
{
    m_viewport.SetSheetSize(m_document.SheetSize());
    m_viewport.Fit(viewport()->size());
    SyncScrollBars();
    viewport()->update();
    m_bFitted = true;
}

void CSheetView::ViewChanged()
{
    m_bFitted = false;
    SyncScrollBars();
    viewport()->update();
}

void CSheetView::SyncScrollBars()
{
    m_bSyncing = true;
    const QSizeF content = m_viewport.SheetSize() * m_viewport.Scale();
    SetScrollBar(horizontalScrollBar(), -m_viewport.Origin().x(), content.width(),
                 viewport()->width());
    SetScrollBar(verticalScrollBar(), -m_viewport.Origin().y(), content.height(),
                 viewport()->height());
    m_bSyncing = false;
}

void CSheetView::scrollContentsBy(int, int)
{
    if (m_bSyncing)
        return;
    m_viewport.SetOrigin(QPointF(-horizontalScrollBar()->value(), -verticalScrollBar()->value()));
    m_bFitted = false;
    viewport()->update();
}

void CSheetView::Redraw(const std::optional<QRectF>& area)
{
    if (!area) {
        // The sheet itself may have changed its size.
        m_pendingArea.reset();
        m_viewport.SetSheetSize(m_document.SheetSize());
        if (m_bFitted) {
            ZoomToFit();
        } else {
            SyncScrollBars();
            viewport()->update();
        }
        return;
    }
    m_pendingArea = m_pendingArea ? m_pendingArea->united(*area) : *area;
    if (!m_redrawTimer.isActive())
        m_redrawTimer.start();
}

void CSheetView::FlushRedraw()
{
    if (!m_pendingArea)
        return;
    viewport()->update(
        m_viewport.WidgetRect(*m_pendingArea).toAlignedRect().adjusted(-2, -2, 2, 2));
    m_pendingArea.reset();
}

void CSheetView::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(viewport());
    if (m_document.IsOpen()) {
        PaintArea(painter, m_document, m_viewport, pEvent->rect(), palette().color(QPalette::Mid));
        PaintHandles(painter);
    } else {
        painter.fillRect(pEvent->rect(), palette().color(QPalette::Mid));
    }
}

void CSheetView::PaintHandles(QPainter& painter) const
{
    const CHotPointDrag& hotPoints = m_session.HotPoints();
    if (hotPoints.DocumentReference() != m_document.Reference())
        return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 160, 255));
    for (const SHandle& handle : hotPoints.Handles()) {
        // The dragged handle follows the mouse; the others stay until the drag ends.
        const bool bDragged = hotPoints.DraggedHandle() == handle.nIndex;
        const QPointF at = m_viewport.WidgetPoint(bDragged ? hotPoints.DragPoint() : handle.point);
        painter.drawRect(
            QRectF(at - QPointF(kHandleSize, kHandleSize) / 2, QSizeF(kHandleSize, kHandleSize)));
    }
}

std::int32_t CSheetView::HandleUnder(const QPointF& position) const
{
    const CHotPointDrag& hotPoints = m_session.HotPoints();
    if (hotPoints.DocumentReference() != m_document.Reference() || !m_document.IsOpen())
        return -1;
    return hotPoints.HandleAt(m_viewport.SheetPoint(position),
                              kClickTolerance / m_viewport.Scale());
}

void CSheetView::PaintArea(QPainter& painter, const CDocument& document, const CViewport& view,
                           const QRect& rect, const QColor& ground)
{
    painter.fillRect(rect, ground);
    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(view.ToWidget());
    CRenderOptions options;
    options.area = view.SheetRect(QRectF(rect).adjusted(-1, -1, 1, 1));
    options.bFormatFrame = true;
    options.bSelection = true;
    CSheetRenderer(document).Paint(painter, options);
    painter.restore();
}

void CSheetView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    if (m_bFitted)
        ZoomToFit();
    else
        SyncScrollBars();
}

void CSheetView::wheelEvent(QWheelEvent* pEvent)
{
    const double dSteps = pEvent->angleDelta().y() / 120.0;
    if (dSteps == 0)
        return;
    m_viewport.ZoomAt(pEvent->position(), std::pow(kZoomStep, dSteps));
    ViewChanged();
    pEvent->accept();
}

void CSheetView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::MiddleButton) {
        m_panFrom = pEvent->position();
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (pEvent->button() != Qt::LeftButton || !m_document.IsOpen())
        return;
    if (m_session.Input().IsWaiting()) {
        m_session.Input().Answer(m_viewport.SheetPoint(pEvent->position()));
        return;
    }
    m_nPressedHandle = HandleUnder(pEvent->position());
    if (m_nPressedHandle >= 0) {
        m_handleFrom = pEvent->position();
        m_bHandleDragged = false;
        return;
    }
    m_bandFrom = pEvent->position().toPoint();
    const IDrawingObject* pHit = m_document.NearestObject(
        m_viewport.SheetPoint(pEvent->position()), kClickTolerance / m_viewport.Scale());
    m_bMovingSelection = pHit && m_document.IsSelected(pHit->Reference()) &&
                         !pEvent->modifiers().testFlag(Qt::ShiftModifier);
}

void CSheetView::FinishSelectionMove(const QPoint& end, bool bAdd)
{
    const QPoint start = *m_bandFrom;
    m_bMovingSelection = false;
    viewport()->unsetCursor();
    if (!m_document.IsOpen() || QLineF(start, end).length() <= kBandThreshold) {
        FinishBand(end, bAdd);
        return;
    }
    m_bandFrom.reset();
    try {
        m_session.Documents().Move(m_viewport.SheetPoint(end) - m_viewport.SheetPoint(start));
    } catch (const CVXError& error) {
        ShowHotPointFailure(error.Message());
    }
}

void CSheetView::MoveHandle(const QPointF& position)
{
    CHotPointDrag& hotPoints = m_session.HotPoints();
    if (m_bHandleDragged && !hotPoints.IsDragging()) {
        m_nPressedHandle = -1; // cancelled by Escape: the rest of the move is no drag
        return;
    }
    if (!m_bHandleDragged && QLineF(m_handleFrom, position).length() <= kBandThreshold)
        return;
    m_bHandleDragged = true;
    try {
        hotPoints.Drag(m_nPressedHandle, m_viewport.SheetPoint(position));
        viewport()->update();
    } catch (const CVXError& error) {
        m_nPressedHandle = -1;
        ShowHotPointFailure(error.Message());
    }
}

void CSheetView::ReleaseHandle()
{
    m_nPressedHandle = -1;
    CHotPointDrag& hotPoints = m_session.HotPoints();
    if (!m_bHandleDragged || !hotPoints.IsDragging())
        return;
    try {
        hotPoints.Complete(true);
    } catch (const CVXError& error) {
        ShowHotPointFailure(error.Message());
    }
    m_session.Changed();
}

void CSheetView::ShowHotPointFailure(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Draxon"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error, 0,
                                    m_session.Application().MainWindow());
}

void CSheetView::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_cursorObserver)
        m_cursorObserver(SheetPoint(pEvent->position()));
    if (m_session.Input().IsWaiting() && m_document.IsOpen())
        m_session.Application().MoveCursor(m_viewport.SheetPoint(pEvent->position()));
    if (m_panFrom) {
        m_viewport.Pan(pEvent->position() - *m_panFrom);
        m_panFrom = pEvent->position();
        ViewChanged();
    }
    if (m_nPressedHandle >= 0) {
        MoveHandle(pEvent->position());
    } else if (!m_panFrom && !m_bandFrom) {
        // The handle under the mouse tells what it does.
        const std::int32_t nHandle = HandleUnder(pEvent->position());
        QString sHint;
        for (const SHandle& handle : m_session.HotPoints().Handles())
            if (handle.nIndex == nHandle)
                sHint = handle.sCaption;
        viewport()->setToolTip(sHint);
        if (nHandle >= 0)
            viewport()->setCursor(Qt::SizeAllCursor);
        else
            viewport()->unsetCursor();
    }
    if (m_bandFrom && m_bMovingSelection) {
        viewport()->setCursor(Qt::SizeAllCursor);
    } else if (m_bandFrom) {
        const QRect band = QRect(*m_bandFrom, pEvent->position().toPoint()).normalized();
        if (!m_pBand && (band.width() > kBandThreshold || band.height() > kBandThreshold)) {
            m_pBand = new QRubberBand(QRubberBand::Rectangle, viewport());
            m_pBand->setObjectName(QStringLiteral("selectionBand"));
            m_pBand->show();
        }
        if (m_pBand)
            m_pBand->setGeometry(band);
    }
}

void CSheetView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::MiddleButton && m_panFrom) {
        m_panFrom.reset();
        viewport()->unsetCursor();
        return;
    }
    if (pEvent->button() == Qt::LeftButton && m_nPressedHandle >= 0)
        ReleaseHandle();
    else if (pEvent->button() == Qt::LeftButton && m_bandFrom && m_bMovingSelection)
        FinishSelectionMove(pEvent->position().toPoint(),
                            pEvent->modifiers().testFlag(Qt::ShiftModifier));
    else if (pEvent->button() == Qt::LeftButton && m_bandFrom)
        FinishBand(pEvent->position().toPoint(), pEvent->modifiers().testFlag(Qt::ShiftModifier));
}

void CSheetView::FinishBand(const QPoint& end, bool bAdd)
{
    const QPoint start = *m_bandFrom;
    m_bandFrom.reset();
    if (!m_document.IsOpen())
        return;
    if (m_pBand) {
        delete m_pBand;
        m_pBand = nullptr;
        CSelectionTool::SelectInside(
            m_document, m_viewport.SheetRect(QRectF(QRect(start, end).normalized())), bAdd);
    } else {
        CSelectionTool::SelectNearest(m_document, m_viewport.SheetPoint(end),
                                      kClickTolerance / m_viewport.Scale(), bAdd);
    }
    m_session.Changed();
}

void CSheetView::keyPressEvent(QKeyEvent* pEvent)
{
    // Every key goes to the libraries first; what they leave comes back through HostKey.
    if (!m_session.Keyboard().Press(pEvent->key(), pEvent->modifiers()))
        QAbstractScrollArea::keyPressEvent(pEvent);
}

void CSheetView::keyReleaseEvent(QKeyEvent* pEvent)
{
    // A held key repeats its key-down messages only, as on the original platform.
    if (pEvent->isAutoRepeat())
        return;
    if (!m_session.Keyboard().Release(pEvent->key(), pEvent->modifiers()))
        QAbstractScrollArea::keyReleaseEvent(pEvent);
}

void CSheetView::HostKey(std::uint32_t nVirtualKey)
{
    switch (nVirtualKey) {
    case kVkOemPlus:
    case kVkAdd:
        ZoomIn();
        break;
    case kVkOemMinus:
    case kVkSubtract:
        ZoomOut();
        break;
    case kVkHome:
    case kVkMultiply:
        ZoomToFit();
        break;
    default:
        break;
    }
}

void CSheetView::focusInEvent(QFocusEvent* pEvent)
{
    QAbstractScrollArea::focusInEvent(pEvent);
    if (m_focusObserver)
        m_focusObserver();
}

bool CSheetView::viewportEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Leave && m_cursorObserver)
        m_cursorObserver(std::nullopt);
    return QAbstractScrollArea::viewportEvent(pEvent);
}

} // namespace Draxon

#pragma once

// The view of one document: its sheet with the format frame, zoomed by the wheel around the
// cursor and by keys, panned by the middle button and the scroll bars. A left click answers the
// waiting point request; without one it selects (Shift adds), and a drag selects by a rubber
// band. The handles of a selected library object are shown; dragging one drags it through the
// library (Escape cancels), and the handle under the mouse shows its hint. Key presses go to the libraries as key messages; the zoom keys come back here when no
// library took them. Only what the document server reports as changed is drawn again.

#include "platform/draxon/program/viewport.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <functional>
#include <optional>

class QRubberBand;

namespace Draxon {

class CDocument;
class CHostSession;

class CSheetView : public QAbstractScrollArea
{
public:
    static constexpr double kZoomStep = 1.25;
    static constexpr double kClickTolerance = 5.0; // pixels
    static constexpr int kHandleSize = 7;          // pixels

    CSheetView(CHostSession& session, CDocument& document, QWidget* pParent = nullptr);
    ~CSheetView() override;

    CDocument& Document() const { return m_document; }
    const CViewport& View() const { return m_viewport; }
    // The sheet point (millimetres, y upwards) under a position of the viewport widget.
    std::optional<QPointF> SheetPoint(const QPointF& position) const;

    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();
    // The document server's report: this sheet area (or all of it) must be drawn again.
    void Redraw(const std::optional<QRectF>& area);
    // A key that no library took.
    void HostKey(std::uint32_t nVirtualKey);
    // Called with the sheet point under the mouse, or none when the mouse left the view.
    void SetCursorObserver(std::function<void(std::optional<QPointF>)> observer)
    {
        m_cursorObserver = std::move(observer);
    }
    // Called when the view takes the focus.
    void SetFocusObserver(std::function<void()> observer) { m_focusObserver = std::move(observer); }
    // Paints a rectangle of a view of the document (its ground, its frame, the objects that
    // reach into it, the selection).
    static void PaintArea(QPainter& painter, const CDocument& document, const CViewport& view,
                          const QRect& rect, const QColor& ground);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    bool viewportEvent(QEvent* pEvent) override;

private:
    // After a zoom or pan of the user's.
    void ViewChanged();
    void SyncScrollBars();
    void FinishBand(const QPoint& end, bool bAdd);
    void PaintHandles(QPainter& painter) const;
    // The handle of the hot-point drag under a viewport position; -1 when none.
    std::int32_t HandleUnder(const QPointF& position) const;
    // Moves the pressed handle; the first move past the threshold begins its drag.
    void MoveHandle(const QPointF& position);
    void ReleaseHandle();
    // Moves the selection by the drag from the press to the release, a click without the drag.
    void FinishSelectionMove(const QPoint& end, bool bAdd);
    void ShowHotPointFailure(const QString& sText);
    void FlushRedraw();

    CHostSession& m_session;
    CDocument& m_document;
    CViewport m_viewport;
    bool m_bFitted = true; // until the user zooms or pans, the sheet stays fitted
    bool m_bSyncing = false;
    std::optional<QPointF> m_panFrom;
    std::optional<QPoint> m_bandFrom;
    // The press was on a selected object: a drag moves the selection instead of a band.
    bool m_bMovingSelection = false;
    std::int32_t m_nPressedHandle = -1;
    QPointF m_handleFrom;
    bool m_bHandleDragged = false;
    QRubberBand* m_pBand = nullptr;
    // Reports gathered until the event loop turns, then drawn as one area.
    std::optional<QRectF> m_pendingArea;
    QTimer m_redrawTimer;
    std::function<void(std::optional<QPointF>)> m_cursorObserver;
    std::function<void()> m_focusObserver;
};

} // namespace Draxon

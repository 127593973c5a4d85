#pragma once

// A thin bar between two sibling panes, lying horizontally (panes above and below) or vertically
// (panes left and right). Dragging it with the left button shows a shaded bar; on release the bar
// and both panes move so that the panes meet at the bar, and the parent gets message 2024.

#include "VX_SharedUI_export.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QRubberBand;

namespace VX_Shared {

// Posted to the parent after a drag: the panes have new sizes.
inline constexpr std::uint32_t kWmSplitterMoved = 0x0400 + 1000;
// The system's frame size, the bar's thickness.
inline constexpr int kSplitterFrame = 4;

class VX_SHAREDUI_EXPORT CSplitterBar : public QWidget
{
public:
    enum DRAGFLAG
    {
        DRAG_BEGIN = 0,
        DRAG_END = 1,
        DRAG_MOVE = 2,
    };

    CSplitterBar();

    bool Create(const QRect& rect, QWidget* pParent, int nId, bool bHorizontal);
    void SetPanes(QWidget* pFirst, QWidget* pSecond);
    void MovePanes();
    void CalcOffsetMostTopBottom();
    void CalcOffsetMostLeftRight();
    void RecalcOffset(QWidget* pFirst = nullptr, QWidget* pSecond = nullptr);
    void CalcRectMost();
    // A point in the bar's coordinates that lies on one of the panes.
    bool IsPointInside(const QPoint& point) const;
    // A point in the parent's coordinates that lies on the bar.
    bool IsCursorOverSplitter(const QPoint& point) const;
    void DrawDraggingBar(const QPoint& point, DRAGFLAG eFlag);

    int Minimum() const { return m_nMin; }
    int Maximum() const { return m_nMax; }
    bool IsDragging() const { return m_bDragging; }
    // The shaded bar drawn last, in the parent's coordinates.
    const QRect& LastDragRect() const { return m_lastDragRect; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    QRect m_startRect;
    QRect m_lastDragRect;
    QRect m_dragRect;
    bool m_bDragging = false;
    QPointer<QWidget> m_pFirst;
    QPointer<QWidget> m_pSecond;
    int m_nMin = 0;
    int m_nMax = 0;
    bool m_bHorizontal = false;
    QRubberBand* m_pTracker = nullptr;
};

} // namespace VX_Shared

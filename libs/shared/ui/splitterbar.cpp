#include "libs/shared/ui/splitterbar.h"

#include "libs/shared/ui/controlid.h"
#include "platform/win/windowmessages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <qdrawutil.h>

namespace VX_Shared {

CSplitterBar::CSplitterBar() = default;

bool CSplitterBar::Create(const QRect& rect, QWidget* pParent, int nId, bool bHorizontal)
{
    if (!pParent)
        return false;
    m_bHorizontal = bHorizontal;
    setParent(pParent);
    setObjectName(QStringLiteral("splitterBar"));
    SetControlId(this, nId);
    setGeometry(rect);
    setCursor(bHorizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    m_pTracker = new QRubberBand(QRubberBand::Rectangle, pParent);
    m_startRect = geometry();
    raise();
    CalcRectMost();
    show();
    return true;
}

void CSplitterBar::SetPanes(QWidget* pFirst, QWidget* pSecond)
{
    m_pFirst = pFirst;
    m_pSecond = pSecond;
    if (!m_pFirst || !m_pSecond)
        return;
    const QRect first = m_pFirst->geometry();
    constexpr int nHalf = kSplitterFrame / 2;
    if (m_bHorizontal)
        setGeometry(first.left(), first.top() + first.height() - nHalf, first.width(), 2 * nHalf);
    else
        setGeometry(first.left() + first.width() - nHalf, first.top(), 2 * nHalf, first.height());
    MovePanes();
    RecalcOffset();
}

void CSplitterBar::MovePanes()
{
    if (!m_pFirst || !m_pSecond)
        return;
    const QRect bar = geometry();
    const QRect first = m_pFirst->geometry();
    const QRect second = m_pSecond->geometry();
    if (m_bHorizontal) {
        const int nSecondBottom = second.top() + second.height();
        m_pFirst->setGeometry(first.left(), first.top(), first.width(), bar.top() - first.top());
        const int nBarBottom = bar.top() + bar.height();
        m_pSecond->setGeometry(second.left(), nBarBottom, second.width(),
                               nSecondBottom - nBarBottom);
    } else {
        const int nSecondRight = second.left() + second.width();
        m_pFirst->setGeometry(first.left(), first.top(), bar.left() - first.left(), first.height());
        const int nBarRight = bar.left() + bar.width();
        m_pSecond->setGeometry(nBarRight, second.top(), nSecondRight - nBarRight, second.height());
    }
    update();
    m_pFirst->update();
    m_pSecond->update();
}

void CSplitterBar::CalcOffsetMostTopBottom()
{
    if (!m_pFirst || !m_pSecond)
        return;
    m_nMin = m_pFirst->geometry().top();
    m_nMax = m_pSecond->geometry().top() + m_pSecond->height();
}

void CSplitterBar::CalcOffsetMostLeftRight()
{
    if (!m_pFirst || !m_pSecond)
        return;
    m_nMin = m_pFirst->geometry().left();
    m_nMax = m_pSecond->geometry().left() + m_pSecond->width();
}

void CSplitterBar::RecalcOffset(QWidget*, QWidget*)
{
    if (m_bHorizontal)
        CalcOffsetMostTopBottom();
    else
        CalcOffsetMostLeftRight();
}

void CSplitterBar::CalcRectMost()
{
    const QWidget* pParent = parentWidget();
    if (!pParent)
        return;
    m_nMin = 0;
    m_nMax = m_bHorizontal ? pParent->height() : pParent->width();
}

bool CSplitterBar::IsPointInside(const QPoint& point) const
{
    const QPoint inParent = mapToParent(point);
    return (m_pFirst && m_pFirst->geometry().contains(inParent)) ||
           (m_pSecond && m_pSecond->geometry().contains(inParent));
}

bool CSplitterBar::IsCursorOverSplitter(const QPoint& point) const
{
    return geometry().contains(point);
}

void CSplitterBar::DrawDraggingBar(const QPoint& point, DRAGFLAG eFlag)
{
    if (!IsPointInside(point))
        return;
    const QPoint inParent = mapToParent(point);
    m_dragRect = m_startRect;
    if (m_bHorizontal)
        m_dragRect.moveTop(inParent.y());
    else
        m_dragRect.moveLeft(inParent.x());
    if (m_pTracker) {
        m_pTracker->setGeometry(m_dragRect);
        m_pTracker->setVisible(eFlag != DRAG_END);
        m_pTracker->raise();
    }
    m_lastDragRect = m_dragRect;
}

void CSplitterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
}

void CSplitterBar::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint point = pEvent->position().toPoint();
    if (pEvent->button() == Qt::LeftButton && IsCursorOverSplitter(mapToParent(point))) {
        // The press grabs the mouse until the release.
        m_bDragging = true;
        m_startRect = geometry();
        DrawDraggingBar(point, DRAG_BEGIN);
    }
    QWidget::mousePressEvent(pEvent);
}

void CSplitterBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bDragging && (pEvent->buttons() & Qt::LeftButton))
        DrawDraggingBar(pEvent->position().toPoint(), DRAG_MOVE);
    QWidget::mouseMoveEvent(pEvent);
}

void CSplitterBar::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bDragging && pEvent->button() == Qt::LeftButton) {
        for (QWidget* pPane : {m_pFirst.data(), m_pSecond.data()}) {
            if (pPane)
                pPane->setUpdatesEnabled(false);
        }
        const QPoint point = pEvent->position().toPoint();
        DrawDraggingBar(point, DRAG_END);
        if (m_pTracker)
            m_pTracker->hide();
        const QPoint inParent = mapToParent(point);
        QRect bar = m_startRect;
        if (m_bHorizontal) {
            // The bar never reaches past the second pane's far edge.
            const int y = std::min(std::max(inParent.y(), m_nMin), m_nMax - bar.height());
            bar.moveTop(y);
        } else {
            const int x = std::min(std::max(inParent.x(), m_nMin), m_nMax - bar.width());
            bar.moveLeft(x);
        }
        setGeometry(bar);
        m_bDragging = false;
        MovePanes();
        VXWin::PostMessage(VXWin::WindowHandle(parentWidget()), kWmSplitterMoved, 0, 0);
        for (QWidget* pPane : {m_pFirst.data(), m_pSecond.data()}) {
            if (pPane) {
                pPane->setUpdatesEnabled(true);
                pPane->update();
            }
        }
    }
    QWidget::mouseReleaseEvent(pEvent);
}

} // namespace VX_Shared

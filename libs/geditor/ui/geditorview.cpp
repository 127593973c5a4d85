// The editor's view: painting through an off-screen buffer, the size of the drawing, zoom with
// the wheel, the middle-button pan and fitting the graph to the parent.

#include "libs/geditor/ui/geditorwnd.h"

#include "libs/geditor/drawmng.h"
#include "libs/geditor/gdi.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

namespace VX_GEditor {

namespace {

int Trunc(double value)
{
    return static_cast<int>(value);
}

} // namespace

CSize CGEditorWnd::Offset() const
{
    const double s = m_fScale;
    return CSize(
        Trunc(m_sizeScroll.cx * s) + Trunc(m_sizeZoom.cx * s) - Trunc(m_sizeNegative.cx * s),
        Trunc(m_sizeScroll.cy * s) + Trunc(m_sizeZoom.cy * s) - Trunc(m_sizeNegative.cy * s));
}

CRectObject CGEditorWnd::ToClient(CGObject* pObject, const CRectObject& rect) const
{
    const CSize o = Offset();
    CRectObject r = pObject->CalcRectScale(rect, m_fScale);
    r.rect.OffsetRect(-o.cx, -o.cy);
    r.ptFirst.Offset(-o.cx, -o.cy);
    return r;
}

void CGEditorWnd::EnsureScreenImage()
{
    if (m_imageScreen.size() == size()) {
        return;
    }
    m_imageScreen = QImage(size(), QImage::Format_RGB32);
    m_imageScreen.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    m_imageScreen.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    m_imageScreen.fill(ToQColor(m_clrBack));
}

void CGEditorWnd::DrawOutline(CGObject* pObject, const CRectObject& rect)
{
    EnsureScreenImage();
    QPainter dc(&m_imageScreen);
    pObject->Draw(&dc, ToClient(pObject, rect), 2, 0);
    dc.end();
    update();
}

void CGEditorWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    EnsureScreenImage();
}

void CGEditorWnd::paintEvent(QPaintEvent*)
{
    EnsureScreenImage();
    if (m_bRedraw) {
        QPainter dc(&m_imageScreen);
        OnDraw(&dc);
    }
    // While a drag is under way only the picture with its outlines is shown again.
    QPainter window(this);
    window.drawImage(0, 0, m_imageScreen);
}

void CGEditorWnd::OnDraw(QPainter* pDC)
{
    const double s = m_fScale;
    const QRect buffer(0, 0, std::max(width(), m_sizeArea.cx), std::max(height(), m_sizeArea.cy));
    QImage image(buffer.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(m_imageScreen.dotsPerMeterX());
    image.setDotsPerMeterY(m_imageScreen.dotsPerMeterY());
    image.fill(ToQColor(m_clrBack));
    {
        QPainter dc(&image);
        dc.setBrush(Qt::white);
        dc.setPen(QPen(Qt::black, Trunc(s)));
        dc.setFont(CGDrawMng::s_ftTextClamp.ToQFont(&image));
        for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
            obj->Draw(&dc, m_selObjects.Find(obj->GetID()) ? 1 : 0, s, obj->GetColor());
        }
    }
    const QPoint dest(Trunc(m_sizeNegative.cx * s), Trunc(m_sizeNegative.cy * s));
    const QPoint source(Trunc(m_sizeZoom.cx * s) + Trunc(m_sizeScroll.cx * s),
                        Trunc(m_sizeZoom.cy * s) + Trunc(m_sizeScroll.cy * s));
    pDC->save();
    pDC->setClipRect(QRect(dest, buffer.size()));
    pDC->drawImage(dest - source, image);
    pDC->restore();

    // The background beyond the drawing; the drawing itself is not painted over.
    const CSize o = Offset();
    QRegion beyond(buffer);
    beyond -= QRegion(
        QRect(QPoint(-o.cx, -o.cy), QPoint(m_sizeArea.cx - o.cx - 1, m_sizeArea.cy - o.cy - 1)));
    pDC->save();
    pDC->setClipRegion(beyond);
    pDC->fillRect(buffer, ToQColor(m_clrBack));
    pDC->restore();
}

void CGEditorWnd::CalcArea()
{
    m_sizeArea = CSize();
    m_sizeNegative = CSize();
    // Shift by the shape that went furthest out, so that every shape is back on the canvas.
    int left = 0;
    int top = 0;
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        const CRect& r = obj->GetRect().rect;
        const int margin = 2 * obj->GetMarkerSize();
        left = std::min(left, r.left < 0 ? r.left - margin : 0);
        top = std::min(top, r.top < 0 ? r.top - margin : 0);
    }
    m_sizeNegative = CSize(left, top);
    const bool shift = left != 0 || top != 0;
    int right = 0;
    int bottom = 0;
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        if (shift) {
            CRectObject r = obj->GetRect();
            r.rect.OffsetRect(-left, -top);
            obj->SetRect(r);
        }
        right = std::max(right, obj->GetRect().rect.right);
        bottom = std::max(bottom, obj->GetRect().rect.bottom);
    }
    m_sizeArea = CSize(Trunc((right + CGDrawMng::m_nIndentRect) * m_fScale),
                       Trunc((bottom + CGDrawMng::m_nIndentRect) * m_fScale));
}

void CGEditorWnd::wheelEvent(QWheelEvent* pEvent)
{
    pEvent->accept();
    if (!m_pParentWnd) {
        return;
    }
    setFocus();
    const QPoint global = pEvent->globalPosition().toPoint();
    const QRect parent(m_pParentWnd->mapToGlobal(QPoint(0, 0)), m_pParentWnd->size());
    if (!parent.contains(global)) {
        return;
    }
    const int lines = QApplication::wheelScrollLines();
    const double old = m_fScale;
    const double scale =
        old + (pEvent->angleDelta().y() / 120 * lines) / 100.0 * CGDrawMng::m_fInfScale;
    if (scale <= 0 || scale >= 4.5) {
        return;
    }
    m_fScale = scale;
    m_bRedraw = true;
    CalcArea();
    update();
    const QPoint p = mapFromGlobal(global);
    m_sizeZoom.cx += Trunc(p.x() / old) - Trunc(p.x() / scale);
    m_sizeZoom.cy += Trunc(p.y() / old) - Trunc(p.y() / scale);
}

void CGEditorWnd::SetScale(double scale, bool bRedraw)
{
    m_fScale = scale;
    m_bRedraw = bRedraw;
    if (bRedraw) {
        CalcArea();
        update();
    }
}

void CGEditorWnd::RecalcSetScale()
{
    if (!m_pParentWnd) {
        return;
    }
    QRect rc = m_pParentWnd->rect().adjusted(1, 1, -1, -1);
    const CRect client(rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height());
    if (m_sizeArea.cx == 0 || m_sizeArea.cy == 0 ||
        client.PtInRect(CPoint(m_sizeArea.cx, m_sizeArea.cy))) {
        return;
    }
    m_bRedraw = true;
    m_fScale = std::min(static_cast<double>(client.Width()) / m_sizeArea.cx,
                        static_cast<double>(client.Height()) / m_sizeArea.cy);
    CalcArea();
    update();
}

void CGEditorWnd::ShowAllGObjects()
{
    m_sizeScroll = CSize();
    m_sizeZoom = CSize();
    m_sizeNegative = CSize();
    m_fScale = 1.0;
    m_bRedraw = true;
    CalcArea();
    update();
    CalcArea();
    RecalcSetScale();
}

void CGEditorWnd::OnMButtonDown(const CPoint& point)
{
    setFocus();
    if (m_bPanning) {
        return;
    }
    if (isVisible()) {
        grabMouse();
    }
    setCursor(Qt::SizeAllCursor);
    m_bPanning = true;
    m_ptPanStart = ToDrawing(point);
}

void CGEditorWnd::OnMButtonUp()
{
    if (!m_bPanning) {
        return;
    }
    m_ptPanStart = CPoint();
    m_bPanning = false;
    if (mouseGrabber() == this) {
        releaseMouse();
    }
    unsetCursor();
}

void CGEditorWnd::DrawGrid(QPainter* pDC, const CRect& rc, COLORREF color, double scale)
{
    if (!m_bGrid || !pDC) {
        return;
    }
    QPolygon dots;
    for (double y = rc.top; y < rc.bottom; y += m_fGridStep) {
        for (double x = rc.left; x < rc.right; x += m_fGridStep) {
            dots << QPoint(Trunc(x * scale), Trunc(y * scale));
        }
    }
    CPainterState state(pDC);
    pDC->setPen(CosmeticPen(color));
    pDC->drawPoints(dots);
}

} // namespace VX_GEditor

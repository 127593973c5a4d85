// Selection by click and rubber band, the hit tests, the cursor, and the messages that keep the
// owner's tree in step with the selection.

#include "libs/geditor/ui/geditorwnd.h"

#include "libs/geditor/arcchordconnect.h"
#include "libs/geditor/gdi.h"
#include "libs/geditor/ui/geditmessages.h"

#include "platform/win/windowmessages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace VX_GEditor {

namespace {

CPoint PointOf(const QMouseEvent* pEvent)
{
    const QPoint p = pEvent->position().toPoint();
    return CPoint(p.x(), p.y());
}

bool IsDevice(const CGObject* obj)
{
    return obj->GetKind() == GK_APPARATUS || obj->GetKind() == GK_TERMINAL;
}

VXWin::HWnd OwnerHandle(QWidget* pParent)
{
    QWidget* owner = pParent ? pParent->parentWidget() : nullptr;
    return owner ? VXWin::WindowHandle(owner) : 0;
}

} // namespace

CGObject* CGEditorWnd::GetHitTestObject(const CPoint& point, long* pCode)
{
    CGObject* found = nullptr;
    long code = HT_NONE;
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        code = obj->HitTest(point, m_fScale);
        if (code == HT_NONE) {
            continue;
        }
        found = obj;
        // A click on a clamp selects nothing.
        if (IsDevice(obj) && static_cast<CGApparatus*>(obj)->HitTestClamp(point, m_fScale)) {
            found = nullptr;
            break;
        }
    }
    if (pCode) {
        *pCode = code;
    }
    return found;
}

CGObject* CGEditorWnd::GetHitTestSelectedObject(const CPoint& point, long* pCode)
{
    for (CGObject* obj = m_selObjects.GetFirst(); obj; obj = m_selObjects.GetNext()) {
        const long code = obj->HitTest(point, m_fScale);
        if (code != HT_NONE) {
            if (pCode) {
                *pCode = code;
            }
            return obj;
        }
    }
    return nullptr;
}

CGObject* CGEditorWnd::GetTestObject(const CRectObject& rect, unsigned long kind)
{
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        if (obj->GetKind() == kind && obj->HitInRect(rect, m_fScale)) {
            return obj;
        }
    }
    return nullptr;
}

CGObject* CGEditorWnd::GetParentObject(const CPoint& point, unsigned long kind)
{
    unsigned long parentKind = 0;
    if (kind == GK_SURFACE) {
        parentKind = GK_BOX;
    } else if (kind == GK_APPARATUS || kind == GK_TERMINAL) {
        parentKind = GK_SURFACE;
    } else {
        return nullptr;
    }
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        if (obj->GetKind() == parentKind && obj->HitTest(point, m_fScale) != HT_NONE) {
            return obj;
        }
    }
    return nullptr;
}

std::uint64_t CGEditorWnd::GetCountSelectedObjectKind(unsigned long kind)
{
    std::uint64_t count = 0;
    for (CGObject* obj = m_selObjects.GetFirst(); obj; obj = m_selObjects.GetNext()) {
        count += obj->GetKind() == kind ? 1 : 0;
    }
    return count;
}

void CGEditorWnd::SendMTMessageSelected()
{
    const GEditMessages& messages = GetGEditMessages();
    const VXWin::HWnd owner = OwnerHandle(m_pParentWnd);
    if (GetCountSelectedObjectKind(GK_ARC) != 1) {
        VXWin::SendMessage(owner, messages.nMTUnSelectAllEvent, 0, 0);
        return;
    }
    auto* shape = dynamic_cast<CGArcChordConnect*>(m_selObjects.GetAt(0));
    if (!shape) {
        return;
    }
    if (shape->GetLineStyle() == GLS_NONE) {
        m_selObjects.Detach(shape);
    }
    CGDataConnection ends;
    QString apparatus;
    QString clamp;
    int number = 0;
    shape->GetConnectFrom(apparatus, number, clamp);
    ends.SetApparatusFrom(apparatus);
    ends.SetClampFrom(clamp);
    ends.SetNumberClampFrom(number);
    shape->GetConnectTo(apparatus, number, clamp);
    ends.SetApparatusTo(apparatus);
    ends.SetClampTo(clamp);
    ends.SetNumberClampTo(number);
    const auto record = std::find(m_listDataConnections.begin(), m_listDataConnections.end(), ends);
    if (record != m_listDataConnections.end()) {
        VXWin::SendMessage(owner, messages.nGSelectMTEvent, record->GetRC_ID(), 0);
    }
}

std::int64_t CGEditorWnd::OnWMUserMTGSelectEvent(std::uint64_t wParam, std::int64_t)
{
    const auto record =
        std::find_if(m_listDataConnections.begin(), m_listDataConnections.end(),
                     [wParam](const CGDataConnection& c) { return c.GetRC_ID() == wParam; });
    if (record == m_listDataConnections.end()) {
        return 0;
    }
    CGApparatus* from = FindApparatus(record->GetApparatusFrom());
    CGApparatus* to = FindApparatus(record->GetApparatusTo());
    CGApparatusClamp* clampFrom =
        from ? from->GetApparatusClamps().Find(record->GetNumberClampFrom(), record->GetClampFrom())
             : nullptr;
    CGApparatusClamp* clampTo =
        to ? to->GetApparatusClamps().Find(record->GetNumberClampTo(), record->GetClampTo())
           : nullptr;
    if (!clampFrom || !clampTo) {
        return 0;
    }
    m_selObjects.DetachAll();
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        const auto* connection = dynamic_cast<const CGConnection*>(obj);
        if (obj->GetKind() != GK_ARC || !connection) {
            continue;
        }
        const CGApparatus* a = connection->GetApparatusFrom();
        const CGApparatus* b = connection->GetApparatusTo();
        if (a && b && a->GetName() == from->GetName() &&
            connection->GetClampFrom() == clampFrom->GetName() &&
            connection->GetNumberClampFrom() == clampFrom->GetNumber() &&
            b->GetName() == to->GetName() && connection->GetClampTo() == clampTo->GetName() &&
            connection->GetNumberClampTo() == clampTo->GetNumber()) {
            clampFrom->SetPoint(obj->GetRect().rect.TopLeft());
            clampTo->SetPoint(obj->GetRect().rect.BottomRight());
            m_selObjects.Add(obj);
            update();
            break;
        }
    }
    return 0;
}

std::int64_t CGEditorWnd::OnWMUserGUnSelectEvent(std::uint64_t, std::int64_t)
{
    m_selObjects.DetachAll();
    update();
    return 0;
}

void CGEditorWnd::OnLButtonDown(Qt::KeyboardModifiers keys, const CPoint& point)
{
    setFocus();
    m_ptStart = ToDrawing(point);
    m_pLightApparatus = nullptr;
    long code = HT_NONE;
    if (CGObject* hit = GetHitTestSelectedObject(m_ptStart, &code)) {
        if (keys & Qt::ControlModifier) {
            m_selObjects.Detach(hit);
            update();
            return;
        }
        m_bRedraw = false;
        if (m_selObjects.GetCount() > 1 || code == HT_BODY) {
            OnObjectMoving(&m_selObjects);
        } else {
            OnObjectSizing(hit);
        }
        m_mapTrackRects.clear();
        std::vector<CGObject*> selection;
        for (CGObject* obj = m_selObjects.GetFirst(); obj; obj = m_selObjects.GetNext()) {
            selection.push_back(obj);
        }
        m_rectTrackBound = selection.front()->GetRect();
        for (CGObject* obj : selection) {
            const CRectObject& r = obj->GetRect();
            m_mapTrackRects[obj->GetID()] = r;
            CRect& bound = m_rectTrackBound.rect;
            bound =
                CRect(std::min(bound.left, r.rect.left), std::min(bound.top, r.rect.top),
                      std::max(bound.right, r.rect.right), std::max(bound.bottom, r.rect.bottom));
            DrawOutline(obj, r);
        }
        m_childObjects.DetachAll();
        m_linkObjects.DetachAll();
        m_mapLinkRects.clear();
        m_mapLinkRectsTracked.clear();
        for (CGObject* obj : selection) {
            CreateLinkedObjects(obj);
        }
        for (CGLinkObject* link = m_linkObjects.GetFirst(); link; link = m_linkObjects.GetNext()) {
            DrawOutline(&link->GetGObject(), link->GetGObject().GetRect());
        }
        StartTracking();
        update();
        return;
    }
    if (!(keys & (Qt::ControlModifier | Qt::ShiftModifier))) {
        m_selObjects.DetachAll();
    }
    if (CGObject* hit = GetHitTestObject(m_ptStart, nullptr)) {
        OnObjectSelecting(&m_selObjects);
        m_selObjects.Add(hit);
        OnObjectSelect(&m_selObjects);
    } else if (!(keys & Qt::ControlModifier)) {
        OnObjectSelecting(&m_selObjects);
        m_bRedraw = false;
        m_bRubberBand = true;
        m_ptBandStart = point;
        m_ptBandEnd = point;
        if (isVisible()) {
            grabMouse();
        }
        DrawRubberBand();
        return;
    }
    SendMTMessageSelected();
    update();
}

void CGEditorWnd::DrawRubberBand()
{
    EnsureScreenImage();
    QPainter dc(&m_imageScreen);
    SelectTrackerPen(&dc);
    dc.setBrush(Qt::NoBrush);
    SetXorMode(&dc);
    const CRect band(
        std::min(m_ptBandStart.x, m_ptBandEnd.x), std::min(m_ptBandStart.y, m_ptBandEnd.y),
        std::max(m_ptBandStart.x, m_ptBandEnd.x) + 1, std::max(m_ptBandStart.y, m_ptBandEnd.y) + 1);
    DrawGdiRectangle(&dc, band);
    dc.end();
    update();
}

void CGEditorWnd::EndRubberBand(bool bComplete)
{
    DrawRubberBand();
    m_bRubberBand = false;
    if (mouseGrabber() == this) {
        releaseMouse();
    }
    CRect band(std::min(m_ptBandStart.x, m_ptBandEnd.x), std::min(m_ptBandStart.y, m_ptBandEnd.y),
               std::max(m_ptBandStart.x, m_ptBandEnd.x), std::max(m_ptBandStart.y, m_ptBandEnd.y));
    if (bComplete && !band.IsRectEmpty()) {
        const CSize o = Offset();
        band.OffsetRect(o.cx, o.cy);
        for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
            if (obj->HitInRect(CRectObject{band}, m_fScale) && !m_selObjects.Find(obj->GetID())) {
                m_selObjects.Add(obj);
            }
        }
    }
    m_bRedraw = true;
    OnObjectSelect(&m_selObjects);
    SendMTMessageSelected();
    update();
}

void CGEditorWnd::OnSetCursor(const CPoint& point)
{
    long code = HT_NONE;
    if (!GetHitTestSelectedObject(ToDrawing(point), &code)) {
        unsetCursor();
        return;
    }
    switch (code) {
    case HT_BODY:
    case HT_CENTER:
        setCursor(Qt::SizeAllCursor);
        break;
    case HT_TOPLEFT:
    case HT_BOTTOMRIGHT:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case HT_TOP:
    case HT_BOTTOM:
        setCursor(Qt::SizeVerCursor);
        break;
    case HT_TOPRIGHT:
    case HT_BOTTOMLEFT:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case HT_RIGHT:
    case HT_LEFT:
        setCursor(Qt::SizeHorCursor);
        break;
    case HT_START:
    case HT_END:
    case HT_MIDDLE:
        setCursor(m_hCursorConnect);
        break;
    default:
        break;
    }
}

void CGEditorWnd::mousePressEvent(QMouseEvent* pEvent)
{
    const CPoint p = PointOf(pEvent);
    switch (pEvent->button()) {
    case Qt::LeftButton:
        if (m_bTracking) {
            m_bRedraw = false;
            OnTrack(p);
        } else if (!m_bRubberBand) {
            OnLButtonDown(pEvent->modifiers(), p);
        }
        break;
    case Qt::MiddleButton:
        if (m_bPanning && pEvent->buttons() == Qt::MiddleButton) {
            m_sizeScroll.cx = -static_cast<int>((p.x - m_ptPanStart.x) / m_fScale) - m_sizeZoom.cx;
            m_sizeScroll.cy = -static_cast<int>((p.y - m_ptPanStart.y) / m_fScale) - m_sizeZoom.cy;
            update();
        } else if (m_bTracking) {
            OnTrack(p);
        }
        OnMButtonDown(p);
        break;
    default:
        break; // the right button does nothing here
    }
    pEvent->accept();
}

void CGEditorWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    const CPoint p = PointOf(pEvent);
    if (m_bPanning && pEvent->buttons() == Qt::MiddleButton) {
        m_sizeScroll.cx = -static_cast<int>((p.x - m_ptPanStart.x) / m_fScale) - m_sizeZoom.cx;
        m_sizeScroll.cy = -static_cast<int>((p.y - m_ptPanStart.y) / m_fScale) - m_sizeZoom.cy;
        update();
    } else if (m_bTracking) {
        m_bRedraw = false;
        OnTrack(p);
    } else if (m_bRubberBand) {
        DrawRubberBand();
        m_ptBandEnd = p;
        DrawRubberBand();
    } else if (!m_bPanning) {
        OnSetCursor(p);
    }
    pEvent->accept();
}

void CGEditorWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_bRedraw = true;
        if (m_bTracking) {
            OnDragCompleted(PointOf(pEvent));
        }
        if (m_bRubberBand) {
            m_ptBandEnd = PointOf(pEvent);
            EndRubberBand(true);
        }
        OnLButtonUp();
    } else if (pEvent->button() == Qt::MiddleButton) {
        OnMButtonUp();
    }
    pEvent->accept();
}

void CGEditorWnd::OnLButtonUp()
{
    if (m_bTracking) {
        StopTracking();
    }
    update();
}

void CGEditorWnd::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Escape:
        if (m_bTracking) {
            StopTracking();
        }
        if (m_bRubberBand) {
            EndRubberBand(false);
        }
        m_bRedraw = true;
        update();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        QWidget::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
}

void CGEditorWnd::StartTracking()
{
    if (isVisible()) {
        grabMouse();
    }
    m_bTracking = true;
}

void CGEditorWnd::StopTracking()
{
    m_bTracking = false;
    if (mouseGrabber() == this) {
        releaseMouse();
    }
}

} // namespace VX_GEditor

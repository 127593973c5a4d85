// Dragging: the shapes that follow a dragged shape, the rules that refuse a position, one
// tracking step per mouse move, and what the release applies.

#include "libs/geditor/ui/geditorwnd.h"

#include "libs/geditor/connection.h"
#include "libs/geditor/rectangle.h"
#include "libs/geditor/ui/geditmessages.h"

#include "platform/win/windowmessages.h"

#include <QPainter>

#include <algorithm>

namespace VX_GEditor {

namespace {

bool IsDevice(const CGObject* obj)
{
    return obj->GetKind() == GK_APPARATUS || obj->GetKind() == GK_TERMINAL;
}

// Boxes collide with boxes, surfaces with surfaces, devices and terminal blocks with each other.
int Level(const CGObject* obj)
{
    switch (obj->GetKind()) {
    case GK_BOX:
        return 1;
    case GK_SURFACE:
        return 2;
    case GK_APPARATUS:
    case GK_TERMINAL:
        return 3;
    default:
        return 0;
    }
}

int Trunc(double value)
{
    return static_cast<int>(value);
}

// Applying a shift moves a geometry back by it.
CRectObject Shifted(CRectObject r, const CSize& shift, bool bWhole)
{
    if (bWhole) {
        r.rect.OffsetRect(-shift.cx, -shift.cy);
    }
    r.ptFirst.Offset(-shift.cx, -shift.cy);
    return r;
}

std::vector<CGObject*> Selected(CGSelObjects& selection)
{
    std::vector<CGObject*> shapes;
    for (CGObject* obj = selection.GetFirst(); obj; obj = selection.GetNext()) {
        shapes.push_back(obj);
    }
    return shapes;
}

} // namespace

void CGEditorWnd::CreateChildObjects(CGObject* pObject)
{
    CRect zone = pObject->GetRect().rect;
    zone.InflateRect(1, 1, 1, 1);
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        const CRect& r = obj->GetRect().rect;
        if (obj != pObject && zone.PtInRect(r.TopLeft()) && zone.PtInRect(r.BottomRight())) {
            m_childObjects.Add(obj);
        }
    }
}

void CGEditorWnd::CreateLinkedObjects(CGObject* pObject)
{
    if (!IsDevice(pObject)) {
        return;
    }
    CRect zone = pObject->GetRect().rect;
    zone.InflateRect(2, 2, 2, 2);
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        if (obj->GetKind() != GK_ARC) {
            continue;
        }
        const CRect& r = obj->GetRect().rect;
        const bool start = zone.PtInRect(r.TopLeft());
        const bool end = zone.PtInRect(r.BottomRight());
        if (!start && !end) {
            continue;
        }
        if ((start && end) || m_selObjects.Find(obj->GetID()) ||
            m_childObjects.Find(obj->GetID())) {
            continue;
        }
        if (CGLinkObject* link = m_linkObjects.Find(obj->GetID())) {
            link->SetHitTest(HT_BODY);
            continue;
        }
        m_linkObjects.Add(obj, start ? HT_START : HT_END);
        m_mapLinkRects[obj->GetID()] = obj->GetRect();
    }
}

bool CGEditorWnd::IsGeneralParentObject(const CPoint& point)
{
    if (m_selObjects.IsEmpty()) {
        return true;
    }
    const std::vector<CGObject*> selection = Selected(m_selObjects);
    const CGObject* reference = GetParentObject(point, selection.front()->GetKind());
    if (!reference) {
        return true;
    }
    return std::all_of(selection.begin(), selection.end(), [&](CGObject* obj) {
        const CGObject* parent = GetParentObject(point, obj->GetKind());
        return parent && parent->GetID() == reference->GetID();
    });
}

bool CGEditorWnd::IsRectOutsideSizeParent(const CPoint& point)
{
    long code = HT_NONE;
    CGObject* hit = GetHitTestSelectedObject(m_ptStart, &code);
    if (!hit) {
        return false;
    }
    CGObject* parent = GetParentObject(m_ptStart, hit->GetKind());
    if (!parent) {
        return false;
    }
    const CGRectangle bound(0, m_rectTrackBound);
    CRect moved = bound.GetRect(m_fScale, m_ptStart, point, Offset(), &code).rect;
    moved.InflateRect(5, 5, 5, 5);
    CRect inner = parent->GetRect().rect;
    inner.InflateRect(-5, -5, -5, -5);
    return !inner.PtInRect(moved.TopLeft()) || !inner.PtInRect(moved.BottomRight());
}

bool CGEditorWnd::IsRectInsideSizeChildren(const CPoint& point)
{
    if (m_selObjects.GetCount() != 1) {
        return false;
    }
    long code = HT_NONE;
    CGObject* hit = GetHitTestSelectedObject(m_ptStart, &code);
    if (!hit || hit->GetKind() == GK_ARC || IsDevice(hit) || code == HT_BODY) {
        return false;
    }
    CRect r = hit->GetRect(m_fScale, m_ptStart, point, Offset(), &code).rect;
    m_childObjects.DetachAll();
    CreateChildObjects(hit);
    if (m_childObjects.IsEmpty()) {
        return false;
    }
    CRect children(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (CGObject* obj = m_childObjects.GetFirst(); obj; obj = m_childObjects.GetNext()) {
        const CRect& c = obj->GetRect().rect;
        children = CRect(std::min(children.left, c.left), std::min(children.top, c.top),
                         std::max(children.right, c.right), std::max(children.bottom, c.bottom));
    }
    r.InflateRect(-5, -5, -5, -5);
    return !r.PtInRect(children.TopLeft()) || !r.PtInRect(children.BottomRight());
}

bool CGEditorWnd::IsIntersectRect(CGObject* pObject, const CRectObject& rect)
{
    if (!pObject || Level(pObject) == 0) {
        return false;
    }
    for (CGObject* obj = m_objects.GetFirst(); obj; obj = m_objects.GetNext()) {
        CRect common;
        if (obj != pObject && Level(obj) == Level(pObject) &&
            common.IntersectRect(rect.rect, obj->GetRect().rect)) {
            return true;
        }
    }
    return false;
}

bool CGEditorWnd::IsOutsideMinSizes(CGObject* pObject, const CRectObject& rect)
{
    if (!pObject || !IsDevice(pObject)) {
        return false;
    }
    const CSize min = pObject->GetMinSizes();
    return min.cx >= rect.rect.Width() || min.cy >= rect.rect.Height();
}

void CGEditorWnd::OnTrack(const CPoint& point)
{
    const CPoint P = ToDrawing(point);
    if (!IsGeneralParentObject(P) || IsRectOutsideSizeParent(point) ||
        IsRectInsideSizeChildren(point)) {
        return;
    }
    const CSize o = Offset();
    const double s = m_fScale;
    const std::vector<CGObject*> selection = Selected(m_selObjects);
    long h = selection.size() >= 2 ? static_cast<long>(HT_BODY) : -1L;
    for (CGObject* obj : selection) {
        const CRectObject r = obj->GetRect(s, m_ptStart, point, o, &h);
        if (r.rect == CRect()) {
            continue;
        }
        if (IsIntersectRect(obj, r) || IsOutsideMinSizes(obj, r)) {
            return;
        }
        CRectObject& old = m_mapTrackRects[obj->GetID()];
        if (r.rect != old.rect || r.ptFirst != old.ptFirst) {
            DrawOutline(obj, old);
            DrawOutline(obj, r);
            old = r;
        }
        if (h == HT_START || h == HT_END) {
            CRectObject square = obj->CalcRectScale(obj->GetRectHook(h, r), s);
            CGObject* target = GetTestObject(square, GK_APPARATUS);
            target = target ? target : GetTestObject(square, GK_TERMINAL);
            EnsureScreenImage();
            QPainter dc(&m_imageScreen);
            if (target) {
                m_pLightApparatus = static_cast<CGApparatus*>(target);
                m_pLightApparatus->LightClampApparatus(&dc, square, o, s);
            } else if (m_pLightApparatus) {
                m_pLightApparatus->UnLightClampsApparatus(&dc, o, s);
                m_pLightApparatus = nullptr;
            }
            dc.end();
            update();
        }
    }
    const auto follow = [this](CGLinkObject* link, const CRectObject& q) {
        CGObject& shape = link->GetGObject();
        CRectObject& recorded = m_mapLinkRects[shape.GetID()];
        if (q == recorded) {
            return;
        }
        DrawOutline(&shape, recorded);
        DrawOutline(&shape, q);
        recorded = q;
        m_mapLinkRectsTracked[shape.GetID()] = q;
    };
    const int dx = point.x + o.cx - m_ptStart.x;
    const int dy = point.y + o.cy - m_ptStart.y;
    if (h == HT_BODY) {
        for (CGLinkObject* link = m_linkObjects.GetFirst(); link; link = m_linkObjects.GetNext()) {
            long c = link->GetHitTest();
            CRectObject q = link->GetGObject().GetRect();
            if (c == HT_START) {
                q.rect.left += Trunc(dx / s);
                q.rect.top += Trunc(dy / s);
            } else if (c == HT_END) {
                q.rect.right += Trunc(dx / s);
                q.rect.bottom += Trunc(dy / s);
            } else if (c == HT_BODY) {
                q = link->GetGObject().GetRect(s, m_ptStart, point, o, &c);
            }
            follow(link, q);
        }
        return;
    }
    if (h == HT_TOP) {
        return;
    }
    // The clamp row stays centred along the bottom edge, so the ends follow by half the change.
    const int half = Trunc(Trunc(dx / s) * 0.5);
    const int down = Trunc(dy / s);
    for (CGObject* obj : selection) {
        if (!IsDevice(obj)) {
            continue;
        }
        for (CGLinkObject* link = m_linkObjects.GetFirst(); link; link = m_linkObjects.GetNext()) {
            const long c = link->GetHitTest();
            if (c != HT_START && c != HT_END) {
                continue;
            }
            CRectObject q = link->GetGObject().GetRect();
            int& x = c == HT_START ? q.rect.left : q.rect.right;
            int& y = c == HT_START ? q.rect.top : q.rect.bottom;
            if (h == HT_BOTTOM) {
                y += down;
            } else {
                x += half;
                if (h == HT_BOTTOMRIGHT || h == HT_BOTTOMLEFT) {
                    y += down;
                }
            }
            follow(link, q);
        }
    }
}

void CGEditorWnd::RecalcRectLinkObjects(CSize shift)
{
    for (CGLinkObject* link = m_linkObjects.GetFirst(); link; link = m_linkObjects.GetNext()) {
        const std::uint32_t id = link->GetGObject().GetID();
        const auto recorded = m_mapLinkRects.find(id);
        if (m_mapLinkRectsTracked.contains(id) || recorded == m_mapLinkRects.end()) {
            continue;
        }
        CRectObject& r = recorded->second;
        switch (link->GetHitTest()) {
        case HT_START:
            r.rect.left -= shift.cx;
            r.rect.top -= shift.cy;
            break;
        case HT_END:
            r.rect.right -= shift.cx;
            r.rect.bottom -= shift.cy;
            break;
        case HT_BODY:
            r = Shifted(r, shift, true);
            break;
        default:
            break;
        }
    }
}

void CGEditorWnd::ShiftChildObjects(const CSize& shift)
{
    for (CGObject* obj = m_childObjects.GetFirst(); obj; obj = m_childObjects.GetNext()) {
        if (!m_linkObjects.Find(obj->GetID())) {
            obj->SetRect(Shifted(obj->GetRect(), shift, true));
        }
    }
}

void CGEditorWnd::OnDragCompleted(const CPoint& point)
{
    const double s = m_fScale;
    const CSize o = Offset();
    const std::vector<CGObject*> selection = Selected(m_selObjects);
    long h = -1;
    for (CGObject* obj : selection) {
        CRectObject t = m_mapTrackRects[obj->GetID()];
        const CRectObject c = obj->GetRect();
        const auto carryChildren = [&](const CSize& shift, bool bLinks) {
            m_childObjects.DetachAll();
            CreateChildObjects(obj);
            if (m_childObjects.IsEmpty()) {
                return;
            }
            for (CGObject* child : Selected(m_childObjects)) {
                CreateLinkedObjects(child);
            }
            if (bLinks) {
                RecalcRectLinkObjects(shift);
            }
            ShiftChildObjects(shift);
        };
        if (selection.size() == 1) {
            h = -1;
            obj->GetRect(s, m_ptStart, point, o, &h);
            if (h == HT_START || h == HT_END) {
                CRectObject square = obj->GetRectHook(h, obj->CalcRectScale(t, s));
                CGObject* target = GetTestObject(square, GK_APPARATUS);
                target = target ? target : GetTestObject(square, GK_TERMINAL);
                CGApparatusClamp* clamp =
                    target ? static_cast<CGApparatus*>(target)->GetApparatusClamp(square, o)
                           : nullptr;
                if (!clamp) {
                    t = c;
                } else {
                    const CPoint at = clamp->GetPoint();
                    QCursor::setPos(
                        mapToGlobal(QPoint(Trunc(at.x * s) - o.cx, Trunc(at.y * s) - o.cy)));
                    if (h == HT_START) {
                        t.rect.left = at.x;
                        t.rect.top = at.y;
                    } else {
                        t.rect.right = at.x;
                        t.rect.bottom = at.y;
                    }
                    if (auto* connection = dynamic_cast<CGConnection*>(obj)) {
                        connection->CreateConnection(static_cast<unsigned long>(h),
                                                     static_cast<CGApparatus*>(target),
                                                     clamp->GetNumber(), clamp->GetName());
                    }
                    if (c.rect != t.rect) {
                        QWidget* owner = m_pParentWnd ? m_pParentWnd->parentWidget() : nullptr;
                        VXWin::PostMessage(owner ? VXWin::WindowHandle(owner) : 0,
                                           GetGEditMessages().nGEditEvent, 0, 0);
                    }
                }
            } else if (h == HT_BODY || (IsDevice(obj) && h != HT_TOP)) {
                CSize shift;
                switch (h) {
                case HT_BODY:
                    shift = CSize(c.rect.left - t.rect.left, c.rect.top - t.rect.top);
                    break;
                case HT_TOPLEFT:
                case HT_LEFT:
                    shift = CSize((c.rect.left - t.rect.left) / 2, 0);
                    break;
                case HT_TOPRIGHT:
                case HT_RIGHT:
                    shift = CSize((c.rect.right - t.rect.right) / 2, 0);
                    break;
                case HT_BOTTOMRIGHT:
                    shift = CSize((c.rect.right - t.rect.right) / 2, c.rect.bottom - t.rect.bottom);
                    break;
                case HT_BOTTOM:
                    shift = CSize(0, c.rect.bottom - t.rect.bottom);
                    break;
                case HT_BOTTOMLEFT:
                    shift = CSize((c.rect.left - t.rect.left) / 2, c.rect.bottom - t.rect.bottom);
                    break;
                default:
                    break;
                }
                carryChildren(shift, true);
            }
        } else {
            carryChildren(CSize(c.rect.left - t.rect.left, c.rect.top - t.rect.top),
                          obj == selection.back());
        }
        obj->SetRect(t);
    }
    for (CGLinkObject* link = m_linkObjects.GetFirst(); link; link = m_linkObjects.GetNext()) {
        const auto recorded = m_mapLinkRects.find(link->GetGObject().GetID());
        if (recorded != m_mapLinkRects.end()) {
            link->GetGObject().SetRect(recorded->second);
        }
    }
    if (selection.size() > 1 || (selection.size() == 1 && h == HT_BODY)) {
        OnObjectMove(&m_selObjects);
    } else if (selection.size() == 1) {
        OnObjectSize(selection.front());
    }
    CalcArea();
    StopTracking();
}

} // namespace VX_GEditor

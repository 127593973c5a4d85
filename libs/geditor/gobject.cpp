#include "libs/geditor/gobject.h"

#include "libs/geditor/gdi.h"

namespace VX_GEditor {

void CGObject::Draw(QPainter* pDC, long mode, double scale, COLORREF color)
{
    if (pDC) {
        Draw(pDC, CalcRectScale(GetRect(), scale), mode, color);
    }
}

long CGObject::HitMarker(const CPoint& point, const CRectObject& rect,
                         std::initializer_list<unsigned long> codes) const
{
    for (unsigned long code : codes) {
        CRect marker = GetRectMarker(code, rect);
        marker.InflateRect(0, 0, 1, 1);
        if (marker.PtInRect(point)) {
            return static_cast<long>(code);
        }
    }
    return HT_NONE;
}

void CGObject::DrawMarkers(QPainter* pDC, const CRectObject& rect,
                           std::initializer_list<unsigned long> codes) const
{
    for (unsigned long code : codes) {
        CRect marker = GetRectMarker(code, rect);
        marker.InflateRect(1, 1, 1, 1);
        DrawGdiRectangle(pDC, marker);
    }
}

bool CGObject::StartDrag(double scale, const CPoint& ptStart, long* pHitTest) const
{
    if (*pHitTest == -1) {
        *pHitTest = HitTest(ptStart, scale);
    }
    return *pHitTest != HT_NONE;
}

CPoint CGObject::DragPoint(double scale, const CPoint& ptCurrent, CSize sizeScroll)
{
    return CPoint(static_cast<int>((ptCurrent.x + sizeScroll.cx) / scale),
                  static_cast<int>((ptCurrent.y + sizeScroll.cy) / scale));
}

void CGObject::MoveEnd(long code, const CPoint& point, CRect& rect)
{
    if (code == HT_START) {
        rect.left = point.x;
        rect.top = point.y;
    } else if (code == HT_END) {
        rect.right = point.x;
        rect.bottom = point.y;
    }
}

CSize CGObject::DragOffset(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                           CSize sizeScroll)
{
    return CSize(static_cast<int>((ptCurrent.x - ptStart.x + sizeScroll.cx) / scale),
                 static_cast<int>((ptCurrent.y - ptStart.y + sizeScroll.cy) / scale));
}

} // namespace VX_GEditor

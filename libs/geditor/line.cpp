#include "libs/geditor/line.h"

#include "libs/geditor/drawmng.h"
#include "libs/geditor/gdi.h"

#include <algorithm>
#include <cmath>

namespace VX_GEditor {

namespace {

enum OutCode : int
{
    OC_LEFT = 1,
    OC_RIGHT = 2,
    OC_BOTTOM = 4,
    OC_TOP = 8
};

int OutCodeOf(const CRect& rect, const CPoint& p)
{
    int code = 0;
    if (p.x < rect.left) {
        code |= OC_LEFT;
    } else if (p.x > rect.right) {
        code |= OC_RIGHT;
    }
    if (p.y > rect.bottom) {
        code |= OC_BOTTOM;
    } else if (p.y < rect.top) {
        code |= OC_TOP;
    }
    return code;
}

} // namespace

CGLine::CGLine(std::uint32_t id, const CRectObject& rect)
    : m_ptFrom(rect.rect.TopLeft()), m_ptTo(rect.rect.BottomRight()), m_rectObject(rect)
{
    m_nID = id;
    m_clrColor = 0;
    m_rectObject.ptFirst = CPoint();
}

void CGLine::DrawLine(QPainter* pDC, const CRectObject& rect, COLORREF color,
                      GLineStyle style) const
{
    CPainterState state(pDC);
    if (const std::optional<QPen> pen = StylePen(style, color, true)) {
        pDC->setPen(*pen);
    }
    pDC->drawLine(rect.rect.left, rect.rect.top, rect.rect.right, rect.rect.bottom);
}

void CGLine::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    if (!pDC) {
        return;
    }
    DrawByMode(pDC, rect, mode, [&](bool) { DrawLine(pDC, rect, color, m_nLineStyle); });
}

long CGLine::HitTest(const CPoint& point, double scale) const
{
    const CRectObject r = CalcRectScale(GetRect(), scale);
    if (const long marker = HitMarker(point, r, {HT_START, HT_END}); marker != HT_NONE) {
        return marker;
    }
    const double distance = DistanceToLine(point, r.rect.TopLeft(), r.rect.BottomRight());
    return distance <= 2 * m_nMarkerSize ? HT_BODY : HT_NONE;
}

void CGLine::DrawSelection(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    SetXorMode(pDC);
    pDC->setBrush(Qt::white);
    DrawMarkers(pDC, rect, {HT_START, HT_END});
}

CRect CGLine::GetRectMarker(unsigned long code, const CRectObject& rect) const
{
    const int s = m_nMarkerSize;
    const int h = s / 2;
    CPoint p;
    if (code == HT_START) {
        p = CPoint(rect.rect.left - h, rect.rect.top - h);
    } else if (code == HT_END) {
        p = CPoint(rect.rect.right - h - 1, rect.rect.bottom - h);
    } else {
        return CRect();
    }
    return CRect(p.x, p.y, p.x + s, p.y + s);
}

bool CGLine::HitInRect(const CRectObject& rect, double scale) const
{
    const CRectObject r = CalcRectScale(GetRect(), scale);
    return IntersectLine(rect.rect, r.rect.TopLeft(), r.rect.BottomRight()) == 0;
}

CRectObject CGLine::GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                            CSize sizeScroll, long* pHitTest) const
{
    if (!StartDrag(scale, ptStart, pHitTest)) {
        return CRectObject();
    }
    CRectObject result = m_rectObject;
    switch (*pHitTest) {
    case HT_BODY: {
        const CSize offset = DragOffset(scale, ptStart, ptCurrent, sizeScroll);
        result.rect.OffsetRect(offset.cx, offset.cy);
        break;
    }
    case HT_START:
    case HT_END:
        MoveEnd(*pHitTest, DragPoint(scale, ptCurrent, sizeScroll), result.rect);
        break;
    default:
        break;
    }
    return result;
}

CRectObject CGLine::CalcRectScale(CRectObject rect, double scale) const
{
    CRect& r = rect.rect;
    r = CRect(ScaleCoord(r.left, scale), ScaleCoord(r.top, scale), ScaleCoord(r.right, scale),
              ScaleCoord(r.bottom, scale));
    return rect;
}

void CGLine::SetRect(const CRectObject& rect)
{
    m_ptFrom = rect.rect.TopLeft();
    m_ptTo = rect.rect.BottomRight();
    m_rectObject = rect;
}

void CGLine::DrawTrackerRect(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    SelectTrackerPen(pDC);
    pDC->setBrush(Qt::black);
    SetXorMode(pDC);
    pDC->drawLine(rect.rect.left, rect.rect.top, rect.rect.right, rect.rect.bottom);
}

CRectObject CGLine::GetRectHook(unsigned long code, const CRectObject& rect) const
{
    const int q = static_cast<int>(CGDrawMng::m_nHook / 2);
    CPoint p;
    if (code == HT_START) {
        p = rect.rect.TopLeft();
    } else if (code == HT_END) {
        p = rect.rect.BottomRight();
    }
    return CRectObject{CRect(p.x - q, p.y - q, p.x + q, p.y + q)};
}

double CGLine::DistanceTo(const CPoint& a, const CPoint& b)
{
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

double CGLine::DistanceToLine(const CPoint& point, const CPoint& a, const CPoint& b)
{
    const double dA = DistanceTo(point, a);
    const double dB = DistanceTo(point, b);
    const double length = DistanceTo(a, b);
    const double nearer = std::min(dA, dB);
    if (length == 0 || std::max(dA, dB) > length) {
        return nearer;
    }
    const double perpendicular = std::abs(static_cast<double>((point.x - a.x) * (b.y - a.y) +
                                                              (point.y - a.y) * (a.x - b.x))) /
                                 length;
    return std::min(perpendicular, nearer);
}

int CGLine::IntersectLine(const CRect& rect, const CPoint& a, const CPoint& b)
{
    int codeA = OutCodeOf(rect, a);
    int codeB = OutCodeOf(rect, b);
    // Each end is clipped against at most two edges; the bound keeps truncation from cycling.
    for (int step = 0; step < 8; ++step) {
        if (codeA == 0 && codeB == 0) {
            return 0;
        }
        if (codeA & codeB) {
            return -1;
        }
        const bool clipA = codeA != 0;
        const CPoint& end = clipA ? a : b;
        const int code = clipA ? codeA : codeB;
        CPoint clipped;
        if (code & (OC_LEFT | OC_RIGHT)) {
            const int edge = (code & OC_LEFT) ? rect.left : rect.right;
            clipped = CPoint(edge, end.y + (a.y - b.y) * (edge - end.x) / (a.x - b.x));
        } else {
            const int edge = (code & OC_BOTTOM) ? rect.bottom : rect.top;
            clipped = CPoint(end.x + (a.x - b.x) * (edge - end.y) / (a.y - b.y), edge);
        }
        (clipA ? codeA : codeB) = OutCodeOf(rect, clipped);
    }
    return -1;
}

} // namespace VX_GEditor

#include "libs/geditor/arc.h"

#include "libs/geditor/arcgeometry.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/gdi.h"

#include <cmath>
#include <numbers>

namespace VX_GEditor {

CGArc::CGArc(std::uint32_t id, const CRectObject& rect)
    : m_ptFrom(rect.rect.TopLeft()), m_ptTo(rect.rect.BottomRight()), m_rectObject(rect)
{
    m_nID = id;
    m_clrColor = 0;
    Init();
}

void CGArc::Init()
{
    const double d = Distance(m_ptFrom, m_ptTo);
    if (d == 0) {
        return;
    }
    const double h = m_nHeight;
    m_dRadius = (h * h + (d / 2) * (d / 2)) / (2 * h);
    const double mx = (m_ptFrom.x + m_ptTo.x) / 2.0;
    const double my = (m_ptFrom.y + m_ptTo.y) / 2.0;
    // The centre lies on the bisector, on the side of the normal (dy, -dx).
    const double nx = (m_ptTo.y - m_ptFrom.y) / d;
    const double ny = -(m_ptTo.x - m_ptFrom.x) / d;
    const double offset = std::sqrt(std::max(0.0, m_dRadius * m_dRadius - d * d / 4));
    m_ptCenter = CPoint(static_cast<int>(mx + nx * offset), static_cast<int>(my + ny * offset));
    CalcMiddlePoint();
    m_rectObject.ptFirst = m_ptMiddle;
}

void CGArc::CalcMiddlePoint()
{
    m_ptChordMiddle = CPoint((m_ptFrom.x + m_ptTo.x) / 2, (m_ptFrom.y + m_ptTo.y) / 2);
    const double angle =
        CalcAngle(m_ptCenter.x, m_ptCenter.y, m_ptChordMiddle.x, m_ptChordMiddle.y) *
        std::numbers::pi / 180;
    m_ptMiddle = CPoint(static_cast<int>(m_ptChordMiddle.x + std::cos(angle) * m_nHeight),
                        static_cast<int>(m_ptChordMiddle.y + std::sin(angle) * m_nHeight));
}

bool CGArc::CalcArc(CPoint& from, CPoint& middle, CPoint& to, unsigned long kind)
{
    const double a1 = CalcAngle(from.x, from.y, middle.x, middle.y);
    const double a2 = CalcAngle(middle.x, middle.y, to.x, to.y);
    if (kind == 1) {
        m_nDirection = a1 <= a2 ? 2 : (a1 - a2 >= 180 ? 2 : 1);
    } else if (kind == 2) {
        m_nDirection = a2 <= a1 ? 1 : (a2 - a1 <= 180 ? 2 : 1);
    } else if (kind == 3) {
        m_nDirection = 1;
    }
    const std::optional<CPoint> centre = CircleCentre(from, middle, to);
    if (!centre) {
        return false;
    }
    m_ptCenter = *centre;
    m_dRadius = Distance(from, m_ptCenter);
    m_ptFrom = from;
    m_ptTo = to;
    m_ptMiddle = middle;
    return true;
}

void CGArc::DrawArc(QPainter* pDC, const CRectObject& rect)
{
    CPoint from = rect.rect.TopLeft();
    CPoint to = rect.rect.BottomRight();
    CPoint middle = rect.ptFirst;
    const unsigned long kind = MovingType(from, to, middle, m_ptFrom, m_ptTo, m_ptMiddle);
    if (CalcArc(from, middle, to, kind)) {
        CGDrawMng::DrawArc(pDC, m_nDirection, from, to, m_ptCenter, m_dRadius, m_nLineStyle,
                           m_clrColor);
    }
}

void CGArc::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    if (!pDC || (mode != 0 && mode != 1 && mode != 2)) {
        return;
    }
    if (mode == 2) {
        DrawTrackerRect(pDC, rect);
        return;
    }
    {
        CPainterState state(pDC);
        // A selected free arc keeps its own colour.
        const COLORREF colour = mode == 1 ? m_clrColor : color;
        if (const std::optional<QPen> pen = StylePen(m_nLineStyle, colour, true)) {
            pDC->setPen(*pen);
        }
        DrawArc(pDC, rect);
    }
    if (mode == 1) {
        DrawSelection(pDC, rect);
    }
}

long CGArc::HitTest(const CPoint& point, double scale) const
{
    const CRectObject r = CalcRectScale(GetRect(), scale);
    if (const long marker = HitMarker(point, r, {HT_START, HT_END, HT_MIDDLE}); marker != HT_NONE) {
        return marker;
    }
    return DistanceToArc(point, r) <= 2 * m_nMarkerSize ? HT_BODY : HT_NONE;
}

double CGArc::DistanceToArc(const CPoint& point, const CRectObject& rect) const
{
    const double f = DirectionByCosine(m_ptCenter, rect.rect.TopLeft());
    const double t = DirectionByCosine(m_ptCenter, rect.rect.BottomRight());
    const double a = CalcAngle(m_ptCenter.x, m_ptCenter.y, point.x, point.y);
    return t <= a && a <= f ? std::abs(m_dRadius - Distance(point, m_ptCenter)) : m_dRadius;
}

void CGArc::DrawSelection(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    SetXorMode(pDC);
    pDC->setBrush(Qt::white);
    DrawMarkers(pDC, rect, {HT_START, HT_END, HT_MIDDLE, HT_CENTER});
}

CRect CGArc::GetRectMarker(unsigned long code, const CRectObject& rect) const
{
    return ArcMarker(code, rect, m_ptCenter, m_nMarkerSize);
}

CRectObject CGArc::GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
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
        result.ptFirst.Offset(offset.cx, offset.cy);
        break;
    }
    case HT_START:
    case HT_END:
        MoveEnd(*pHitTest, DragPoint(scale, ptCurrent, sizeScroll), result.rect);
        break;
    case HT_MIDDLE:
        result.ptFirst = DragPoint(scale, ptCurrent, sizeScroll);
        break;
    default:
        break;
    }
    return result;
}

CRectObject CGArc::CalcRectScale(CRectObject rect, double scale) const
{
    CRect& r = rect.rect;
    r = CRect(ScaleCoord(r.left, scale), ScaleCoord(r.top, scale), ScaleCoord(r.right, scale),
              ScaleCoord(r.bottom, scale));
    rect.ptFirst = CPoint(ScaleCoord(rect.ptFirst.x, scale), ScaleCoord(rect.ptFirst.y, scale));
    return rect;
}

void CGArc::SetRect(const CRectObject& rect)
{
    m_ptFrom = rect.rect.TopLeft();
    m_ptTo = rect.rect.BottomRight();
    m_rectObject = rect;
    m_rectObject.ptFirst = m_ptMiddle;
}

void CGArc::DrawTrackerRect(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    SelectTrackerPen(pDC);
    pDC->setBrush(Qt::black);
    SetXorMode(pDC);
    DrawArc(pDC, rect);
}

} // namespace VX_GEditor

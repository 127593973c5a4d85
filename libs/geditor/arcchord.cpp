#include "libs/geditor/arcchord.h"

#include "libs/geditor/arcgeometry.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/gdi.h"

#include <cmath>

namespace VX_GEditor {

namespace {

std::optional<QPen> ArcPen(GLineStyle style, COLORREF colour)
{
    switch (style) {
    case GLS_SOLID: {
        QPen pen(ToQColor(colour), CGDrawMng::m_nFatnessLine);
        pen.setCosmetic(true);
        return pen;
    }
    case GLS_BOLD:
        return QPen(ToQColor(colour), 3);
    case GLS_DASH:
        return CosmeticPen(colour, Qt::DashLine);
    case GLS_DOT:
        return CosmeticPen(0, Qt::DotLine);
    default:
        return std::nullopt;
    }
}

} // namespace

CGArcChord::CGArcChord(std::uint32_t id, const CRectObject& rect)
    : m_ptFrom(rect.rect.TopLeft()), m_ptTo(rect.rect.BottomRight()), m_rectObject(rect),
      m_nHeight(CGDrawMng::m_nHeightArc)
{
    m_nID = id;
    m_clrColor = CGDrawMng::s_clrBack;
    Init();
}

void CGArcChord::Init()
{
    CPoint middle;
    CalcArcChord(m_ptFrom, middle, m_ptTo);
    m_ptMiddle = middle;
    m_rectObject.ptFirst = middle;
    m_rectObject.ptSecond = m_ptCenter;
}

bool CGArcChord::CalcArc(CPoint& from, CPoint& middle, CPoint& to, unsigned long)
{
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

bool CGArcChord::CalcArcChord(CPoint& from, CPoint& middle, CPoint& to)
{
    const double half = Distance(from, to) / 2;
    const int h = m_nHeight;
    if (half == 0) {
        m_dRadius = h / 2.0;
        m_ptCenter = CPoint(from.x, from.y + static_cast<int>(h / 2.0));
        m_ptMiddle = CPoint(m_ptFrom.x, m_ptFrom.y + static_cast<int>(h / 2.0));
    } else {
        m_dRadius = (h * h + half * half) / (2.0 * h);
        m_ptChordMiddle = CPoint((from.x + to.x) / 2, (from.y + to.y) / 2);
        middle = MiddleFromChord(from, to, m_ptChordMiddle, h);
        if (!CalcArc(from, middle, to, 0)) {
            return false;
        }
    }
    const double a1 = CalcAngle(from.x, from.y, middle.x, middle.y);
    const double a2 = CalcAngle(m_ptMiddle.x, middle.y, to.x, to.y);
    if (a2 > a1) {
        m_nDirection = a2 - a1 <= 180 ? 2 : 1;
    } else if (a1 > a2) {
        m_nDirection = a1 - a2 >= 180 ? 2 : 1;
    }
    return true;
}

void CGArcChord::CalcMiddlePoint()
{
    const int h = CGDrawMng::m_nHeightArc;
    if (m_ptFrom == m_ptTo) {
        m_ptMiddle = CPoint(m_ptFrom.x, m_ptFrom.y + h);
        m_ptCenter = CPoint(m_ptFrom.x, m_ptFrom.y + h / 2);
        return;
    }
    m_ptChordMiddle = CPoint((m_ptFrom.x + m_ptTo.x) / 2, (m_ptFrom.y + m_ptTo.y) / 2);
    m_ptMiddle = MiddleFromChord(m_ptFrom, m_ptTo, m_ptChordMiddle, h);
}

double CGArcChord::DistanceTo(const CPoint& a, const CPoint& b)
{
    return Distance(a, b);
}

void CGArcChord::DrawArcChord(QPainter* pDC, const CRectObject& rect, COLORREF colour,
                              GLineStyle style)
{
    if (style == GLS_NONE) {
        return;
    }
    CPainterState state(pDC);
    if (const std::optional<QPen> pen = ArcPen(style, colour)) {
        pDC->setPen(*pen);
    }
    CPoint from = rect.rect.TopLeft();
    CPoint to = rect.rect.BottomRight();
    CPoint middle = rect.ptFirst;
    if (CalcArcChord(from, middle, to)) {
        CGDrawMng::DrawArc(pDC, m_nDirection, from, to, m_ptCenter, m_dRadius, style, colour);
        CGDrawMng::DrawArrow(pDC, from, to, m_ptCenter, m_dRadius, colour, m_nDirection, m_dScale);
    }
}

void CGArcChord::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    if (!pDC || m_nLineStyle == GLS_NONE) {
        return;
    }
    DrawByMode(pDC, rect, mode, [&](bool selected) {
        DrawArcChord(pDC, rect, selected ? CGDrawMng::s_clrBackSelect : color, m_nLineStyle);
    });
}

long CGArcChord::HitTest(const CPoint& point, double scale) const
{
    if (IsReadOnly()) {
        return HT_NONE;
    }
    const CRectObject r = CalcRectScale(GetRect(), scale);
    if (const long marker = HitMarker(point, r, {HT_START, HT_END}); marker != HT_NONE) {
        return marker;
    }
    return DistanceToArc(point, r) <= m_nMarkerSize ? HT_BODY : HT_NONE;
}

double CGArcChord::DistanceToArc(const CPoint& point, const CRectObject& rect) const
{
    const double f = DirectionByCosine(m_ptCenter, rect.rect.TopLeft());
    const double t = DirectionByCosine(m_ptCenter, rect.rect.BottomRight());
    const double a = CalcAngle(m_ptCenter.x, m_ptCenter.y, point.x, point.y);
    bool onArc = false;
    if (f == 270 && t == 270) {
        onArc = true;
    } else if (m_nDirection == 2) {
        if (f > t) {
            onArc = f > 180 && (a > f || a < t);
        } else if (f < t) {
            onArc = t > 180 && f < a && a < t;
        }
    } else if (f > t) {
        onArc = f != 180 && t < a && a < f;
    } else if (f < t) {
        onArc = t != 180 && (a < f || a > t);
    }
    return onArc ? std::abs(m_dRadius - Distance(point, m_ptCenter)) : m_dRadius;
}

void CGArcChord::DrawSelection(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    pDC->setBrush(ToQColor(CGDrawMng::s_clrBack));
    DrawMarkers(pDC, rect, {HT_START, HT_END});
}

CRect CGArcChord::GetRectMarker(unsigned long code, const CRectObject& rect) const
{
    return ArcMarker(code, rect, m_ptCenter, static_cast<int>(m_nMarkerSize + m_dScale - 1.5));
}

CRectObject CGArcChord::GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                                CSize sizeScroll, long* pHitTest) const
{
    if (!StartDrag(scale, ptStart, pHitTest)) {
        return CRectObject();
    }
    CRectObject result = m_rectObject;
    switch (*pHitTest) {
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

CRectObject CGArcChord::CalcRectScale(CRectObject rect, double scale) const
{
    CRect& r = rect.rect;
    r = CRect(ScaleCoord(r.left, scale), ScaleCoord(r.top, scale), ScaleCoord(r.right, scale),
              ScaleCoord(r.bottom, scale));
    rect.ptFirst = CPoint(ScaleCoord(rect.ptFirst.x, scale), ScaleCoord(rect.ptFirst.y, scale));
    rect.ptSecond = CPoint(ScaleCoord(rect.ptSecond.x, scale), ScaleCoord(rect.ptSecond.y, scale));
    m_nHeight = static_cast<int>(CGDrawMng::m_nHeightArc * scale);
    return rect;
}

void CGArcChord::SetRect(const CRectObject& rect)
{
    m_ptFrom = rect.rect.TopLeft();
    m_ptTo = rect.rect.BottomRight();
    m_ptCenter = rect.ptSecond;
    m_rectObject = rect;
    CalcMiddlePoint();
    m_rectObject.ptFirst = m_ptMiddle;
    m_rectObject.ptSecond = m_ptCenter;
}

void CGArcChord::DrawTrackerRect(QPainter* pDC, const CRectObject& rect)
{
    // The arc's outline in the dotted XOR pen; a second call erases it.
    CPainterState state(pDC);
    SelectTrackerPen(pDC);
    SetXorMode(pDC);
    CPoint from = rect.rect.TopLeft();
    CPoint to = rect.rect.BottomRight();
    CPoint middle = rect.ptFirst;
    if (CalcArcChord(from, middle, to)) {
        CGDrawMng::DrawArc(pDC, m_nDirection, from, to, m_ptCenter, m_dRadius, GLS_DOT, 0);
    }
}

CRectObject CGArcChord::GetRectHook(unsigned long code, const CRectObject& rect) const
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

} // namespace VX_GEditor

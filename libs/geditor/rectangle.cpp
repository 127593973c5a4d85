#include "libs/geditor/rectangle.h"

#include "libs/geditor/drawmng.h"
#include "libs/geditor/gdi.h"
#include "libs/geditor/logfont.h"

namespace VX_GEditor {

namespace {

constexpr std::initializer_list<unsigned long> kFrameMarkers = {
    HT_TOPLEFT, HT_TOP, HT_TOPRIGHT, HT_RIGHT, HT_BOTTOMRIGHT, HT_BOTTOM, HT_BOTTOMLEFT, HT_LEFT};

} // namespace

CGRectangle::CGRectangle(std::uint32_t id, const CRectObject& rect) : m_rectObject(rect)
{
    m_nID = id;
    m_clrColor = RGB(255, 255, 255);
}

void CGRectangle::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    if (!pDC) {
        return;
    }
    CPainterState state(pDC);
    const std::optional<QPen> pen = StylePen(m_nBorderStyle, color, false);
    if (pen) {
        pDC->setPen(*pen);
    }
    pDC->setBrush(ToQColor(color));
    DrawByMode(pDC, rect, mode, [&](bool selected) {
        // A selected rectangle shows what lies under it.
        if (!selected) {
            FillGdiRect(pDC, rect.rect, color);
        }
        DrawGdiRectangle(pDC, rect.rect);
    });
}

long CGRectangle::HitTest(const CPoint& point, double scale) const
{
    const CRectObject converted = CalcRectScale(GetRect(), scale);
    if (const long marker = HitMarker(point, converted, kFrameMarkers); marker != HT_NONE) {
        return marker;
    }
    CRect body = converted.rect;
    body.InflateRect(0, 0, m_nMarkerSize, m_nMarkerSize);
    return body.PtInRect(point) ? HT_BODY : HT_NONE;
}

void CGRectangle::DrawSelection(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    SetXorMode(pDC);
    pDC->setPen(CosmeticPen(RGB(255, 255, 255)));
    pDC->setBrush(Qt::white);
    DrawMarkers(pDC, rect, kFrameMarkers);
}

CRect CGRectangle::GetRectMarker(unsigned long code, const CRectObject& rect) const
{
    const int s = m_nMarkerSize;
    const int h = s / 2;
    const CRect& r = rect.rect;
    const int midX = r.left + (r.right - r.left) / 2 - h;
    const int midY = r.top + (r.bottom - r.top) / 2 - h;
    CPoint p;
    switch (code) {
    case HT_TOPLEFT:
        p = CPoint(r.left - h, r.top - h);
        break;
    case HT_TOP:
        p = CPoint(midX, r.top - h);
        break;
    case HT_TOPRIGHT:
        p = CPoint(r.right - h - 1, r.top - h);
        break;
    case HT_RIGHT:
        p = CPoint(r.right - h - 1, midY);
        break;
    case HT_BOTTOMRIGHT:
        p = CPoint(r.right - h - 1, r.bottom - h - 1);
        break;
    case HT_BOTTOM:
        p = CPoint(midX, r.bottom - h - 1);
        break;
    case HT_BOTTOMLEFT:
        p = CPoint(r.left - h, r.bottom - h - 1);
        break;
    case HT_LEFT:
        p = CPoint(r.left - h, midY);
        break;
    default:
        return CRect();
    }
    return CRect(p.x, p.y, p.x + s, p.y + s);
}

bool CGRectangle::HitInRect(const CRectObject& rect, double scale) const
{
    CRect common;
    return common.IntersectRect(CalcRectScale(GetRect(), scale).rect, rect.rect);
}

CRectObject CGRectangle::GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                                 CSize sizeScroll, long* pHitTest) const
{
    if (!StartDrag(scale, ptStart, pHitTest)) {
        return CRectObject();
    }
    CRectObject result = m_rectObject;
    const CSize offset = DragOffset(scale, ptStart, ptCurrent, sizeScroll);
    const int dx = offset.cx;
    const int dy = offset.cy;
    CRect& r = result.rect;
    const long code = *pHitTest;
    if (code == HT_BODY) {
        r.OffsetRect(dx, dy);
    }
    if (code == HT_TOPLEFT || code == HT_LEFT || code == HT_BOTTOMLEFT) {
        r.left += dx;
    }
    if (code == HT_TOPRIGHT || code == HT_RIGHT || code == HT_BOTTOMRIGHT) {
        r.right += dx;
    }
    if (code == HT_TOPLEFT || code == HT_TOP || code == HT_TOPRIGHT) {
        r.top += dy;
    }
    if (code == HT_BOTTOMLEFT || code == HT_BOTTOM || code == HT_BOTTOMRIGHT) {
        r.bottom += dy;
    }
    AdjustRect(code, r);
    return result;
}

CRectObject CGRectangle::CalcRectScale(CRectObject rect, double scale) const
{
    CRect& r = rect.rect;
    r = CRect(ScaleCoord(r.left, scale), ScaleCoord(r.top, scale), ScaleCoord(r.right, scale),
              ScaleCoord(r.bottom, scale));
    return rect;
}

void CGRectangle::DrawTrackerRect(QPainter* pDC, const CRectObject& rect)
{
    CPainterState state(pDC);
    SelectTrackerPen(pDC);
    pDC->setBrush(Qt::black);
    SetXorMode(pDC);
    DrawGdiRectangle(pDC, rect.rect);
}

CRectObject CGRectangle::GetRectHook(unsigned long, const CRectObject&) const
{
    return CRectObject();
}

bool CGRectangle::RecalcRect(QPainter* pDC, const QString& text)
{
    if (!pDC) {
        return false;
    }
    const QPaintDevice* device = pDC->device();
    const int needed =
        GetDrawFont(CGDrawMng::s_ftTextBCO.GetLogFont(), device, device)->HorizontalAdvance(text) +
        2 * CGDrawMng::m_nIndentBCO;
    const CRect& r = GetRect().rect;
    if (r.right - r.left >= needed) {
        return false;
    }
    CRectObject widened = GetRect();
    widened.rect.right = widened.rect.left + needed;
    SetRect(widened);
    return true;
}

void CGRectangle::AdjustRect(long hitTest, CRect& rect) const
{
    const int s = m_nMarkerSize;
    const bool tooLow = rect.bottom - rect.top <= s;
    const bool tooNarrow = rect.right - rect.left <= s;
    switch (hitTest) {
    case HT_TOPLEFT:
    case HT_TOP:
    case HT_TOPRIGHT:
        if (tooLow) {
            rect.top = rect.bottom - s;
        }
        break;
    case HT_BOTTOMRIGHT:
    case HT_BOTTOM:
    case HT_BOTTOMLEFT:
        if (tooLow) {
            rect.bottom = rect.top + s;
        }
        break;
    default:
        break;
    }
    switch (hitTest) {
    case HT_TOPLEFT:
    case HT_BOTTOMLEFT:
    case HT_LEFT:
        if (tooNarrow) {
            rect.left = rect.right - s;
        }
        break;
    case HT_TOPRIGHT:
    case HT_RIGHT:
    case HT_BOTTOMRIGHT:
        if (tooNarrow) {
            rect.right = rect.left + s;
        }
        break;
    default:
        break;
    }
}

} // namespace VX_GEditor

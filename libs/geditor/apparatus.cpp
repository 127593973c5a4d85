#include "libs/geditor/apparatus.h"

#include "libs/geditor/caption.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/gdi.h"

#include <cmath>
#include <vector>

namespace VX_GEditor {

namespace {

CRect Moved(CRect rect, CSize offset)
{
    rect.OffsetRect(-offset.cx, -offset.cy);
    return rect;
}

} // namespace

CGApparatus::CGApparatus(std::uint32_t id, const QString& name, const CRectObject& rect,
                         const CGApparatusClamps& clamps)
    : CGRectangle(id, rect), m_clamps(clamps), m_strName(name)
{
    m_clrColor = RGB(254, 245, 224);
    m_textParamClamp.SetHeight(CGDrawMng::s_ftTextClamp.GetLogFont().lfHeight);
}

void CGApparatus::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    CGRectangle::Draw(pDC, rect, mode, color);
}

void CGApparatus::Draw(QPainter* pDC, long state, double scale, COLORREF colour)
{
    if (!pDC) {
        return;
    }
    Draw(pDC, CalcRectScale(GetRect(), scale), state, colour);
    m_clamps.CalcSizeTextClamps(pDC);
    RecalcRectApparatus(GetRect().rect, m_clamps.GetWidthTextClamps(), scale);
    m_clamps.DrawRectTextClamps(pDC, m_textParamClamp, colour, scale);
    DrawShapeCaption(pDC, *this, CGDrawMng::m_bVisibleBCO ? m_strName : m_strOPName, m_textParam,
                     scale);
    if (m_clamps.GetCount() > 1) {
        DrawJumpers(pDC, scale);
    }
}

CSize CGApparatus::GetMinSizes()
{
    return CSize(m_clamps.GetWidthTextClamps() + 3 * CGDrawMng::m_nSizeBCOText,
                 CGDrawMng::m_nSizeBCOText + m_clamps.GetHeightTextClamp());
}

void CGApparatus::InitRectClamps(QPainter* pDC)
{
    m_clamps.CalcSizeTextClamps(pDC);
    RecalcRectApparatus(GetRect().rect, m_clamps.GetWidthTextClamps(), 1.0);
}

void CGApparatus::RecalcRectApparatus(const CRect& rect, int widthClamps, double scale)
{
    const int m = CGDrawMng::m_nSizeBCOText;
    CRect row = rect;
    int slack = 0;
    if (rect.right - rect.left > widthClamps + 2 * m) {
        slack = rect.right - rect.left - widthClamps;
    } else {
        row.right = rect.left + 2 * m + widthClamps;
        SetRect(CRectObject{row});
        slack = 2 * m;
    }
    row.left += slack / 2;
    m_clamps.CalcRectTextClampsScale(row, scale);
}

bool CGApparatus::HitTestClamp(const CPoint& point, double) const
{
    // The stored rectangles are already in device units of the last layout.
    for (const CGApparatusClamp* clamp : m_clamps.GetClamps()) {
        CRect rect = clamp->GetRect();
        rect.InflateRect(1, 1, 1, 1);
        if (rect.PtInRect(point)) {
            return true;
        }
    }
    return false;
}

CGApparatusClamp* CGApparatus::GetApparatusClamp(CRectObject& rect, CSize offset)
{
    rect.rect = Moved(rect.rect, offset);
    for (CGApparatusClamp* clamp : m_clamps.GetClamps()) {
        CRect common;
        if (common.IntersectRect(Moved(clamp->GetRect(), offset), rect.rect)) {
            return clamp;
        }
    }
    return nullptr;
}

void CGApparatus::DrawClampNormal(QPainter* pDC, const CGApparatusClamp& clamp, const CRect& rect,
                                  double scale)
{
    CGDrawMng::DrawRectangle(pDC, rect, GLS_SOLID, CGDrawMng::s_clrBorder, CGDrawMng::s_clrBack);
    CGDrawMng::DrawTextA(pDC, clamp.GetName(), rect, m_textParamClamp, CGDrawMng::s_clrText, scale);
}

void CGApparatus::LightClampApparatus(QPainter* pDC, CRectObject& rect, CSize offset, double scale)
{
    rect.rect = Moved(rect.rect, offset);
    for (const CGApparatusClamp* pClamp : m_clamps.GetClamps()) {
        const CGApparatusClamp& clamp = *pClamp;
        const CRect moved = Moved(clamp.GetRect(), offset);
        DrawClampNormal(pDC, clamp, moved, scale);
        CRect common;
        if (common.IntersectRect(moved, rect.rect)) {
            {
                CPainterState state(pDC);
                pDC->setBrush(ToQColor(kLitClampColor));
                DrawGdiRectangle(pDC, moved);
            }
            CGDrawMng::DrawTextA(pDC, clamp.GetName(), moved, m_textParamClamp,
                                 CGDrawMng::s_clrText, scale);
            return;
        }
    }
}

void CGApparatus::UnLightClampsApparatus(QPainter* pDC, CSize offset, double scale)
{
    for (const CGApparatusClamp* clamp : m_clamps.GetClamps()) {
        DrawClampNormal(pDC, *clamp, Moved(clamp->GetRect(), offset), scale);
    }
}

void CGApparatus::DrawJumpers(QPainter* pDC, double scale)
{
    CPainterState state(pDC);
    pDC->setPen(CosmeticPen(CGDrawMng::s_clrBorder));
    std::vector<const CGApparatusClamp*> group;
    for (const CGApparatusClamp* clamp : m_clamps.GetClamps()) {
        if (clamp->GetGroupClamp()) {
            group.push_back(clamp);
        }
    }
    // The jumper's shoulders: 45 is taken in radians, which gives the jumpers their slant.
    const auto topOf = [scale](const CGApparatusClamp& clamp) {
        const CRect& r = clamp.GetRect();
        return CPoint(ScaleCoord(clamp.GetPoint().x, scale),
                      ScaleCoord(clamp.GetPoint().y, scale) - (r.bottom - r.top));
    };
    for (std::size_t i = 1; i < group.size(); ++i) {
        const CRect& ra = group[i - 1]->GetRect();
        const double f = (ra.bottom - ra.top) / 3.0;
        const int dx = static_cast<int>(std::cos(45.0) * f);
        const int dy = static_cast<int>(std::sin(45.0) * f);
        const CPoint p0 = topOf(*group[i - 1]);
        const CPoint p3 = topOf(*group[i]);
        const QPoint points[] = {
            {p0.x, p0.y}, {p0.x + dx, p0.y - dy}, {p3.x - dx, p3.y - dy}, {p3.x, p3.y}};
        pDC->drawPolyline(points, 4);
    }
}

} // namespace VX_GEditor

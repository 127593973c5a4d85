#include "libs/geditor/text.h"

#include "libs/geditor/drawmng.h"

namespace VX_GEditor {

namespace {

std::unique_ptr<CGRectangle> MakeMarkers()
{
    auto markers = std::make_unique<CGRectangle>();
    markers->SetMarkerSize(3);
    return markers;
}

} // namespace

CGText::CGText() : m_pRectMarker(MakeMarkers()) {}

CGText::CGText(std::uint32_t id, const QString& text)
    : m_strText(text), m_pRectMarker(MakeMarkers())
{
    m_nID = id;
}

CGText::CGText(const CGText& other)
    : CGObject(other), m_rectObject(other.m_rectObject), m_strText(other.m_strText),
      m_textParam(other.m_textParam),
      m_pRectMarker(std::make_unique<CGRectangle>(*other.m_pRectMarker))
{
}

CGText& CGText::operator=(const CGText& other)
{
    if (this != &other) {
        CGObject::operator=(other);
        m_rectObject = other.m_rectObject;
        m_strText = other.m_strText;
        m_textParam = other.m_textParam;
        *m_pRectMarker = *other.m_pRectMarker;
    }
    return *this;
}

CGRectangle& CGText::Markers() const
{
    m_pRectMarker->SetRect(m_rectObject);
    return *m_pRectMarker;
}

void CGText::Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color)
{
    if (!pDC) {
        return;
    }
    DrawByMode(pDC, rect, mode, [&](bool) {
        CGDrawMng::DrawTextA(pDC, m_strText, rect.rect, m_textParam, color, 1.0);
    });
}

void CGText::Draw(QPainter* pDC, long mode, double scale, COLORREF color)
{
    if (!pDC) {
        return;
    }
    SetRect(CRectObject{
        CGDrawMng::GetRectDrawText(pDC, m_strText, m_rectObject.rect, m_textParam, 1.0)});
    Draw(pDC, CalcRectScale(GetRect(), scale), mode, color);
}

long CGText::HitTest(const CPoint& point, double scale) const
{
    return Markers().HitTest(point, scale);
}

void CGText::DrawSelection(QPainter* pDC, const CRectObject& rect)
{
    m_pRectMarker->DrawSelection(pDC, rect);
}

bool CGText::HitInRect(const CRectObject& rect, double scale) const
{
    return Markers().HitInRect(rect, scale);
}

CRectObject CGText::GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                            CSize sizeScroll, long* pHitTest) const
{
    return Markers().GetRect(scale, ptStart, ptCurrent, sizeScroll, pHitTest);
}

CRectObject CGText::CalcRectScale(CRectObject rect, double scale) const
{
    return m_pRectMarker->CalcRectScale(rect, scale);
}

void CGText::DrawTrackerRect(QPainter* pDC, const CRectObject& rect)
{
    m_pRectMarker->DrawTrackerRect(pDC, rect);
}

} // namespace VX_GEditor

#pragma once

#include "libs/geditor/gobject.h"

namespace VX_GEditor {

// An arc through three free points (start, middle, end) without an arrowhead. It leaves the hook,
// widening and minimum size open, so it stays abstract.
class VX_GEDITOR_EXPORT CGArc : public CGObject
{
public:
    CGArc() = default;
    CGArc(std::uint32_t id, const CRectObject& rect);
    CGArc(const CGArc&) = default;
    CGArc& operator=(const CGArc&) = default;
    ~CGArc() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    using CGObject::Draw;
    unsigned long GetKind() const override { return GK_ARC; }
    long HitTest(const CPoint& point, double scale) const override;
    void DrawSelection(QPainter* pDC, const CRectObject& rect) override;
    CRect GetRectMarker(unsigned long code, const CRectObject& rect) const override;
    bool HitInRect(const CRectObject&, double) const override { return false; }
    CRectObject GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                        CSize sizeScroll, long* pHitTest) const override;
    const CRectObject& GetRect() const override { return m_rectObject; }
    CRectObject CalcRectScale(CRectObject rect, double scale) const override;
    void SetRect(const CRectObject& rect) override;
    void DrawTrackerRect(QPainter* pDC, const CRectObject& rect) override;

    // Centre, radius and middle point for the current ends and height.
    void Init();
    const CPoint& GetPointFrom() const { return m_ptFrom; }
    const CPoint& GetPointTo() const { return m_ptTo; }
    const CPoint& GetPointCenter() const { return m_ptCenter; }
    double GetRadius() const { return m_dRadius; }
    int GetDirection() const { return m_nDirection; }
    GLineStyle GetLineStyle() const { return m_nLineStyle; }
    void SetPointFrom(const CPoint& point) { m_ptFrom = point; }
    void SetPointTo(const CPoint& point) { m_ptTo = point; }
    void SetPointMiddle(const CPoint& point) { m_ptMiddle = point; }
    void SetLineStyle(GLineStyle style) { m_nLineStyle = style; }

protected:
    // The circle through three points; kinds 1 to 3 first set the direction from the point that
    // moved (1 start, 2 end, 3 middle).
    bool CalcArc(CPoint& from, CPoint& middle, CPoint& to, unsigned long kind);
    void CalcMiddlePoint();
    // Draws the arc of a device geometry with the current pen, recalculated for what changed.
    void DrawArc(QPainter* pDC, const CRectObject& rect);
    double DistanceToArc(const CPoint& point, const CRectObject& rect) const;

    GLineStyle m_nLineStyle = GLS_SOLID;
    CPoint m_ptFrom;
    CPoint m_ptTo;
    CPoint m_ptMiddle;
    CPoint m_ptCenter;
    CRectObject m_rectObject;
    int m_nHeight = 30;
    double m_dRadius = 0;
    CPoint m_ptChordMiddle;
    int m_nDirection = 1;
};

} // namespace VX_GEditor

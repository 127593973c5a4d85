#pragma once

#include "libs/geditor/gobject.h"

namespace VX_GEditor {

// A straight segment from (left, top) to (right, bottom) of its geometry. It leaves widening and
// minimum size open, so it stays abstract; a concrete line reuses its hits and dragging.
class VX_GEDITOR_EXPORT CGLine : public CGObject
{
public:
    CGLine() = default;
    CGLine(std::uint32_t id, const CRectObject& rect);
    CGLine(const CGLine&) = default;
    CGLine& operator=(const CGLine&) = default;
    ~CGLine() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    using CGObject::Draw;
    unsigned long GetKind() const override { return GK_LINE; }
    long HitTest(const CPoint& point, double scale) const override;
    void DrawSelection(QPainter* pDC, const CRectObject& rect) override;
    CRect GetRectMarker(unsigned long code, const CRectObject& rect) const override;
    bool HitInRect(const CRectObject& rect, double scale) const override;
    CRectObject GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                        CSize sizeScroll, long* pHitTest) const override;
    const CRectObject& GetRect() const override { return m_rectObject; }
    CRectObject CalcRectScale(CRectObject rect, double scale) const override;
    void SetRect(const CRectObject& rect) override;
    void DrawTrackerRect(QPainter* pDC, const CRectObject& rect) override;
    CRectObject GetRectHook(unsigned long code, const CRectObject& rect) const override;

    void DrawLine(QPainter* pDC, const CRectObject& rect, COLORREF color, GLineStyle style) const;
    GLineStyle GetLineStyle() const { return m_nLineStyle; }
    void SetLineStyle(GLineStyle style) { m_nLineStyle = style; }
    // Kept for the user; drawing and hits use the geometry.
    const CPoint& GetPointFrom() const { return m_ptFrom; }
    const CPoint& GetPointTo() const { return m_ptTo; }
    void SetPointFrom(const CPoint& point) { m_ptFrom = point; }
    void SetPointTo(const CPoint& point) { m_ptTo = point; }

private:
    static double DistanceTo(const CPoint& a, const CPoint& b);
    // Distance of point to the segment from a to b.
    static double DistanceToLine(const CPoint& point, const CPoint& a, const CPoint& b);
    // 0 when the segment meets rect (right and bottom edges inside), -1 when wholly outside.
    static int IntersectLine(const CRect& rect, const CPoint& a, const CPoint& b);

    GLineStyle m_nLineStyle = GLS_SOLID;
    CPoint m_ptFrom;
    CPoint m_ptTo;
    CRectObject m_rectObject;
};

} // namespace VX_GEditor

#pragma once

#include "libs/geditor/gobject.h"

namespace VX_GEditor {

// A circular arc from its start to its end, bulging by a fixed height to one side of the chord,
// with an arrowhead at its end; a full circle below the point when both ends coincide. The
// geometry keeps the start in (left, top), the end in (right, bottom), the middle point in the
// first and the centre in the second additional point (model units). The other points hold the
// device-unit geometry of the last calculation.
class VX_GEDITOR_EXPORT CGArcChord : public CGObject
{
public:
    CGArcChord() = default;
    CGArcChord(std::uint32_t id, const CRectObject& rect);
    CGArcChord(const CGArcChord&) = default;
    CGArcChord& operator=(const CGArcChord&) = default;
    ~CGArcChord() override = default;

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
    CRectObject GetRectHook(unsigned long code, const CRectObject& rect) const override;
    bool RecalcRect(QPainter*, const QString&) override { return false; }
    CSize GetMinSizes() override { return CSize(); }

    // Recalculates the arc for the current ends.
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
    void SetPointCenter(const CPoint& point) { m_ptCenter = point; }
    void SetRadius(double radius) { m_dRadius = radius; }
    void SetLineStyle(GLineStyle style) { m_nLineStyle = style; }

    // Draws arc and arrowhead for a geometry in device units.
    void DrawArcChord(QPainter* pDC, const CRectObject& rect, COLORREF colour, GLineStyle style);

protected:
    // The circle through three points; only kind 0 is used here.
    bool CalcArc(CPoint& from, CPoint& middle, CPoint& to, unsigned long kind);
    // The arc through both ends at the current height; middle receives the middle point.
    bool CalcArcChord(CPoint& from, CPoint& middle, CPoint& to);
    // The middle point (and, for a loop, the centre) at the unscaled arc height.
    void CalcMiddlePoint();
    static bool CompareCoords(const CPoint& a, const CPoint& b) { return a == b; }
    static double DistanceTo(const CPoint& a, const CPoint& b);
    double DistanceToArc(const CPoint& point, const CRectObject& rect) const;

    GLineStyle m_nLineStyle = GLS_SOLID;
    CPoint m_ptFrom;
    CPoint m_ptTo;
    CPoint m_ptMiddle;
    CPoint m_ptCenter;
    CRectObject m_rectObject;
    // Set by every conversion to device units, which is a const operation.
    mutable int m_nHeight = 0;
    double m_dRadius = 0;
    CPoint m_ptChordMiddle;
    int m_nDirection = 1;
    double m_dScale = 1.0;
};

} // namespace VX_GEditor

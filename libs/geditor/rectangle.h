#pragma once

#include "libs/geditor/gobject.h"

namespace VX_GEditor {

// A rectangle with a fill colour and a border, with eight sizing markers; the base of the
// device, terminal, box and surface shapes.
class VX_GEDITOR_EXPORT CGRectangle : public CGObject
{
public:
    CGRectangle() = default;
    CGRectangle(std::uint32_t id, const CRectObject& rect);
    CGRectangle(const CGRectangle&) = default;
    CGRectangle& operator=(const CGRectangle&) = default;
    ~CGRectangle() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    using CGObject::Draw;
    unsigned long GetKind() const override { return GK_RECTANGLE; }
    long HitTest(const CPoint& point, double scale) const override;
    void DrawSelection(QPainter* pDC, const CRectObject& rect) override;
    CRect GetRectMarker(unsigned long code, const CRectObject& rect) const override;
    bool HitInRect(const CRectObject& rect, double scale) const override;
    CRectObject GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                        CSize sizeScroll, long* pHitTest) const override;
    const CRectObject& GetRect() const override { return m_rectObject; }
    CRectObject CalcRectScale(CRectObject rect, double scale) const override;
    void SetRect(const CRectObject& rect) override { m_rectObject = rect; }
    void DrawTrackerRect(QPainter* pDC, const CRectObject& rect) override;
    CRectObject GetRectHook(unsigned long code, const CRectObject& rect) const override;
    // Widens the rectangle so that the text in the caption font fits; never narrows it.
    bool RecalcRect(QPainter* pDC, const QString& text) override;
    CSize GetMinSizes() override { return CSize(); }

    COLORREF GetBackColor() const { return m_clrBack; }
    void SetBackColor(COLORREF color) { m_clrBack = color; }
    GLineStyle GetBorderStyle() const { return m_nBorderStyle; }
    void SetBorderStyle(GLineStyle style) { m_nBorderStyle = style; }

protected:
    // Keeps a resized rectangle at least one marker size wide and high.
    void AdjustRect(long hitTest, CRect& rect) const;

private:
    COLORREF m_clrBack = 0xFFFFFF;
    GLineStyle m_nBorderStyle = GLS_SOLID;
    CRectObject m_rectObject;
};

} // namespace VX_GEditor

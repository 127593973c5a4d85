#pragma once

#include "libs/geditor/rectangle.h"
#include "libs/geditor/textparam.h"

#include <memory>

namespace VX_GEditor {

// A free text whose geometry is the extent of its text. Its markers, hits and dragging are those
// of a rectangle with 3-pixel markers that it owns; every copy owns a rectangle of its own. It
// leaves hooks, widening and minimum size open, so it stays abstract.
class VX_GEDITOR_EXPORT CGText : public CGObject
{
public:
    CGText();
    CGText(std::uint32_t id, const QString& text);
    CGText(const CGText& other);
    CGText& operator=(const CGText& other);
    ~CGText() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    // Fits the geometry to the text (font at scale 1), then draws it at the scale.
    void Draw(QPainter* pDC, long mode, double scale, COLORREF color) override;
    unsigned long GetKind() const override { return GK_TEXT; }
    long HitTest(const CPoint& point, double scale) const override;
    void DrawSelection(QPainter* pDC, const CRectObject& rect) override;
    // A text has no markers of its own.
    CRect GetRectMarker(unsigned long, const CRectObject&) const override { return CRect(); }
    bool HitInRect(const CRectObject& rect, double scale) const override;
    CRectObject GetRect(double scale, const CPoint& ptStart, const CPoint& ptCurrent,
                        CSize sizeScroll, long* pHitTest) const override;
    const CRectObject& GetRect() const override { return m_rectObject; }
    CRectObject CalcRectScale(CRectObject rect, double scale) const override;
    void SetRect(const CRectObject& rect) override { m_rectObject = rect; }
    void DrawTrackerRect(QPainter* pDC, const CRectObject& rect) override;

    virtual const QString& GetText() const { return m_strText; }
    void SetText(const QString& text) { m_strText = text; }
    CGTextParam& GetTextParam() { return m_textParam; }

private:
    // The marker rectangle placed at the text's geometry.
    CGRectangle& Markers() const;

    CRectObject m_rectObject;
    QString m_strText;
    CGTextParam m_textParam;
    std::unique_ptr<CGRectangle> m_pRectMarker;
};

} // namespace VX_GEditor

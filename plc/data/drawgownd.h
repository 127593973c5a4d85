#pragma once

// The painter of PLC graphic symbols on screen and into pictures: draws through a caller's
// active QPainter (the device context), or, without one, through a painter opened for the
// call on the image that a view shows (the window). The flood fill works on the pixels of the
// image being painted.

#include "plc/data/drawgo.h"

#include <QFont>

class QImage;
class QPainter;

class VG2DATA_EXPORT CDrawGOWnd : public CDrawGO
{
public:
    CDrawGOWnd();
    explicit CDrawGOWnd(QPainter* pDC);
    explicit CDrawGOWnd(QImage* pWnd);
    CDrawGOWnd(const CDrawGOWnd&) = default;
    CDrawGOWnd& operator=(const CDrawGOWnd&) = default;
    ~CDrawGOWnd() override = default;

    using CDrawGO::Line;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nWidth) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nStyle,
              int nWidth) override;
    // Only the outline; an ellipse of no pixel width or height is drawn as the line between
    // its corners.
    void Ellipse(int left, int top, int right, int bottom, std::uint32_t nColour, bool bFilled,
                 double dAngle) override;
    void Circle(int x, int y, int nRadius, std::uint32_t nColour, bool bFilled) override;
    void Rect(int left, int top, int right, int bottom, std::uint32_t nColour,
              bool bFilled) override;
    // An arc of an ellipse of no pixel width or height is not drawn.
    void Arc(int left, int top, int right, int bottom, int bx, int by, int ex, int ey,
             std::uint32_t nColour, double dAngle) override;
    void Text(int left, int top, int right, int bottom, std::uint32_t nColour, int nFontHeight,
              const QString& sText) override;
    // Fills the area of the pixel's colour around the point; the kind is not used here.
    void Fill(int x, int y, std::uint32_t nColour, std::int32_t nKind) override;

    // The image that the view shows (not owned).
    QImage* GetDrawWnd() const { return m_pWnd; }
    void SetDrawWnd(QImage* pWnd) { m_pWnd = pWnd; }
    // The caller's active painter (not owned).
    void SetCDC(QPainter* pDC) { m_pDC = pDC; }
    void ReleaseCDC() { m_pDC = nullptr; }
    QFont GetFontTxt() const { return m_font; }
    void SetFontTxt(const QFont& font) { m_font = font; }
    void SetDrawRectTxt(int nDraw) { m_nDrawRectTxt = nDraw; }

private:
    class CContext;
    // The segments of an ellipse of radii rx, ry about the centre, turned by dAngle, from
    // segment dStart to dStop (radians; 0 to 2π draws every segment).
    void DrawSegments(QPainter& painter, int rx, int ry, int cx, int cy, double dAngle,
                      double dStart, double dStop) const;
    void MapPoint(int x, int y, int* px, int* py) const;

    QImage* m_pWnd = nullptr;
    QPainter* m_pDC = nullptr;
    QFont m_font;
    int m_nDrawRectTxt = 0;
};

#pragma once

// The drawing toolbox of the graph editor: process-wide settings (colours, sizes, margins, the
// caption and clamp fonts) and the drawing operations every shape shares. All coordinates are
// device units; a scale given here only sizes fonts, offsets and arrowheads.

#include "libs/geditor/gobject.h"
#include "libs/geditor/logfont.h"
#include "libs/geditor/textparam.h"

#include <QFont>

namespace VX_GEditor {

// Direction of the vector from (x1, y1) to (x2, y2) in degrees, in [0, 360); y grows downwards,
// so angles grow clockwise on the screen.
VX_GEDITOR_EXPORT double CalcAngle(double x1, double y1, double x2, double y2);

class VX_GEDITOR_EXPORT CGDrawMng
{
public:
    CGDrawMng() = default;
    CGDrawMng(const CGDrawMng&) = default;
    CGDrawMng& operator=(const CGDrawMng&) = default;
    virtual ~CGDrawMng() = default;

    // The settings of an editor window; called whenever one is created.
    static void Init();
    // Creates the fonts and margins from the first device context; later calls keep them.
    static void SetFont(QPainter* pDC);

    // Nonzero when the font was made from the parameters at the scale.
    static int CreateFontA(QFont& font, const CGTextParam& param, double scale);
    // One line of text at the top left of rect.
    static void DrawTextA(QPainter* pDC, const QString& text, const CRect& rect,
                          const CGTextParam& param, COLORREF colour, double scale);
    // The rectangle the text takes when it starts at the top left of rect.
    static CRect GetRectDrawText(QPainter* pDC, const QString& text, const CRect& rect,
                                 const CGTextParam& param, double scale);
    // A circular arc with the current pen; direction 1 counter-clockwise, 2 clockwise.
    static void DrawArc(QPainter* pDC, int direction, const CPoint& from, const CPoint& to,
                        const CPoint& centre, double radius, GLineStyle style, COLORREF colour);
    // The arrowhead of an arc at its "to" end: a fan of concentric strokes.
    static void DrawArrow(QPainter* pDC, const CPoint& from, const CPoint& to, const CPoint& centre,
                          double radius, COLORREF colour, int direction, double scale);
    // One stroke of an arrowhead, pixel by pixel between the two angles (degrees).
    static void DrawArrowArc(QPainter* pDC, double angle1, double angle2, const CPoint& centre,
                             double radius, COLORREF colour);
    // Fills rect with clrBack, then draws it with the current pen and brush.
    static void DrawRectangle(QPainter* pDC, const CRect& rect, GLineStyle style,
                              COLORREF clrBorder, COLORREF clrBack);

    static COLORREF s_clrText;
    static COLORREF s_clrBack;
    static COLORREF s_clrBorder;
    static COLORREF s_clrBackSelect;
    static int m_nSizeBCOText;
    static int m_nSizeClampTxt;
    static std::uint32_t m_nHook;
    static CSize m_SizeApparatus;
    static int m_nHeightArc;
    static int m_nNumberArc;
    static int m_nFatnessLine;
    static double m_fLengthArc;
    static double m_fInfScale;
    static bool m_bVisibleBCO;

    static int m_pixelsY;
    static int m_pixelsX;
    static CGFont s_ftTextBCO;
    static CSize m_SizeFontBCO;
    static int m_nIndentBCO;
    static int m_nIndentRectSurf;
    static int m_nIndentRectBox;
    static int m_nIndentRect;
    static CGFont s_ftTextClamp;
};

} // namespace VX_GEditor

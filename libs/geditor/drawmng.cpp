#include "libs/geditor/drawmng.h"

#include "libs/geditor/gdi.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VX_GEditor {

COLORREF CGDrawMng::s_clrText = 0;
COLORREF CGDrawMng::s_clrBack = 0;
COLORREF CGDrawMng::s_clrBorder = 0;
COLORREF CGDrawMng::s_clrBackSelect = 0;
int CGDrawMng::m_nSizeBCOText = 0;
int CGDrawMng::m_nSizeClampTxt = 0;
std::uint32_t CGDrawMng::m_nHook = 0;
CSize CGDrawMng::m_SizeApparatus;
int CGDrawMng::m_nHeightArc = 0;
int CGDrawMng::m_nNumberArc = 0;
int CGDrawMng::m_nFatnessLine = 0;
double CGDrawMng::m_fLengthArc = 0;
double CGDrawMng::m_fInfScale = 0;
bool CGDrawMng::m_bVisibleBCO = false;
int CGDrawMng::m_pixelsY = 0;
int CGDrawMng::m_pixelsX = 0;
CGFont CGDrawMng::s_ftTextBCO;
CSize CGDrawMng::m_SizeFontBCO;
int CGDrawMng::m_nIndentBCO = 0;
int CGDrawMng::m_nIndentRectSurf = 0;
int CGDrawMng::m_nIndentRectBox = 0;
int CGDrawMng::m_nIndentRect = 0;
CGFont CGDrawMng::s_ftTextClamp;

namespace {

constexpr double kPi = std::numbers::pi;

// a × b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

GLogFont CaptionFont(int pointSize, int pixelsY)
{
    GLogFont font;
    font.lfHeight = -MulDiv(pointSize, pixelsY, 72);
    font.lfWeight = 400;
    font.lfCharSet = 1;
    font.lfQuality = 2;
    font.lfFaceName = QStringLiteral("Arial");
    return font;
}

GLogFont TextLogFont(const CGTextParam& param, double scale)
{
    GLogFont logFont;
    logFont.lfHeight = static_cast<int>(param.GetHeight() * scale);
    const int escapement =
        param.GetRotationAngle() == GRA_0 ? 0 : (param.GetRotationAngle() == GRA_90 ? -900 : -2700);
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = escapement;
    logFont.lfWeight = param.IsBold() ? 700 : 0;
    logFont.lfItalic = param.IsItalic();
    logFont.lfUnderline = param.IsUnderline();
    logFont.lfCharSet = 1;
    logFont.lfFaceName = param.GetFont();
    return logFont;
}

// The angle of a point in Qt's arcs: counter-clockwise from three o'clock.
double QtAngle(const CPoint& centre, const CPoint& point)
{
    return -CalcAngle(centre.x, centre.y, point.x, point.y);
}

// The pixels of one arrowhead stroke, pixel by pixel between the two angles (degrees).
void AppendArcPixels(QPolygon& points, double angle1, double angle2, const CPoint& centre,
                     double radius)
{
    const double from = std::min(angle1, angle2) * kPi / 180;
    const double to = std::max(angle1, angle2) * kPi / 180;
    double theta = from;
    do {
        points << QPoint(static_cast<int>(centre.x + std::cos(theta) * radius + 0.5),
                         static_cast<int>(centre.y + std::sin(theta) * radius + 0.5));
        theta += 0.001;
    } while (theta <= to);
}

void PlotPixels(QPainter* pDC, QPolygon& points, COLORREF colour)
{
    // The strokes step far finer than a pixel; plotting a pixel again changes nothing unless
    // the painter inverts or blends.
    if (pDC->compositionMode() == QPainter::CompositionMode_SourceOver && pDC->opacity() >= 1.0) {
        points.erase(std::unique(points.begin(), points.end()), points.end());
    }
    CPainterState state(pDC);
    QPen pen(ToQColor(colour), 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    pDC->setPen(pen);
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->drawPoints(points);
}

} // namespace

double CalcAngle(double x1, double y1, double x2, double y2)
{
    double angle = std::atan2(y2 - y1, x2 - x1);
    if (angle < 0) {
        angle += 2 * kPi;
    }
    angle = angle * 180 / kPi;
    while (angle >= 360) {
        angle -= 360;
    }
    while (angle < 0) {
        angle += 360;
    }
    return angle;
}

void CGDrawMng::Init()
{
    s_clrText = RGB(0, 0, 0);
    s_clrBack = RGB(0, 0, 0);
    s_clrBorder = RGB(111, 111, 111);
    s_clrBackSelect = RGB(49, 234, 63);
    m_nSizeBCOText = 10;
    m_nSizeClampTxt = 8;
    m_nHook = 6;
    m_SizeApparatus = CSize(100, 50);
    m_nHeightArc = 20;
    m_nNumberArc = 3;
    m_nFatnessLine = 1;
    m_fLengthArc = 6.0;
    m_fInfScale = 5.0;
    m_bVisibleBCO = true;
}

void CGDrawMng::SetFont(QPainter* pDC)
{
    if (s_ftTextBCO.HasHandle() || s_ftTextClamp.HasHandle() || !pDC || !pDC->device()) {
        return;
    }
    const QPaintDevice* device = pDC->device();
    m_pixelsY = device->logicalDpiY();
    m_pixelsX = device->logicalDpiX();
    s_ftTextBCO.CreateFontIndirect(CaptionFont(m_nSizeBCOText, m_pixelsY));
    const QFontMetrics metrics(s_ftTextBCO.ToQFont(device), device);
    m_SizeFontBCO = CSize(metrics.horizontalAdvance(QStringLiteral("FF")), metrics.height());
    const int cx = m_SizeFontBCO.cx;
    m_nIndentBCO = cx / 2;
    m_nIndentRectSurf = cx + cx / 2;
    m_nIndentRectBox = 2 * cx + cx / 2;
    m_nIndentRect = 4 * cx;
    s_ftTextClamp.CreateFontIndirect(CaptionFont(m_nSizeClampTxt, m_pixelsY));
}

int CGDrawMng::CreateFontA(QFont& font, const CGTextParam& param, double scale)
{
    font = GetDrawFont(TextLogFont(param, scale), nullptr, nullptr)->Font();
    return 1;
}

void CGDrawMng::DrawTextA(QPainter* pDC, const QString& text, const CRect& rect,
                          const CGTextParam& param, COLORREF colour, double scale)
{
    if (!pDC) {
        return;
    }
    // The font is made as for the screen and measured on the device, as the caller's font was.
    const auto font = GetDrawFont(TextLogFont(param, scale), nullptr, pDC->device());
    const QFontMetrics& metrics = font->Metrics();
    CRect r = rect;
    r.OffsetRect(text.size() == 1 ? static_cast<int>(5 * scale) : static_cast<int>(scale + scale),
                 0);
    const int width = font->HorizontalAdvance(text);
    const int height = metrics.height();
    r.right = r.left + width;
    r.bottom = r.top + height;

    CPoint out = r.TopLeft();
    const unsigned int align = param.GetTextAlign();
    double rotation = 0;
    if (param.GetRotationAngle() == GRA_0) {
        if (align == TA_CENTER) {
            out.x += r.Width() / 2;
        } else if (align == TA_RIGHT) {
            out.x += r.Width();
        }
    } else {
        r.right = r.left + height;
        r.bottom = r.top + width;
        if (param.GetRotationAngle() == GRA_90) {
            rotation = 90;
            out.x = r.right;
            if (align == TA_CENTER) {
                out.y += r.Height() / 2;
            } else if (align == TA_RIGHT) {
                out.y += r.Height();
            }
        } else {
            rotation = -90;
            out.y = r.bottom;
            if (align == TA_CENTER) {
                out.y -= r.Height() / 2;
            } else if (align == TA_RIGHT) {
                out.y = r.top;
            }
        }
    }

    // The output point is the top of the text at its left, centre or right, along the baseline.
    CPainterState state(pDC);
    pDC->setFont(font->Font());
    pDC->setPen(ToQColor(colour));
    pDC->setBackgroundMode(Qt::TransparentMode);
    pDC->translate(out.x, out.y);
    pDC->rotate(rotation);
    int x = 0;
    if (align == TA_CENTER) {
        x = -width / 2;
    } else if (align == TA_RIGHT) {
        x = -width;
    }
    pDC->drawText(QPoint(x, metrics.ascent()), text);
}

CRect CGDrawMng::GetRectDrawText(QPainter* pDC, const QString& text, const CRect& rect,
                                 const CGTextParam& param, double scale)
{
    if (!pDC) {
        return CRect();
    }
    const auto font = GetDrawFont(TextLogFont(param, scale), nullptr, pDC->device());
    const QFontMetrics& metrics = font->Metrics();
    CRect r = rect;
    const int width = font->HorizontalAdvance(text);
    const int height = metrics.height();
    r.right = r.left + width;
    r.bottom = r.top + height;
    if (param.GetRotationAngle() != GRA_0) {
        r.right = r.left + height;
        r.bottom = r.top + width;
    }
    return r;
}

void CGDrawMng::DrawArc(QPainter* pDC, int direction, const CPoint& from, const CPoint& to,
                        const CPoint& centre, double radius, GLineStyle, COLORREF)
{
    const int r = static_cast<int>(radius);
    const double start = QtAngle(centre, from);
    const double end = QtAngle(centre, to);
    double span = 0;
    if (direction == 1) {
        span = std::fmod(end - start + 720.0, 360.0);
        if (span == 0) {
            span = 360;
        }
    } else {
        span = -std::fmod(start - end + 720.0, 360.0);
        if (span == 0) {
            span = -360;
        }
    }
    const QBrush brush = pDC->brush();
    pDC->setBrush(Qt::NoBrush);
    pDC->drawArc(QRect(centre.x - r, centre.y - r, 2 * r, 2 * r),
                 static_cast<int>(std::lround(start * 16)),
                 static_cast<int>(std::lround(span * 16)));
    pDC->setBrush(brush);
}

void CGDrawMng::DrawArrow(QPainter* pDC, const CPoint& from, const CPoint& to, const CPoint& centre,
                          double radius, COLORREF colour, int direction, double scale)
{
    if (radius == 0) {
        return;
    }
    const double aFrom = CalcAngle(centre.x, centre.y, from.x, from.y);
    const double aTo = CalcAngle(centre.x, centre.y, to.x, to.y);
    const double len = m_fLengthArc * scale * 180 / (radius * kPi);
    const double n = m_nNumberArc * scale;
    if (n == 0) {
        return;
    }
    const double step = len / n;
    const bool backwards = aFrom <= aTo && direction != 1;
    const double end = backwards ? aTo - len : aTo + len;
    const double sign = backwards ? -1 : 1;
    // Every stroke's pixels are plotted in one call.
    QPolygon points;
    AppendArcPixels(points, aTo, end, centre, radius);
    const int k = static_cast<int>(n);
    for (int j = 1; j <= k; ++j) {
        AppendArcPixels(points, aTo + sign * j * step, end, centre, radius + j);
    }
    for (int j = 1; j <= k; ++j) {
        AppendArcPixels(points, aTo + sign * j * step, end, centre, radius - j);
    }
    PlotPixels(pDC, points, colour);
}

void CGDrawMng::DrawArrowArc(QPainter* pDC, double angle1, double angle2, const CPoint& centre,
                             double radius, COLORREF colour)
{
    QPolygon points;
    AppendArcPixels(points, angle1, angle2, centre, radius);
    PlotPixels(pDC, points, colour);
}

void CGDrawMng::DrawRectangle(QPainter* pDC, const CRect& rect, GLineStyle, COLORREF,
                              COLORREF clrBack)
{
    FillGdiRect(pDC, rect, clrBack);
    pDC->setBackground(ToQColor(clrBack));
    DrawGdiRectangle(pDC, rect);
}

} // namespace VX_GEditor

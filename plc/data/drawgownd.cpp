#include "plc/data/drawgownd.h"

#include "plc/utils/vg2utils.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

QColor FromColorRef(std::uint32_t nColour)
{
    return QColor(nColour & 0xFF, (nColour >> 8) & 0xFF, (nColour >> 16) & 0xFF);
}

Qt::PenStyle PenStyleOf(int nStyle)
{
    switch (nStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

QPen SolidPen(std::uint32_t nColour, int nWidth = 1)
{
    QPen pen(FromColorRef(nColour), nWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

// Connected pixels of the seed's colour (4-neighbourhood) take the new colour, line by line.
void FloodFill(QImage& image, QPoint seed, QRgb newColour)
{
    if (!image.rect().contains(seed))
        return;
    // Only the 32-bit formats that views and pictures use; the image is being painted, so its
    // format cannot change here.
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return;
    const QRgb old = image.pixel(seed);
    if (old == newColour)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<QPoint> stack{seed};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(p.y()));
        if (line[p.x()] != old)
            continue;
        int x1 = p.x();
        while (x1 > 0 && line[x1 - 1] == old)
            --x1;
        int x2 = p.x();
        while (x2 + 1 < w && line[x2 + 1] == old)
            ++x2;
        for (int x = x1; x <= x2; ++x)
            line[x] = newColour;
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= h)
                continue;
            const auto* other = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = x1; x <= x2; ++x)
                if (other[x] == old && (x == x1 || other[x - 1] != old))
                    stack.emplace_back(x, y);
        }
    }
}

} // namespace

// The painter of one drawing operation: the caller's, or one opened on the image for the call.
// What the operation changes of the caller's pen, brush and font comes back when it ends.
class CDrawGOWnd::CContext
{
public:
    CContext(QPainter* pDC, QImage* pWnd)
    {
        if (pDC && pDC->isActive()) {
            m_pPainter = pDC;
        } else if (!pDC && pWnd && !pWnd->isNull()) {
            m_own.emplace(pWnd);
            m_pPainter = &*m_own;
        }
    }
    ~CContext()
    {
        if (m_own || !m_pPainter)
            return;
        if (m_pen)
            m_pPainter->setPen(*m_pen);
        if (m_brush)
            m_pPainter->setBrush(*m_brush);
        if (m_font)
            m_pPainter->setFont(*m_font);
    }
    CContext(const CContext&) = delete;
    CContext& operator=(const CContext&) = delete;

    explicit operator bool() const { return m_pPainter != nullptr; }
    QPainter& operator*() const { return *m_pPainter; }
    QPainter* operator->() const { return m_pPainter; }

    void SetPen(const QPen& pen)
    {
        if (!m_pen)
            m_pen = m_pPainter->pen();
        m_pPainter->setPen(pen);
    }
    void SetBrush(const QBrush& brush)
    {
        if (!m_brush)
            m_brush = m_pPainter->brush();
        m_pPainter->setBrush(brush);
    }
    void SetFont(const QFont& font)
    {
        if (!m_font)
            m_font = m_pPainter->font();
        m_pPainter->setFont(font);
    }

private:
    std::optional<QPainter> m_own;
    QPainter* m_pPainter = nullptr;
    std::optional<QPen> m_pen;
    std::optional<QBrush> m_brush;
    std::optional<QFont> m_font;
};

CDrawGOWnd::CDrawGOWnd() : m_font(QStringLiteral("Arial"))
{
    m_font.setPixelSize(16);
}

CDrawGOWnd::CDrawGOWnd(QPainter* pDC) : CDrawGOWnd()
{
    m_pDC = pDC;
}

CDrawGOWnd::CDrawGOWnd(QImage* pWnd) : CDrawGOWnd()
{
    m_pWnd = pWnd;
}

void CDrawGOWnd::MapPoint(int x, int y, int* px, int* py) const
{
    G2P(x / UnitsPerMm(), y / UnitsPerMm(), px, py);
}

void CDrawGOWnd::Line(int x1, int y1, int x2, int y2, std::uint32_t nColour)
{
    Line(x1, y1, x2, y2, nColour, Round(1.0 / GetPmmX() * GetmX() * UnitsPerMm()));
}

void CDrawGOWnd::Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nWidth)
{
    Line(x1, y1, x2, y2, nColour, 0, nWidth);
}

void CDrawGOWnd::Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nStyle, int nWidth)
{
    CContext dc(m_pDC, m_pWnd);
    if (!dc)
        return;
    const int nPixels = std::max(Round(nWidth / UnitsPerMm() / GetmX() * GetPmmX()), 1);
    QPen pen = SolidPen(nColour, nPixels);
    pen.setStyle(PenStyleOf(nStyle));
    dc.SetPen(pen);
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    MapPoint(x1, y1, &px1, &py1);
    MapPoint(x2, y2, &px2, &py2);
    dc->drawLine(px1, py1, px2, py2);
}

void CDrawGOWnd::Ellipse(int left, int top, int right, int bottom, std::uint32_t nColour, bool,
                         double dAngle)
{
    CContext dc(m_pDC, m_pWnd);
    if (!dc)
        return;
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    MapPoint(left, top, &px1, &py1);
    MapPoint(right, bottom, &px2, &py2);
    const int rx = (px2 - px1) / 2;
    const int ry = (py2 - py1) / 2;
    dc.SetPen(SolidPen(nColour));
    if (rx == 0 || ry == 0) {
        dc->drawLine(px1, py1, px2, py2);
        return;
    }
    DrawSegments(*dc, rx, ry, px1 + rx, py1 + ry, dAngle, 0.0, 2 * std::numbers::pi);
}

void CDrawGOWnd::Circle(int x, int y, int nRadius, std::uint32_t nColour, bool bFilled)
{
    Ellipse(x - nRadius, y - nRadius, x + nRadius, y + nRadius, nColour, bFilled, 0.0);
}

void CDrawGOWnd::Rect(int left, int top, int right, int bottom, std::uint32_t nColour, bool bFilled)
{
    CContext dc(m_pDC, m_pWnd);
    if (!dc)
        return;
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    MapPoint(left, top, &px1, &py1);
    MapPoint(right, bottom, &px2, &py2);
    NormCoord(&px1, &py1, &px2, &py2);
    dc.SetPen(SolidPen(nColour));
    dc.SetBrush(bFilled ? QBrush(FromColorRef(nColour)) : QBrush(Qt::NoBrush));
    // The outline covers the corners' pixels up to, not including, the right and bottom ones.
    dc->drawRect(QRect(px1, py1, std::max(px2 - px1 - 1, 0), std::max(py2 - py1 - 1, 0)));
}

void CDrawGOWnd::Arc(int left, int top, int right, int bottom, int bx, int by, int ex, int ey,
                     std::uint32_t nColour, double dAngle)
{
    CContext dc(m_pDC, m_pWnd);
    if (!dc)
        return;
    NormCoord(&left, &top, &right, &bottom);
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0, pbx = 0, pby = 0, pex = 0, pey = 0;
    MapPoint(left, top, &px1, &py1);
    MapPoint(right, bottom, &px2, &py2);
    MapPoint(bx, by, &pbx, &pby);
    MapPoint(ex, ey, &pex, &pey);
    const int rx = (px2 - px1) / 2;
    const int ry = (py2 - py1) / 2;
    if (rx == 0 || ry == 0)
        return;
    const double cx = (px1 + px2) / 2.0;
    const double cy = (py1 + py2) / 2.0;
    const auto angleOf = [cx, cy](int px, int py) {
        const double d = std::hypot(px - cx, py - cy);
        if (d == 0)
            return 0.0;
        const double a = std::acos((px - cx) / d);
        return (py - cy) / d < 0 ? 2 * std::numbers::pi - a : a;
    };
    dc.SetPen(SolidPen(nColour));
    DrawSegments(*dc, rx, ry, px1 + rx, py1 + ry, dAngle, angleOf(pex, pey), angleOf(pbx, pby));
}

void CDrawGOWnd::DrawSegments(QPainter& painter, int rx, int ry, int cx, int cy, double dAngle,
                              double dStart, double dStop) const
{
    constexpr double s = std::numbers::pi / 30;
    const double arx = std::abs(rx);
    const double ary = std::abs(ry);
    const double k = arx / ary;
    if (dStart < 0)
        dStart += 2 * std::numbers::pi;
    if (dStop < 0)
        dStop += 2 * std::numbers::pi;
    const double fi = dStart / s;
    const double gi = dStop / s;
    const double c = std::cos(s), n = std::sin(s);
    const double cr = std::cos(-dAngle), sr = std::sin(-dAngle);
    const auto turned = [&](double x, double y) {
        return QPoint(static_cast<int>(cr * x - sr * y + cx),
                      static_cast<int>(sr * x + cr * y + cy));
    };
    QLine segments[60];
    int nCount = 0;
    double x = arx, y = 0;
    for (int o = 0; o < 60; ++o) {
        const double x2 = c * x - k * n * y;
        const double y2 = (n * x) / k + c * y;
        const bool bDraw = gi >= fi ? (fi <= o && o <= gi) : (o >= fi || o <= gi);
        if (bDraw)
            segments[nCount++] = QLine(turned(x, y), turned(x2, y2));
        x = x2;
        y = y2;
    }
    painter.drawLines(segments, nCount);
}

void CDrawGOWnd::Text(int left, int top, int right, int bottom, std::uint32_t nColour,
                      int nFontHeight, const QString& sText)
{
    CContext dc(m_pDC, m_pWnd);
    if (!dc)
        return;
    int px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    MapPoint(left, top, &px1, &py1);
    MapPoint(right, bottom, &px2, &py2);
    const QRect rect(QPoint(px1, py1), QPoint(px2 - 1, py2 - 1));
    QFont font = m_font;
    // The drawn size is 0.6 mm below the stored height.
    const int nHeight = GetFontHeightMM2LogEd((nFontHeight - 6) / UnitsPerMm() / GetmX());
    if (nHeight != 0)
        font.setPixelSize(std::abs(nHeight));
    dc.SetFont(font);
    const QPen framePen = dc->pen();
    dc.SetPen(QPen(FromColorRef(nColour)));
    dc->drawText(rect, Qt::AlignLeft | Qt::AlignTop, sText);
    if (m_nDrawRectTxt) {
        dc.SetPen(framePen);
        dc.SetBrush(QBrush(Qt::NoBrush));
        dc->drawRect(rect);
    }
}

void CDrawGOWnd::Fill(int x, int y, std::uint32_t nColour, std::int32_t)
{
    CContext dc(m_pDC, m_pWnd);
    if (!dc)
        return;
    int px = 0, py = 0;
    MapPoint(x, y, &px, &py);
    QPaintDevice* pDevice = dc->device();
    if (!pDevice || pDevice->devType() != QInternal::Image)
        return;
    const QPoint seed = dc->deviceTransform().map(QPoint(px, py));
    FloodFill(*static_cast<QImage*>(pDevice), seed, FromColorRef(nColour).rgba());
}

// The image painter: unit conversions, and symbols drawn into real images, checked on pixels.
#include "plc/data/drawgownd.h"
#include "plc/data/goelementprp.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr std::uint32_t kRed = 0x0000FF; // COLORREF 0x00BBGGRR
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kYellow = 0x00FFFF;

QImage whiteImage(int nSize = 100)
{
    QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// One symbol unit to one pixel.
void unitPixels(CDrawGO& draw)
{
    draw.SetPmmXY(10.0, 10.0);
}

bool anyNear(const QImage& image, int x, int y, QColor colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.pixelColor(x + dx, y + dy) == colour)
                return true;
    return false;
}

} // namespace

TEST(DrawGOWnd, UnitConversionsWithTheDefaults)
{
    CDrawGOWnd draw;
    EXPECT_EQ(draw.G2Px(10.0), 32);
    EXPECT_EQ(draw.G2Py(-1.0), -3);
    EXPECT_EQ(draw.mmed(2.55), 26);
    EXPECT_DOUBLE_EQ(draw.edmm(std::int32_t(25)), 2.5);
    EXPECT_EQ(draw.GetFontHeightMM2LogEd(3.0), -12);
    EXPECT_NEAR(draw.GetFontHeightLogEd2MM(-12), 3.175, 1e-9);
    draw.SetX0Y0(5, 7);
    draw.SetmXmY(2.0, 2.0);
    EXPECT_EQ(draw.G2Px(10.0), 21);
    EXPECT_DOUBLE_EQ(draw.P2Gx(21), 10.0);

    const CDrawGO::TextKeyMap map{{QStringLiteral("KEY"), QStringLiteral("KM1")}};
    EXPECT_EQ(draw.GetStrTxtKey(QStringLiteral("KEY")), QStringLiteral("KEY"));
    draw.SetMapPtr(&map);
    EXPECT_EQ(draw.GetStrTxtKey(QStringLiteral("KEY")), QStringLiteral("KM1"));
    EXPECT_EQ(draw.GetStrTxtKey(QStringLiteral("OTHER")), QStringLiteral("OTHER"));
}

TEST(DrawGOWnd, FilledAreasLieUnderLinesAndLinesUnderOutlines)
{
    CGOElementPRP symbol;
    symbol.GetSizeGO() = CSizeGOElementPRP(100, 100);
    // Added in the reverse of the drawing order.
    symbol.AddFillAbsFix(45, 45, kYellow, 15);
    symbol.AddRectAbsFix(40, 40, 60, 60, kGreen, false);
    symbol.AddLineAbsFix(10, 50, 90, 50, kBlue);
    symbol.AddRectAbsFix(20, 20, 80, 80, kRed, true);

    QImage image = whiteImage();
    {
        QPainter painter(&image);
        CDrawGOWnd draw(&painter);
        unitPixels(draw);
        draw.SetStretchVertLn(1); // no frame
        symbol.Draw(&draw, 0);
    }
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(70, 50), QColor(Qt::blue));  // line over the filled area
    EXPECT_EQ(image.pixelColor(40, 50), QColor(Qt::green)); // outline over the line
    // The fill took the red area bounded by the green outline and the blue line.
    EXPECT_EQ(image.pixelColor(45, 45), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(55, 55), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

TEST(DrawGOWnd, FrameAndInsertLinesUnlessStretching)
{
    CGOElementPRP symbol;
    symbol.GetSizeGO() = CSizeGOElementPRP(80, 60);
    symbol.AddLineVstav(30, LnVstavLeft);
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        painter.translate(10, 10);
        CDrawGOWnd draw(&painter);
        unitPixels(draw);
        symbol.Draw(&draw, 5);
    }
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::magenta)); // top edge
    EXPECT_EQ(image.pixelColor(50, 40), QColor(Qt::green));   // insert line
    EXPECT_EQ(image.pixelColor(7, 40), QColor(Qt::green));    // its extension to the left
    EXPECT_EQ(image.pixelColor(93, 40), QColor(Qt::white));   // none to the right
}

TEST(DrawGOWnd, ArcCoversTheSegmentsBetweenItsAngles)
{
    QImage image = whiteImage(200);
    {
        QPainter painter(&image);
        CDrawGOWnd draw(&painter);
        unitPixels(draw);
        // Begin right of the centre (angle 0), end above it (3π/2 with y downwards).
        draw.Arc(20, 20, 180, 180, 180, 100, 100, 20, kBlue, 0.0);
    }
    const QColor blue(Qt::blue);
    EXPECT_TRUE(anyNear(image, 157, 43, blue));  // upper right
    EXPECT_TRUE(anyNear(image, 179, 104, blue)); // segment 0, just below the begin point
    EXPECT_FALSE(anyNear(image, 43, 157, blue)); // lower left
    EXPECT_FALSE(anyNear(image, 43, 43, blue));  // upper left
}

TEST(DrawGOWnd, RotatedEllipseTurnsCounterClockwise)
{
    QImage image = whiteImage(200);
    {
        QPainter painter(&image);
        CDrawGOWnd draw(&painter);
        unitPixels(draw);
        // 160 wide, 40 high, turned by 90 degrees: 40 wide and 160 high.
        draw.Ellipse(20, 80, 180, 120, kRed, false, std::numbers::pi / 2);
    }
    EXPECT_TRUE(anyNear(image, 100, 20, QColor(Qt::red)));
    EXPECT_FALSE(anyNear(image, 20, 100, QColor(Qt::red)));
}

TEST(DrawGOWnd, FlatEllipseIsALineAndFlatArcIsNotDrawn)
{
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        CDrawGOWnd draw(&painter);
        unitPixels(draw);
        draw.Ellipse(50, 10, 50, 90, kRed, false, 0.3);
        draw.Arc(70, 10, 70, 90, 70, 10, 70, 90, kBlue, 0.0);
        draw.Circle(20, 20, 0, kBlue, true);
    }
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(70, 50), QColor(Qt::white));
}

TEST(DrawGOWnd, WindowImageIsPaintedPerCallAndNothingWithoutOne)
{
    QImage image = whiteImage();
    CDrawGOWnd draw(&image);
    unitPixels(draw);
    draw.Line(10, 10, 90, 10, kBlue);
    draw.Text(10, 20, 90, 80, kRed, 120, QStringLiteral("КМ"));
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::blue));
    bool bText = false;
    for (int y = 20; y < 80 && !bText; ++y)
        for (int x = 10; x < 90 && !bText; ++x)
            bText = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100;
    EXPECT_TRUE(bText);

    const QImage before = image;
    CDrawGOWnd none;
    none.Line(0, 0, 100, 100, kBlue);
    none.Fill(1, 1, kBlue, 0);
    draw.SetDrawWnd(nullptr);
    draw.Rect(0, 0, 99, 99, kBlue, true);
    EXPECT_EQ(image, before);
}

TEST(DrawGOWnd, KeyTextsAreDrawnWithTheirValues)
{
    CGOElementPRP keyed;
    keyed.AddTextAbsFix(0, 0, 100, 60, kRed, TxtKeyDefined, 200, "KEY");
    CGOElementPRP plain;
    plain.AddTextAbsFix(0, 0, 100, 60, kRed, TxtPlain, 200, "WWW");
    const CDrawGO::TextKeyMap map{{QStringLiteral("KEY"), QStringLiteral("WWW")}};
    const auto render = [&map](const CGOElementPRP& symbol) {
        QImage image = whiteImage();
        QPainter painter(&image);
        CDrawGOWnd draw(&painter);
        unitPixels(draw);
        draw.SetStretchVertLn(1);
        draw.SetMapPtr(&map);
        symbol.Draw(&draw, 0);
        painter.end();
        return image;
    };
    EXPECT_EQ(render(keyed), render(plain));
}

#include "libs/geditor/drawmng.h"
#include "libs/geditor/tests/testpainting.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace VX_GEditor;
using namespace VX_GEditor::Testing;

namespace {

class DrawMngTest : public ::testing::Test
{
protected:
    void SetUp() override { InitDrawing(); }
};

CGTextParam LeftAligned()
{
    CGTextParam param;
    param.SetHAlignment(GHA_LEFT);
    return param;
}

int TextInkLeft(const QString& text, double scale)
{
    QImage canvas = MakeCanvas(200, 80);
    {
        QPainter painter(&canvas);
        CGDrawMng::DrawTextA(&painter, text, CRect(40, 10, 150, 60), LeftAligned(), 0, scale);
    }
    return LeftmostInk(canvas).value_or(-1);
}

} // namespace

TEST_F(DrawMngTest, InitAndFontsFromTheFirstDeviceContext)
{
    EXPECT_EQ(CGDrawMng::s_clrBorder, 0x6F6F6Fu);
    EXPECT_EQ(CGDrawMng::s_clrBackSelect, 0x3FEA31u);
    EXPECT_EQ(CGDrawMng::m_SizeApparatus, CSize(100, 50));
    EXPECT_EQ(CGDrawMng::m_nHook, 6u);
    EXPECT_TRUE(CGDrawMng::m_bVisibleBCO);

    EXPECT_EQ(CGDrawMng::m_pixelsY, 96);
    const GLogFont caption = CGDrawMng::s_ftTextBCO.GetLogFont();
    EXPECT_EQ(caption.lfHeight, -13);
    EXPECT_EQ(caption.lfWeight, 400);
    EXPECT_EQ(caption.lfFaceName, "Arial");
    EXPECT_EQ(CGDrawMng::s_ftTextClamp.GetLogFont().lfHeight, -11);
    EXPECT_GT(CGDrawMng::m_SizeFontBCO.cx, 0);
    const int cx = CGDrawMng::m_SizeFontBCO.cx;
    EXPECT_EQ(CGDrawMng::m_nIndentBCO, cx / 2);
    EXPECT_EQ(CGDrawMng::m_nIndentRectSurf, cx + cx / 2);
    EXPECT_EQ(CGDrawMng::m_nIndentRectBox, 2 * cx + cx / 2);
    EXPECT_EQ(CGDrawMng::m_nIndentRect, 4 * cx);

    // "Arial" is found through fontconfig as its metric-compatible face.
    const QFontInfo info(CGDrawMng::s_ftTextBCO.ToQFont(nullptr));
    EXPECT_EQ(info.family(), "Liberation Sans");

    QImage dense = MakeCanvas(10, 10);
    dense.setDotsPerMeterX(7559);
    dense.setDotsPerMeterY(7559);
    QPainter painter(&dense);
    CGDrawMng::SetFont(&painter);
    EXPECT_EQ(CGDrawMng::m_pixelsY, 96);
    EXPECT_EQ(CGDrawMng::s_ftTextBCO.GetLogFont().lfHeight, -13);
    EXPECT_EQ(CGDrawMng::m_nIndentBCO, cx / 2);
}

TEST_F(DrawMngTest, CalcAngleGrowsClockwiseOnTheScreen)
{
    EXPECT_DOUBLE_EQ(CalcAngle(0, 0, 10, 0), 0);
    EXPECT_DOUBLE_EQ(CalcAngle(0, 0, 0, 10), 90);
    EXPECT_DOUBLE_EQ(CalcAngle(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(CalcAngle(0, 0, 0, -10), 270);
    EXPECT_NEAR(CalcAngle(150, 47, 200, 100), 46.67, 0.01);
}

TEST_F(DrawMngTest, OneLetterStartsFurtherInThanALongerText)
{
    // Both texts begin with the same glyph, so the ink moves by the difference of the offsets.
    EXPECT_EQ(TextInkLeft("I", 1.0) - TextInkLeft("II", 1.0), 5 - 2);
    EXPECT_EQ(TextInkLeft("I", 2.0) - TextInkLeft("II", 2.0), 10 - 4);
}

TEST_F(DrawMngTest, MeasuredTextRectangle)
{
    const CGTextParam param;
    EXPECT_EQ(CGDrawMng::GetRectDrawText(nullptr, "Name", CRect(0, 0, 10, 10), param, 1.0),
              CRect());

    QImage canvas = MakeCanvas();
    QPainter painter(&canvas);
    const CRect flat =
        CGDrawMng::GetRectDrawText(&painter, "Name", CRect(10, 20, 11, 21), param, 1.0);
    EXPECT_EQ(flat.TopLeft(), CPoint(10, 20));
    EXPECT_GT(flat.Width(), flat.Height());

    CGTextParam turned;
    turned.SetRotationAngle(GRA_90);
    const CRect upright =
        CGDrawMng::GetRectDrawText(&painter, "Name", CRect(10, 20, 11, 21), turned, 1.0);
    EXPECT_EQ(upright.Width(), flat.Height());
    EXPECT_EQ(upright.Height(), flat.Width());

    const CRect doubled =
        CGDrawMng::GetRectDrawText(&painter, "Name", CRect(10, 20, 11, 21), param, 2.0);
    EXPECT_GT(doubled.Height(), flat.Height() * 3 / 2);
}

TEST_F(DrawMngTest, TurnedTextRunsDownOrUp)
{
    for (GRotationAngle angle : {GRA_90, GRA_270}) {
        CGTextParam param = LeftAligned();
        param.SetRotationAngle(angle);
        QImage canvas = MakeCanvas(200, 200);
        {
            QPainter painter(&canvas);
            CGDrawMng::DrawTextA(&painter, "Terminal", CRect(50, 50, 60, 60), param, 0, 1.0);
        }
        const CRect ink = InkBounds(canvas);
        EXPECT_GT(ink.Height(), 2 * ink.Width()) << angle;
        EXPECT_GE(ink.left, 48) << angle;
        EXPECT_GE(ink.top, 48) << angle;
    }
}

TEST_F(DrawMngTest, ArrowheadIsAFanOfSevenStrokes)
{
    const CPoint from(100, 100);
    const CPoint to(200, 100);
    const CPoint centre(150, 47);
    const double radius = std::sqrt(5309.0);
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        CGDrawMng::DrawArrow(&painter, from, to, centre, radius, RGB(255, 0, 0), 1, 1.0);
    }
    std::set<int> rings;
    double lowest = 360;
    double highest = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == qRgb(255, 255, 255)) {
                continue;
            }
            const double distance = std::hypot(x - centre.x, y - centre.y);
            ASSERT_LE(std::abs(distance - radius), 3.75);
            rings.insert(static_cast<int>(std::lround(distance - radius)));
            const double angle = CalcAngle(centre.x, centre.y, x, y);
            lowest = std::min(lowest, angle);
            highest = std::max(highest, angle);
        }
    }
    EXPECT_EQ(rings, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
    // From the end of the arc about 4.72 degrees towards its bottom.
    EXPECT_NEAR(lowest, 46.7, 0.8);
    EXPECT_NEAR(highest, 46.67 + 4.72, 0.8);
}

TEST_F(DrawMngTest, NoArrowOnAZeroRadiusOrWithoutStrokes)
{
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        CGDrawMng::DrawArrow(&painter, {100, 100}, {200, 100}, {150, 47}, 0.0, 0, 1, 1.0);
        CGDrawMng::DrawArrow(&painter, {100, 100}, {200, 100}, {150, 47}, 72.9, 0, 1, 0.0);
    }
    EXPECT_EQ(InkBounds(canvas), CRect());
}

TEST_F(DrawMngTest, DrawRectangleOutlinesWithTheCurrentPen)
{
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        painter.setPen(QPen(Qt::red, 0));
        CGDrawMng::DrawRectangle(&painter, CRect(10, 10, 50, 30), GLS_BOLD, RGB(0, 0, 255),
                                 RGB(0, 255, 0));
    }
    EXPECT_EQ(PixelAt(canvas, 10, 10), QColor(Qt::red));
    EXPECT_EQ(PixelAt(canvas, 49, 29), QColor(Qt::red));
    EXPECT_EQ(PixelAt(canvas, 50, 30), QColor(Qt::white));
    EXPECT_EQ(PixelAt(canvas, 20, 20), QColor(0, 255, 0));
}

TEST_F(DrawMngTest, ArcRunsThroughTheSideOfItsDirection)
{
    for (int direction : {1, 2}) {
        QImage canvas = MakeCanvas();
        {
            QPainter painter(&canvas);
            painter.setPen(QPen(Qt::black, 0));
            painter.translate(0, 60);
            CGDrawMng::DrawArc(&painter, direction, {100, 100}, {200, 100}, {150, 47},
                               std::sqrt(5309.0), GLS_SOLID, 0);
        }
        const CRect ink = InkBounds(canvas);
        if (direction == 1) {
            // Counter-clockwise from the start: below the chord only.
            EXPECT_GE(ink.top, 60 + 98);
            EXPECT_NEAR(ink.bottom, 60 + 120, 2);
        } else {
            EXPECT_NEAR(ink.top, 60 + 47 - 72, 2);
        }
    }
}

TEST_F(DrawMngTest, DrawFontsAreMadeOncePerDescription)
{
    QImage canvas = MakeCanvas();
    GLogFont base;
    base.lfHeight = 14;
    base.lfFaceName = QStringLiteral("Arial");
    const auto font = GetDrawFont(base, &canvas, &canvas);
    EXPECT_EQ(font, GetDrawFont(base, &canvas, &canvas));
    EXPECT_EQ(font->Font(), MakeQFont(base, &canvas));

    // Each drawn property of a description gives a font of its own.
    GLogFont taller = base;
    taller.lfHeight = -20;
    GLogFont bold = base;
    bold.lfWeight = 700;
    GLogFont italic = base;
    italic.lfItalic = 1;
    GLogFont underlined = base;
    underlined.lfUnderline = 1;
    GLogFont struck = base;
    struck.lfStrikeOut = 1;
    GLogFont face = base;
    face.lfFaceName = QStringLiteral("Courier New");
    for (const GLogFont& other : {taller, bold, italic, underlined, struck, face}) {
        const auto made = GetDrawFont(other, &canvas, &canvas);
        EXPECT_NE(made, font) << other.lfFaceName.toStdString();
        EXPECT_EQ(made->Font(), MakeQFont(other, &canvas)) << other.lfFaceName.toStdString();
    }
}

TEST_F(DrawMngTest, RememberedWidthsMatchTheMetricsPastTheirBound)
{
    QImage canvas = MakeCanvas();
    const QFont clampFont = CGDrawMng::s_ftTextClamp.ToQFont(&canvas);
    const QFontMetrics metrics(clampFont, &canvas);
    const auto described = GetDrawFont(CGDrawMng::s_ftTextClamp.GetLogFont(), &canvas, &canvas);
    const auto painted = GetDrawFont(clampFont, &canvas);
    EXPECT_EQ(painted, GetDrawFont(clampFont, &canvas));
    // Twice through more texts than are remembered, so that some are measured again.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1500; ++i) {
            const QString text = QString(i % 13 + 1, QChar('W')) + QString::number(i);
            const int expected = metrics.horizontalAdvance(text);
            ASSERT_EQ(described->HorizontalAdvance(text), expected) << i;
            ASSERT_EQ(painted->HorizontalAdvance(text), expected) << i;
        }
    }
}

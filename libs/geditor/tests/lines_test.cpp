#include "libs/geditor/apparatus.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/lineconnect.h"
#include "libs/geditor/tests/testpainting.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace VX_GEditor;
using namespace VX_GEditor::Testing;

namespace {

// The line stays abstract; this completes it to test what a concrete line inherits.
class CSegment : public CGLineConnect
{
public:
    using CGLineConnect::CGLineConnect;
    CSegment(std::uint32_t id, const CRect& ends)
        : CGLineConnect(id, CRectObject{ends, {3, 3}, {4, 4}}, nullptr, 0, {}, nullptr, 0, {})
    {
    }
    bool RecalcRect(QPainter*, const QString&) override { return false; }
    CSize GetMinSizes() override { return {}; }
};

class LinesTest : public ::testing::Test
{
protected:
    void SetUp() override { InitDrawing(); }
};

} // namespace

TEST_F(LinesTest, Construction)
{
    const CSegment line(7, CRect(10, 20, 110, 70));
    EXPECT_EQ(line.GetPointFrom(), CPoint(10, 20));
    EXPECT_EQ(line.GetPointTo(), CPoint(110, 70));
    EXPECT_EQ(line.GetLineStyle(), GLS_SOLID);
    EXPECT_EQ(line.GetColor(), 0u);
    EXPECT_EQ(line.GetRect().ptFirst, CPoint());
    EXPECT_EQ(line.GetRect().ptSecond, CPoint(4, 4));
    EXPECT_EQ(static_cast<const CGObject&>(line).GetKind(), GK_LINE);
    EXPECT_EQ(static_cast<const CGConnection&>(line).GetKind(), GK_CONNECTION);
}

TEST_F(LinesTest, HitTestByDistance)
{
    const CSegment line(1, CRect(0, 50, 100, 50));
    const struct
    {
        CPoint point;
        long code;
    } cases[] = {
        {{50, 60}, HT_BODY},                       // 10 from the middle: twice the marker size
        {{50, 61}, HT_NONE},                       // 11
        {{110, 50}, HT_BODY},                      // 10 past the end, on its extension
        {{111, 50}, HT_NONE},                      // 11 past the end: the end-point distance, not 0
        {{0, 50}, HT_START},  {{101, 52}, HT_END}, // end marker (97, 48, 102, 53), widened by 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(line.HitTest(c.point, 1.0), c.code) << c.point.x << "," << c.point.y;
    }
    // A segment of zero length: its point is a hit.
    const CSegment dot(2, CRect(30, 30, 30, 30));
    EXPECT_EQ(dot.HitTest({30, 40}, 1.0), HT_BODY);
}

TEST_F(LinesTest, RubberBandUsesCohenSutherland)
{
    const struct
    {
        CRect segment;
        CRect band;
        bool meets;
    } cases[] = {
        {CRect(0, 0, 100, 100), CRect(40, 40, 60, 60), true},
        {CRect(0, 0, 10, 0), CRect(20, 20, 30, 30), false},
        {CRect(0, 100, 100, 0), CRect(40, 40, 60, 60), true},
        {CRect(0, 0, 100, 10), CRect(40, 40, 60, 60), false}, // crosses the band's corner region
        {CRect(50, 0, 50, 100), CRect(40, 40, 60, 60), true},
        {CRect(45, 45, 55, 55), CRect(40, 40, 60, 60), true}, // wholly inside
        {CRect(0, 60, 100, 60), CRect(40, 40, 60, 60), true}, // the bottom edge counts inside
    };
    for (const auto& c : cases) {
        const CSegment line(1, c.segment);
        EXPECT_EQ(line.HitInRect(CRectObject{c.band}, 1.0), c.meets)
            << c.segment.left << "," << c.segment.top << " " << c.segment.right << ","
            << c.segment.bottom;
    }
    // The geometry is converted first.
    const CSegment line(1, CRect(0, 0, 10, 10));
    EXPECT_TRUE(line.HitInRect(CRectObject{CRect(15, 15, 25, 25)}, 2.0));
}

TEST_F(LinesTest, Dragging)
{
    const CSegment line(1, CRect(10, 20, 110, 70));
    const auto drag = [&](long code, CPoint start, CPoint current, double scale, CSize scroll) {
        return line.GetRect(scale, start, current, scroll, &code).rect;
    };
    EXPECT_EQ(drag(HT_END, {220, 140}, {300, 200}, 2.0, CSize()), CRect(10, 20, 150, 100));
    EXPECT_EQ(drag(HT_START, {20, 40}, {300, 200}, 2.0, CSize(10, 0)), CRect(155, 100, 110, 70));
    EXPECT_EQ(drag(HT_BODY, {100, 80}, {110, 90}, 2.0, CSize(10, 0)), CRect(20, 25, 120, 75));
    EXPECT_EQ(drag(HT_TOPLEFT, {100, 80}, {110, 90}, 1.0, CSize()), CRect(10, 20, 110, 70));
    EXPECT_EQ(drag(HT_NONE, {100, 80}, {110, 90}, 1.0, CSize()), CRect());
}

TEST_F(LinesTest, StoredPointsAndHooks)
{
    CSegment line(1, CRect(10, 20, 110, 70));
    line.SetPointFrom({0, 0});
    EXPECT_EQ(line.GetRect().rect, CRect(10, 20, 110, 70));
    EXPECT_EQ(line.HitTest({10, 20}, 1.0), HT_START);
    line.SetRect(CRectObject{CRect(1, 2, 3, 4)});
    EXPECT_EQ(line.GetPointFrom(), CPoint(1, 2));
    EXPECT_EQ(line.GetPointTo(), CPoint(3, 4));

    const CRectObject ends{CRect(100, 100, 200, 150)};
    EXPECT_EQ(line.GetRectHook(HT_START, ends).rect, CRect(97, 97, 103, 103));
    EXPECT_EQ(line.GetRectHook(HT_END, ends).rect, CRect(197, 147, 203, 153));
    EXPECT_EQ(line.GetRectHook(HT_BODY, ends).rect, CRect(-3, -3, 3, 3));
    EXPECT_EQ(line.GetRectMarker(HT_END, ends), CRect(197, 148, 202, 153));
}

TEST_F(LinesTest, DrawsInItsStyleAndTracksWithXor)
{
    CSegment line(1, CRect(10, 20, 110, 20));
    QImage canvas = MakeCanvas(200, 100);
    {
        QPainter painter(&canvas);
        line.Draw(&painter, 0, 1.0, RGB(0, 0, 255));
    }
    EXPECT_EQ(PixelAt(canvas, 60, 20), QColor(Qt::blue));
    EXPECT_EQ(PixelAt(canvas, 60, 21), QColor(Qt::white));

    // Style 0 has no pen of its own: the current pen draws.
    line.SetLineStyle(GLS_NONE);
    QImage current = MakeCanvas(200, 100);
    {
        QPainter painter(&current);
        painter.setPen(QPen(Qt::red, 0));
        line.Draw(&painter, 0, 1.0, RGB(0, 0, 255));
    }
    EXPECT_EQ(PixelAt(current, 60, 20), QColor(Qt::red));

    QImage tracked = MakeCanvas(200, 100, QColor(10, 20, 30));
    const QImage before = tracked;
    {
        QPainter painter(&tracked);
        line.Draw(&painter, 2, 1.0, 0);
    }
    EXPECT_EQ(PixelAt(tracked, 60, 20), QColor(245, 235, 225));
    {
        QPainter painter(&tracked);
        line.Draw(&painter, 2, 1.0, 0);
    }
    EXPECT_EQ(tracked, before);
}

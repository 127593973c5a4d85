#include "libs/geditor/drawmng.h"
#include "libs/geditor/rectangle.h"
#include "libs/geditor/tests/testpainting.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace VX_GEditor;
using namespace VX_GEditor::Testing;

namespace {

class RectangleTest : public ::testing::Test
{
protected:
    void SetUp() override { InitDrawing(); }

    CGRectangle m_shape{7, CRectObject{CRect(100, 100, 200, 150), {1, 2}, {3, 4}}};
};

CRectObject Drag(const CGObject& shape, long code, CPoint start, CPoint current, double scale = 1.0,
                 CSize scroll = CSize())
{
    return shape.GetRect(scale, start, current, scroll, &code);
}

} // namespace

TEST_F(RectangleTest, ScaleTruncatesTowardZero)
{
    const CRectObject source{CRect(3, 5, 11, 21), {7, 7}, {9, 9}};
    const CRectObject half = m_shape.CalcRectScale(source, 0.5);
    EXPECT_EQ(half.rect, CRect(1, 2, 5, 10));
    EXPECT_EQ(half.ptFirst, CPoint(7, 7));
    EXPECT_EQ(m_shape.CalcRectScale({CRect(-3, -3, 0, 0)}, 0.5).rect.left, -1);
}

TEST_F(RectangleTest, MarkersSitOnTheLastPixelInside)
{
    const CRectObject& r = m_shape.GetRect();
    EXPECT_EQ(m_shape.GetRectMarker(HT_TOPLEFT, r), CRect(98, 98, 103, 103));
    EXPECT_EQ(m_shape.GetRectMarker(HT_BOTTOMRIGHT, r), CRect(197, 147, 202, 152));
    EXPECT_EQ(m_shape.GetRectMarker(HT_RIGHT, r), CRect(197, 123, 202, 128));
    EXPECT_EQ(m_shape.GetRectMarker(HT_BOTTOM, r), CRect(148, 147, 153, 152));
    EXPECT_EQ(m_shape.GetRectMarker(HT_START, r), CRect());
}

TEST_F(RectangleTest, HitTest)
{
    const struct
    {
        CPoint point;
        double scale;
        long code;
    } cases[] = {
        {{100, 100}, 1.0, HT_TOPLEFT},
        {{202, 152}, 1.0, HT_BOTTOMRIGHT}, // markers are widened by 1 at right and bottom
        {{200, 110}, 1.0, HT_BODY},        // the right edge, outside every marker
        {{204, 149}, 1.0, HT_BODY},        // the body reaches a marker size beyond its edges
        {{205, 110}, 1.0, HT_NONE},
        {{150, 125}, 1.0, HT_BODY},
        {{400, 300}, 2.0, HT_BOTTOMRIGHT},
        {{300, 250}, 2.0, HT_BODY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_shape.HitTest(c.point, c.scale), c.code) << c.point.x << "," << c.point.y;
    }
}

TEST_F(RectangleTest, Dragging)
{
    EXPECT_EQ(Drag(m_shape, HT_RIGHT, {200, 125}, {50, 125}).rect, CRect(100, 100, 105, 150));
    EXPECT_EQ(Drag(m_shape, HT_LEFT, {100, 125}, {260, 125}).rect, CRect(195, 100, 200, 150));
    EXPECT_EQ(Drag(m_shape, HT_BOTTOM, {150, 150}, {150, 0}).rect, CRect(100, 100, 200, 105));
    EXPECT_EQ(Drag(m_shape, HT_TOPLEFT, {100, 100}, {90, 80}).rect, CRect(90, 80, 200, 150));
    EXPECT_EQ(Drag(m_shape, HT_NONE, {100, 100}, {90, 80}), CRectObject());
    EXPECT_EQ(Drag(m_shape, HT_START, {100, 100}, {90, 80}), m_shape.GetRect());
    EXPECT_EQ(Drag(m_shape, HT_END, {100, 100}, {90, 80}), m_shape.GetRect());

    // At scale 2, with the drawing scrolled by (10, 0): the body moves by (10 + 10) / 2.
    const CRectObject moved = Drag(m_shape, HT_BODY, {300, 250}, {310, 251}, 2.0, CSize(10, 0));
    EXPECT_EQ(moved.rect, CRect(110, 100, 210, 150));
    EXPECT_EQ(moved.ptFirst, CPoint(1, 2));

    long code = -1;
    m_shape.GetRect(1.0, {200, 125}, {210, 125}, CSize(), &code);
    EXPECT_EQ(code, HT_RIGHT);
}

TEST_F(RectangleTest, RecalcRectOnlyWidens)
{
    QImage canvas = MakeCanvas();
    QPainter painter(&canvas);
    const QFontMetrics metrics(CGDrawMng::s_ftTextBCO.ToQFont(&canvas), &canvas);
    const QString text = "A rather long surface caption";
    const int needed = metrics.horizontalAdvance(text) + 2 * CGDrawMng::m_nIndentBCO;

    CGRectangle narrow(1, CRectObject{CRect(10, 10, 20, 40)});
    EXPECT_TRUE(narrow.RecalcRect(&painter, text));
    EXPECT_EQ(narrow.GetRect().rect, CRect(10, 10, 10 + needed, 40));
    EXPECT_FALSE(narrow.RecalcRect(&painter, text));
    EXPECT_FALSE(m_shape.RecalcRect(&painter, "A"));
    EXPECT_EQ(m_shape.GetRect().rect, CRect(100, 100, 200, 150));
}

TEST_F(RectangleTest, TextAlignment)
{
    const struct
    {
        int alignment;
        unsigned int align;
    } cases[] = {{0, 0}, {1, 6}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        CGTextParam param;
        param.SetHAlignment(static_cast<GHAlignment>(c.alignment));
        EXPECT_EQ(param.GetTextAlign(), c.align) << c.alignment;
    }
}

TEST_F(RectangleTest, CopiesKeepEveryField)
{
    m_shape.SetReadOnly(true);
    m_shape.SetColor(0x123456);
    m_shape.SetData(99);
    m_shape.SetMarkerSize(8);
    const CGRectangle copy(m_shape);
    CGRectangle assigned;
    assigned = m_shape;
    for (const CGRectangle* shape : {&copy, static_cast<const CGRectangle*>(&assigned)}) {
        EXPECT_TRUE(shape->IsReadOnly());
        EXPECT_EQ(shape->GetColor(), 0x123456u);
        EXPECT_EQ(shape->GetData(), 99u);
        EXPECT_EQ(shape->GetID(), 7u);
        EXPECT_EQ(shape->GetMarkerSize(), 8);
        EXPECT_EQ(shape->GetRect(), m_shape.GetRect());
    }
    const CGRectangle fresh(3, CRectObject{});
    EXPECT_EQ(fresh.GetColor(), 0xFFFFFFu);
    EXPECT_EQ(fresh.GetBorderStyle(), GLS_SOLID);
    EXPECT_EQ(fresh.GetKind(), GK_RECTANGLE);
}

TEST_F(RectangleTest, DrawsFillAndBorderInsideTheExclusiveEdges)
{
    CGRectangle shape(1, CRectObject{CRect(5, 5, 25, 15)});
    QImage canvas = MakeCanvas(100, 60);
    {
        QPainter painter(&canvas);
        shape.Draw(&painter, 0, 2.0, RGB(0, 128, 0));
    }
    const QColor border = ToColor(CGDrawMng::s_clrBorder);
    EXPECT_EQ(PixelAt(canvas, 10, 10), border);
    EXPECT_EQ(PixelAt(canvas, 49, 29), border);
    EXPECT_EQ(PixelAt(canvas, 50, 30), QColor(Qt::white));
    EXPECT_EQ(PixelAt(canvas, 30, 20), QColor(0, 128, 0));
    EXPECT_EQ(InkBounds(canvas), CRect(10, 10, 50, 30));
}

TEST_F(RectangleTest, UnknownBorderStyleUsesTheCurrentPen)
{
    CGRectangle shape(1, CRectObject{CRect(10, 10, 50, 30)});
    shape.SetBorderStyle(static_cast<GLineStyle>(7));
    QImage canvas = MakeCanvas(100, 60);
    {
        QPainter painter(&canvas);
        painter.setPen(QPen(Qt::red, 0));
        shape.Draw(&painter, 0, 1.0, RGB(0, 128, 0));
    }
    EXPECT_EQ(PixelAt(canvas, 10, 10), QColor(Qt::red));
}

TEST_F(RectangleTest, MarkersAndTrackerAreXorAndEraseThemselves)
{
    const QImage before = [] {
        QImage canvas = MakeCanvas();
        canvas.fill(QColor(200, 100, 50));
        return canvas;
    }();
    for (long mode : {1L, 2L}) {
        QImage canvas = before;
        {
            QPainter painter(&canvas);
            if (mode == 1) {
                m_shape.DrawSelection(&painter, m_shape.GetRect());
            } else {
                m_shape.Draw(&painter, 2, 1.0, 0);
            }
        }
        ASSERT_NE(canvas, before) << mode;
        if (mode == 1) {
            // The top-left marker (98, 98, 103, 103) widened by 1, inverted.
            EXPECT_EQ(PixelAt(canvas, 97, 97), QColor(255 - 200, 255 - 100, 255 - 50));
            EXPECT_EQ(PixelAt(canvas, 100, 100), QColor(255 - 200, 255 - 100, 255 - 50));
            EXPECT_EQ(PixelAt(canvas, 96, 96), QColor(200, 100, 50));
        } else {
            // The interior stays; the outline is inverted.
            EXPECT_EQ(PixelAt(canvas, 150, 125), QColor(200, 100, 50));
        }
        {
            QPainter painter(&canvas);
            if (mode == 1) {
                m_shape.DrawSelection(&painter, m_shape.GetRect());
            } else {
                m_shape.Draw(&painter, 2, 1.0, 0);
            }
        }
        EXPECT_EQ(canvas, before) << mode;
    }
}

#include "libs/geditor/apparatus.h"
#include "libs/geditor/arc.h"
#include "libs/geditor/arcchordconnect.h"
#include "libs/geditor/arcconnect.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/tests/testpainting.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace VX_GEditor;
using namespace VX_GEditor::Testing;

namespace {

class ArcsTest : public ::testing::Test
{
protected:
    void SetUp() override { InitDrawing(); }

    // A connection from (100, 100) to (200, 100), drawn once at the scale so that its device
    // geometry is current.
    static CGArcChordConnect Drawn(double scale, const CRect& ends = CRect(100, 100, 200, 100))
    {
        CGArcChordConnect arc(5, CRectObject{ends}, nullptr, 1, "1", nullptr, 2, "2");
        QImage canvas = MakeCanvas(500, 400);
        QPainter painter(&canvas);
        arc.Draw(&painter, 0, scale, RGB(0, 0, 0));
        return arc;
    }
};

} // namespace

TEST_F(ArcsTest, ArcFromItsEndsAndHeight)
{
    const CGArcChord arc(1, CRectObject{CRect(100, 100, 200, 100)});
    EXPECT_EQ(arc.GetRect().ptFirst, CPoint(150, 120));
    EXPECT_EQ(arc.GetPointCenter(), CPoint(150, 47));
    EXPECT_EQ(arc.GetRect().ptSecond, CPoint(150, 47));
    EXPECT_DOUBLE_EQ(arc.GetRadius(), std::sqrt(5309.0));
    EXPECT_EQ(arc.GetDirection(), 1);
    EXPECT_EQ(arc.GetKind(), GK_ARC);
    EXPECT_EQ(arc.GetColor(), CGDrawMng::s_clrBack);
    EXPECT_EQ(arc.GetLineStyle(), GLS_SOLID);

    // A vertical chord bulges to its left.
    const CGArcChord steep(2, CRectObject{CRect(100, 100, 100, 200)});
    EXPECT_EQ(steep.GetRect().ptFirst, CPoint(80, 150));
    // A middle point level with an end is nudged down by 1.
    const CGArcChord slanted(3, CRectObject{CRect(2, 0, 0, 8)});
    EXPECT_EQ(slanted.GetRect().ptFirst, CPoint(-18, 1));
}

TEST_F(ArcsTest, HitTestAfterDrawing)
{
    const CGArcChordConnect arc = Drawn(1.0);
    const struct
    {
        CPoint point;
        long code;
    } cases[] = {
        {{150, 120}, HT_BODY}, // on the arc below the centre
        {{150, 124}, HT_BODY}, // within the marker size
        {{150, 127}, HT_NONE},
        {{150, -26}, HT_NONE},  // on the circle, but on the side the arc does not run
        {{100, 100}, HT_START}, // the start marker
        {{202, 102}, HT_END},   // the end marker is widened by 1 at right and bottom
        {{175, 100}, HT_NONE},  // on the chord, inside the circle
    };
    for (const auto& c : cases) {
        EXPECT_EQ(arc.HitTest(c.point, 1.0), c.code) << c.point.x << "," << c.point.y;
    }

    CGArcChordConnect readOnly = Drawn(1.0);
    readOnly.SetReadOnly(true);
    EXPECT_EQ(readOnly.HitTest({150, 120}, 1.0), HT_NONE);
    EXPECT_EQ(readOnly.HitTest({100, 100}, 1.0), HT_NONE);
}

TEST_F(ArcsTest, DrawsTheArcBelowTheChordWithItsArrowhead)
{
    CGArcChordConnect arc(5, CRectObject{CRect(100, 100, 200, 100)}, nullptr, 1, "1", nullptr, 2,
                          "2");
    QImage canvas = MakeCanvas(300, 200);
    {
        QPainter painter(&canvas);
        arc.Draw(&painter, 0, 1.0, RGB(255, 0, 0));
    }
    const CRect ink = InkBounds(canvas);
    EXPECT_NEAR(ink.left, 100, 2);
    EXPECT_NEAR(ink.right, 201, 3);
    EXPECT_GE(ink.top, 95);
    EXPECT_NEAR(ink.bottom, 121, 2);
    // The bottom of the arc, and the arrowhead's widest stroke near the end.
    EXPECT_EQ(PixelAt(canvas, 150, 119), QColor(Qt::red));

    arc.SetLineStyle(GLS_NONE);
    QImage hidden = MakeCanvas(300, 200);
    {
        QPainter painter(&hidden);
        arc.Draw(&painter, 1, 1.0, RGB(255, 0, 0));
    }
    EXPECT_EQ(InkBounds(hidden), CRect());
}

TEST_F(ArcsTest, SelfLoopIsACircleBelowThePoint)
{
    CGArcChordConnect loop(5, CRectObject{CRect(100, 100, 100, 100)}, nullptr, 1, "1", nullptr, 1,
                           "1");
    QImage canvas = MakeCanvas(300, 300);
    {
        QPainter painter(&canvas);
        loop.Draw(&painter, 0, 2.0, RGB(0, 0, 255));
    }
    // At scale 2 the circle has the diameter 40 and hangs below (200, 200).
    EXPECT_EQ(loop.GetPointCenter(), CPoint(200, 220));
    EXPECT_DOUBLE_EQ(loop.GetRadius(), 20.0);
    const CRect ink = InkBounds(canvas);
    EXPECT_NEAR(ink.left, 180, 4);
    EXPECT_NEAR(ink.right, 220, 4);
    EXPECT_NEAR(ink.top, 199, 2);
    // Hit anywhere on that circle, and not inside it.
    EXPECT_EQ(loop.HitTest({200, 240}, 2.0), HT_BODY);
    EXPECT_EQ(loop.HitTest({180, 220}, 2.0), HT_BODY);
    EXPECT_EQ(loop.HitTest({220, 220}, 2.0), HT_BODY);
    EXPECT_EQ(loop.HitTest({200, 220}, 2.0), HT_NONE);
}

TEST_F(ArcsTest, ScaleDoublesTheHeightButNotTheModel)
{
    const CGArcChordConnect arc = Drawn(2.0);
    EXPECT_EQ(arc.GetRect().rect, CRect(100, 100, 200, 100));
    EXPECT_EQ(arc.GetRect().ptFirst, CPoint(150, 120));
    // The device arc from (200, 200) to (400, 200) now bulges by 40.
    EXPECT_EQ(arc.HitTest({300, 240}, 2.0), HT_BODY);
    EXPECT_EQ(arc.HitTest({300, 220}, 2.0), HT_NONE);
    // Markers grow with the drawing scale: int(5 + 2 - 1.5) = 5 wide.
    EXPECT_EQ(arc.GetRectMarker(HT_START, arc.CalcRectScale(arc.GetRect(), 2.0)),
              CRect(198, 198, 203, 203));
}

TEST_F(ArcsTest, DraggingMovesOnlyTheEnds)
{
    const CGArcChordConnect arc = Drawn(2.0);
    const auto drag = [&](long code, CPoint start, CPoint current) {
        return arc.GetRect(2.0, start, current, CSize(10, 20), &code);
    };
    EXPECT_EQ(drag(HT_BODY, {300, 240}, {350, 260}), arc.GetRect());
    EXPECT_EQ(drag(HT_START, {200, 200}, {90, 80}).rect, CRect(50, 50, 200, 100));
    EXPECT_EQ(drag(HT_END, {400, 200}, {90, 80}).rect, CRect(100, 100, 50, 50));
    EXPECT_EQ(drag(HT_MIDDLE, {300, 240}, {90, 80}).ptFirst, CPoint(50, 50));
    EXPECT_EQ(drag(HT_NONE, {300, 240}, {90, 80}), CRectObject());

    long code = -1;
    arc.GetRect(2.0, {200, 200}, {210, 210}, CSize(), &code);
    EXPECT_EQ(code, HT_START);
}

TEST_F(ArcsTest, NewGeometryAndHooks)
{
    CGArcChordConnect arc = Drawn(1.0);
    arc.SetRect(CRectObject{CRect(0, 0, 0, 100), {}, {7, 7}});
    EXPECT_EQ(arc.GetRect().ptFirst, CPoint(-20, 50));
    EXPECT_EQ(arc.GetRect().ptSecond, CPoint(7, 7));
    EXPECT_EQ(arc.GetPointFrom(), CPoint(0, 0));

    arc.SetRect(CRectObject{CRect(10, 10, 10, 10)});
    EXPECT_EQ(arc.GetRect().ptFirst, CPoint(10, 30));
    EXPECT_EQ(arc.GetRect().ptSecond, CPoint(10, 20));

    const CRectObject ends{CRect(100, 100, 200, 150)};
    EXPECT_EQ(arc.GetRectHook(HT_START, ends).rect, CRect(97, 97, 103, 103));
    EXPECT_EQ(arc.GetRectHook(HT_END, ends).rect, CRect(197, 147, 203, 153));
    EXPECT_EQ(arc.GetRectHook(HT_BODY, ends).rect, CRect(-3, -3, 3, 3));
    EXPECT_FALSE(arc.HitInRect(CRectObject{CRect(0, 0, 500, 500)}, 1.0));
}

TEST_F(ArcsTest, TrackerOutlinesTheArcAndErasesItself)
{
    CGArcChordConnect arc = Drawn(1.0);
    QImage canvas = MakeCanvas(300, 200, QColor(200, 100, 50));
    const QImage before = canvas;
    QPainter painter(&canvas);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    arc.Draw(&painter, 2, 1.0, 0);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    painter.end();
    ASSERT_NE(canvas, before);
    const CRect ink = InkBounds(canvas, QColor(200, 100, 50));
    EXPECT_NEAR(ink.bottom, 121, 2);
    // Inverted, not painted: the outline is drawn with XOR.
    EXPECT_EQ(PixelAt(canvas, 150, 119), QColor(55, 155, 205));

    painter.begin(&canvas);
    arc.Draw(&painter, 2, 1.0, 0);
    painter.end();
    EXPECT_EQ(canvas, before);
}

TEST_F(ArcsTest, ConnectionEnds)
{
    CGApparatus k1(1, "K1", CRectObject{}, CGApparatusClamps());
    CGApparatus k2(2, "K2", CRectObject{}, CGApparatusClamps());
    CGArcChordConnect arc(5, CRectObject{CRect(0, 0, 50, 0)}, &k1, 1, "A1", &k2, 2, "B");
    const CGObject& shape = arc;
    const CGConnection& connection = arc;
    EXPECT_EQ(shape.GetKind(), GK_ARC);
    EXPECT_EQ(connection.GetKind(), GK_CONNECTION);

    QString apparatus;
    int number = 0;
    QString clamp;
    arc.GetConnectTo(apparatus, number, clamp);
    EXPECT_EQ(apparatus, "K2");
    EXPECT_EQ(number, 2);
    EXPECT_EQ(clamp, "B");

    arc.CreateConnection(HT_END, &k2, 2, "B");
    EXPECT_EQ(arc.GetApparatusTo(), &k2);
    EXPECT_EQ(arc.GetClampTo(), "B");
    arc.CreateConnection(HT_START, &k2, 3, "C");
    arc.GetConnectFrom(apparatus, number, clamp);
    EXPECT_EQ(apparatus, "K2");
    EXPECT_EQ(number, 3);
    EXPECT_EQ(clamp, "C");
    arc.CreateConnection(HT_BODY, &k1, 9, "Z");
    EXPECT_EQ(arc.GetApparatusFrom(), &k2);

    // A device with the same identifier is the same device: the pointer stays.
    CGApparatus k2Again(2, "K2", CRectObject{}, CGApparatusClamps());
    arc.CreateConnection(HT_END, &k2Again, 2, "b");
    EXPECT_EQ(arc.GetApparatusTo(), &k2);
    EXPECT_EQ(arc.GetClampTo(), "b");

    const CGArcChordConnect copy(arc);
    EXPECT_EQ(copy.GetApparatusFrom(), &k2);
    EXPECT_EQ(copy.GetRect(), arc.GetRect());
}

namespace {

// The free arc stays abstract; this completes it to test what it shares.
class CFreeArc : public CGArcConnect
{
public:
    using CGArcConnect::CGArcConnect;
    CRectObject GetRectHook(unsigned long, const CRectObject&) const override { return {}; }
    bool RecalcRect(QPainter*, const QString&) override { return false; }
    CSize GetMinSizes() override { return {}; }
};

} // namespace

TEST_F(ArcsTest, FreeArcThroughThreePoints)
{
    CFreeArc arc(3, CRectObject{CRect(100, 100, 200, 100)}, nullptr, 1, "1", nullptr, 1, "2");
    // Height 30: radius (900 + 2500) / 60, the centre on the side of the normal (0, -100),
    // the middle point 30 beyond the chord's midpoint, away from the centre.
    EXPECT_NEAR(arc.GetRadius(), 3400.0 / 60, 1e-9);
    EXPECT_EQ(arc.GetPointCenter(), CPoint(150, 73));
    EXPECT_EQ(arc.GetRect().ptFirst, CPoint(150, 130));
    EXPECT_EQ(arc.GetColor(), 0u);

    QImage canvas = MakeCanvas(300, 200);
    {
        QPainter painter(&canvas);
        painter.setPen(QPen(Qt::black, 0));
        arc.Draw(&painter, 0, 1.0, RGB(0, 0, 0));
    }
    const CRect ink = InkBounds(canvas);
    EXPECT_GE(ink.top, 98);
    EXPECT_NEAR(ink.bottom, 131, 2);

    EXPECT_EQ(arc.HitTest({150, 130}, 1.0), HT_MIDDLE);
    EXPECT_EQ(arc.HitTest({150, 122}, 1.0), HT_BODY);
    EXPECT_EQ(arc.HitTest({150, 105}, 1.0), HT_NONE);
    EXPECT_EQ(arc.HitTest({150, 10}, 1.0), HT_NONE);

    // The body moves as a whole.
    long code = HT_BODY;
    const CRectObject moved = arc.GetRect(1.0, {150, 122}, {160, 132}, CSize(), &code);
    EXPECT_EQ(moved.rect, CRect(110, 110, 210, 110));
    EXPECT_EQ(moved.ptFirst, CPoint(160, 140));
}

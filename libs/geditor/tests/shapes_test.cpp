#include "libs/geditor/apparatus.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/selobjects.h"
#include "libs/geditor/surface.h"
#include "libs/geditor/terminal.h"
#include "libs/geditor/tests/testpainting.h"
#include "libs/geditor/text.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using namespace VX_GEditor;
using namespace VX_GEditor::Testing;

namespace {

class ShapesTest : public ::testing::Test
{
protected:
    void SetUp() override { InitDrawing(); }
};

// The text stays abstract; this completes it to test what it has.
class CFreeText : public CGText
{
public:
    using CGText::CGText;
    CRectObject GetRectHook(unsigned long, const CRectObject&) const override { return {}; }
    bool RecalcRect(QPainter*, const QString&) override { return false; }
    CSize GetMinSizes() override { return {}; }
};

CGApparatusClamps TwoClamps()
{
    CGApparatusClamps clamps;
    clamps.Add(new CGApparatusClamp("1", 1, true));
    clamps.Add(new CGApparatusClamp("2", 2, true));
    return clamps;
}

} // namespace

TEST_F(ShapesTest, SurfaceIsWidenedToItsCaption)
{
    QImage canvas = MakeCanvas();
    QPainter painter(&canvas);
    const QString name = "Mounting plate of the left door";
    CGSurface surface(4, name, CRectObject{CRect(10, 10, 40, 90)});
    EXPECT_EQ(surface.GetKind(), GK_SURFACE);
    EXPECT_EQ(surface.GetColor(), 0xFFFFFFu);
    EXPECT_TRUE(surface.RecalcRect(&painter, surface.GetName()));
    const QFontMetrics metrics(CGDrawMng::s_ftTextBCO.ToQFont(&canvas), &canvas);
    EXPECT_EQ(
        surface.GetRect().rect,
        CRect(10, 10, 10 + metrics.horizontalAdvance(name) + 2 * CGDrawMng::m_nIndentBCO, 90));
}

TEST_F(ShapesTest, SurfaceCaptionSitsOneIndentIn)
{
    for (double scale : {1.0, 2.0}) {
        CGSurface surface(4, "S1", CRectObject{CRect(10, 10, 120, 80)});
        QImage canvas = MakeCanvas();
        {
            QPainter painter(&canvas);
            surface.Draw(&painter, 0, scale, RGB(255, 255, 255));
        }
        // Inside the border: only the caption is ink.
        const int border = static_cast<int>(10 * scale) + 1;
        const int right = static_cast<int>(120 * scale) - 1;
        const int bottom = static_cast<int>(80 * scale) - 1;
        const QImage inside = canvas.copy(border, border, right - border, bottom - border);
        const CRect ink = InkBounds(inside);
        ASSERT_FALSE(ink.IsRectEmpty()) << scale;
        const int x0 = static_cast<int>((10 + CGDrawMng::m_nIndentBCO) * scale) +
                       static_cast<int>(2 * scale) - border;
        const int y0 = static_cast<int>((10 + CGDrawMng::m_nIndentBCO) * scale) - border;
        EXPECT_GE(ink.left, x0) << scale;
        EXPECT_LE(ink.left, x0 + 3) << scale;
        EXPECT_GE(ink.top, y0) << scale;
        EXPECT_LE(ink.top, y0 + 6 * scale) << scale;
    }

    // The caption is drawn over a tracking outline too.
    CGSurface surface(4, "S1", CRectObject{CRect(10, 10, 120, 80)});
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        surface.Draw(&painter, 2, 1.0, 0);
    }
    EXPECT_FALSE(InkBounds(canvas.copy(12, 12, 60, 30)).IsRectEmpty());
}

TEST_F(ShapesTest, TerminalLooksLikeADevice)
{
    CGTerminal terminal(3, "X1", CRectObject{CRect(20, 20, 160, 80)}, TwoClamps());
    CGApparatus device(3, "X1", CRectObject{CRect(20, 20, 160, 80)}, TwoClamps());
    EXPECT_EQ(terminal.GetKind(), GK_TERMINAL);
    EXPECT_EQ(device.GetKind(), GK_APPARATUS);
    const auto draw = [](CGApparatus& shape) {
        QImage canvas = MakeCanvas();
        QPainter painter(&canvas);
        painter.setFont(CGDrawMng::s_ftTextClamp.ToQFont(&canvas));
        shape.Draw(&painter, 1, 1.5, shape.GetColor());
        return canvas;
    };
    EXPECT_EQ(draw(terminal), draw(device));
    EXPECT_EQ(terminal.GetMinSizes(), device.GetMinSizes());
    EXPECT_EQ(terminal.HitTest({60, 60}, 1.5), device.HitTest({60, 60}, 1.5));
}

TEST_F(ShapesTest, TextFitsItsGeometryAndKeepsItsFontWhenZoomed)
{
    CFreeText text(9, "Route");
    text.SetRect(CRectObject{CRect(20, 30, 21, 31)});
    EXPECT_EQ(text.GetKind(), GK_TEXT);
    EXPECT_EQ(text.GetText(), "Route");
    EXPECT_EQ(text.GetRectMarker(HT_TOPLEFT, text.GetRect()), CRect());

    QImage once = MakeCanvas();
    {
        QPainter painter(&once);
        text.Draw(&painter, 0, 1.0, RGB(0, 0, 0));
    }
    const CRect fitted = text.GetRect().rect;
    EXPECT_EQ(fitted.TopLeft(), CPoint(20, 30));
    EXPECT_GT(fitted.Width(), 10);

    QImage twice = MakeCanvas();
    {
        QPainter painter(&twice);
        text.Draw(&painter, 0, 2.0, RGB(0, 0, 0));
    }
    EXPECT_EQ(text.GetRect().rect, fitted);
    const CRect inkOnce = InkBounds(once);
    const CRect inkTwice = InkBounds(twice);
    EXPECT_EQ(inkTwice.Height(), inkOnce.Height());
    EXPECT_EQ(inkTwice.Width(), inkOnce.Width());
    EXPECT_NEAR(inkTwice.top - inkOnce.top, 30, 1);
}

TEST_F(ShapesTest, TextMarkersAreThreePixels)
{
    CFreeText text(9, "Route");
    text.SetRect(CRectObject{CRect(50, 50, 100, 70)});
    text.SetMarkerSize(9);
    EXPECT_EQ(text.HitTest({49, 49}, 1.0), HT_TOPLEFT);
    EXPECT_EQ(text.HitTest({47, 49}, 1.0), HT_NONE);
    EXPECT_EQ(text.HitTest({102, 60}, 1.0), HT_BODY);

    QImage canvas = MakeCanvas(200, 150, QColor(0, 0, 0));
    {
        QPainter painter(&canvas);
        text.DrawSelection(&painter, text.GetRect());
    }
    // The top-left marker (49, 49, 52, 52) widened by 1: five pixels, inverted.
    const CRect ink = InkBounds(canvas.copy(0, 0, 56, 56), QColor(0, 0, 0));
    EXPECT_EQ(ink, CRect(48, 48, 53, 53));

    long code = -1;
    const CRectObject moved = text.GetRect(1.0, {75, 60}, {85, 65}, CSize(), &code);
    EXPECT_EQ(code, HT_BODY);
    EXPECT_EQ(moved.rect, CRect(60, 55, 110, 75));
    EXPECT_TRUE(text.HitInRect(CRectObject{CRect(90, 60, 120, 90)}, 1.0));
}

TEST_F(ShapesTest, TextCopiesOwnTheirMarkers)
{
    auto original = std::make_unique<CFreeText>(9, "Route");
    original->SetRect(CRectObject{CRect(50, 50, 100, 70)});
    original->SetColor(0x00FF00);
    const CFreeText copy(*original);
    CFreeText assigned(1, "other");
    assigned = *original;
    original.reset();
    for (const CFreeText* text : {&copy, static_cast<const CFreeText*>(&assigned)}) {
        EXPECT_EQ(text->GetText(), "Route");
        EXPECT_EQ(text->GetID(), 9u);
        EXPECT_EQ(text->GetColor(), 0x00FF00u);
        EXPECT_EQ(text->HitTest({49, 49}, 1.0), HT_TOPLEFT);
    }
}

TEST_F(ShapesTest, OwningSelectionKeepsTheShapeItHolds)
{
    CGSelObjects selection;
    auto* text = new CFreeText(9, "Route");
    selection.Add(text);
    selection.Add(text);
    ASSERT_EQ(selection.Find(9), text);
    EXPECT_EQ(text->GetText(), "Route");
    EXPECT_EQ(selection.GetCount(), 1u);
}

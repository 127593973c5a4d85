#include "libs/geditor/apparatus.h"
#include "libs/geditor/box.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/tests/testpainting.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace VX_GEditor;
using namespace VX_GEditor::Testing;

namespace {

class ApparatusTest : public ::testing::Test
{
protected:
    void SetUp() override { InitDrawing(); }
};

std::vector<std::pair<int, QString>> Keys(CGApparatusClamps& clamps)
{
    std::vector<std::pair<int, QString>> keys;
    for (CGApparatusClamp* c = clamps.GetFirst(); c; c = clamps.GetNext()) {
        keys.emplace_back(c->GetNumber(), c->GetName());
    }
    return keys;
}

// Clamps whose names were measured as width × 10.
CGApparatusClamps SizedClamps(const std::vector<int>& widths, const std::vector<bool>& group = {})
{
    CGApparatusClamps clamps;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* clamp = new CGApparatusClamp(QString::number(i + 1), static_cast<int>(i + 1),
                                           i < group.size() && group[i]);
        clamp->GetSizeTextClamp() = CSize(widths[i], 10);
        clamps.Add(clamp);
    }
    return clamps;
}

} // namespace

TEST_F(ApparatusTest, ClampsOrderByNumberThenNameAndReplaceByKey)
{
    CGApparatusClamps clamps;
    clamps.Add(nullptr);
    clamps.Add(new CGApparatusClamp("B", 2, false));
    clamps.Add(new CGApparatusClamp("A", 2, false));
    clamps.Add(new CGApparatusClamp("Z", 1, false));
    using Keys_t = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(Keys(clamps), (Keys_t{{1, "Z"}, {2, "A"}, {2, "B"}}));

    const std::weak_ptr<CGApparatusClamp> first = clamps.Find(2, "A")->weak_from_this();
    clamps.Add(clamps.Find(2, "A"));
    EXPECT_FALSE(first.expired());
    auto* replacement = new CGApparatusClamp("A", 2, true);
    clamps.Add(replacement);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(clamps.GetCount(), 3u);
    EXPECT_EQ(clamps.Find(2, "A"), replacement);
    EXPECT_EQ(clamps.Find(2, "a"), nullptr);
    EXPECT_EQ(clamps.GetAt(3), nullptr);

    // Names order by their Windows-1251 bytes: "ё" (0xB8) before "А" (0xC0).
    CGApparatusClamps cyrillic;
    cyrillic.Add(new CGApparatusClamp(QString::fromUtf8("А"), 1, false));
    cyrillic.Add(new CGApparatusClamp(QString::fromUtf8("ё"), 1, false));
    EXPECT_EQ(cyrillic.GetAt(0)->GetName(), QString::fromUtf8("ё"));
}

TEST_F(ApparatusTest, RemovingClamps)
{
    CGApparatusClamps clamps = SizedClamps({20, 20, 20});
    CGApparatusClamp* second = clamps.GetAt(1);
    const std::shared_ptr<CGApparatusClamp> kept = clamps.Detach(second);
    ASSERT_EQ(kept.get(), second);
    EXPECT_EQ(kept->GetName(), "2");
    EXPECT_EQ(clamps.Detach(second), nullptr);
    CGApparatusClamp stranger("1", 1, false);
    EXPECT_EQ(clamps.Detach(&stranger), nullptr);

    // Removing the clamp under the cursor ends the walk.
    EXPECT_EQ(clamps.GetFirst()->GetName(), "1");
    EXPECT_TRUE(clamps.DelAt(0));
    EXPECT_EQ(clamps.GetNext(), nullptr);
    EXPECT_FALSE(clamps.DelAt(1));
    clamps.Clear();
    EXPECT_TRUE(clamps.IsEmpty());
    EXPECT_EQ(clamps.GetFirst(), nullptr);
}

TEST_F(ApparatusTest, CopiesShareTheClampsAndDeleteThemOnce)
{
    std::weak_ptr<CGApparatusClamp> watched;
    CGApparatusClamp* raw = nullptr;
    {
        auto apparatus = std::make_unique<CGApparatus>();
        {
            CGApparatusClamps given = SizedClamps({20, 30});
            raw = given.GetAt(0);
            watched = raw->weak_from_this();
            CGApparatusClamps copy(given);
            CGApparatusClamps assigned;
            assigned = copy;
            EXPECT_EQ(assigned.GetAt(0), raw);
            *apparatus = CGApparatus(4, "K1", CRectObject{CRect(0, 0, 100, 50)}, given);
        }
        // The caller's collection is gone; the device still holds the same clamps.
        ASSERT_FALSE(watched.expired());
        EXPECT_EQ(apparatus->GetApparatusClamps().GetAt(0), raw);
        const CGApparatus copy(*apparatus);
        EXPECT_EQ(const_cast<CGApparatus&>(copy).GetApparatusClamps().GetAt(0), raw);
        apparatus.reset();
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
}

TEST_F(ApparatusTest, ClampNameIsAtLeastFifteenWide)
{
    QImage canvas = MakeCanvas();
    QPainter painter(&canvas);
    painter.setFont(CGDrawMng::s_ftTextClamp.ToQFont(&canvas));
    CGApparatusClamp narrow("1", 1, false);
    narrow.CalcSizeTextClamp(&painter);
    EXPECT_EQ(narrow.GetSizeTextClamp().cx, 15);
    EXPECT_GT(narrow.GetSizeTextClamp().cy, 0);
    CGApparatusClamp wide("XT1:PE-N", 1, false);
    wide.CalcSizeTextClamp(&painter);
    EXPECT_GT(wide.GetSizeTextClamp().cx, 15);
}

TEST_F(ApparatusTest, ClampRowIsCentredAndWidensTheDevice)
{
    // Clamps 40 wide in all under a device 100 wide keep its width; the row starts 30 in.
    CGApparatus roomy(1, "K1", CRectObject{CRect(100, 100, 200, 150)}, SizedClamps({15, 25}));
    roomy.RecalcRectApparatus(roomy.GetRect().rect, 40, 1.0);
    EXPECT_EQ(roomy.GetRect().rect, CRect(100, 100, 200, 150));
    CGApparatusClamps& clamps = roomy.GetApparatusClamps();
    EXPECT_EQ(clamps.GetAt(0)->GetRect(), CRect(130, 139, 145, 150));
    EXPECT_EQ(clamps.GetAt(1)->GetRect(), CRect(145, 139, 170, 150));
    EXPECT_EQ(clamps.GetAt(0)->GetPoint(), CPoint(137, 150));

    // Clamps 90 wide make it 110 wide; the row starts 10 in.
    CGApparatus tight(2, "K2", CRectObject{CRect(100, 100, 200, 150), {5, 5}, {6, 6}},
                      SizedClamps({45, 45}));
    tight.RecalcRectApparatus(tight.GetRect().rect, 90, 1.0);
    EXPECT_EQ(tight.GetRect(), (CRectObject{CRect(100, 100, 210, 150)}));
    EXPECT_EQ(tight.GetApparatusClamps().GetAt(0)->GetRect().left, 110);

    // At scale 2 the stored rectangles double while the points stay in model units.
    roomy.RecalcRectApparatus(roomy.GetRect().rect, 40, 2.0);
    EXPECT_EQ(clamps.GetAt(0)->GetRect(), CRect(260, 278, 290, 300));
    EXPECT_EQ(clamps.GetAt(0)->GetPoint(), CPoint(137, 150));
}

TEST_F(ApparatusTest, MinimumSizeFollowsTheClamps)
{
    CGApparatus device(1, "K1", CRectObject{CRect(0, 0, 100, 50)}, SizedClamps({20, 25}));
    EXPECT_EQ(device.GetMinSizes(), CSize(45 + 30, 10 + 10));
    CGApparatus bare(2, "K2", CRectObject{CRect(0, 0, 100, 50)}, CGApparatusClamps());
    EXPECT_EQ(bare.GetMinSizes(), CSize(30, 10));
}

TEST_F(ApparatusTest, ClampHitTestsTheStoredRectangleAtAnyZoom)
{
    CGApparatus device(1, "K1", CRectObject{CRect(100, 100, 200, 150)}, SizedClamps({15, 25}));
    device.RecalcRectApparatus(device.GetRect().rect, 40, 2.0);
    // The first clamp lies at (260, 278, 290, 300) in device units.
    const struct
    {
        CPoint point;
        bool hit;
    } cases[] = {
        {{275, 290}, true},  {{259, 277}, true},  {{290, 300}, true},
        {{275, 301}, false}, {{550, 580}, false}, {{275, 250}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device.HitTestClamp(c.point, 2.0), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(ApparatusTest, ClampUnderADraggedEnd)
{
    CGApparatus device(1, "K1", CRectObject{CRect(100, 100, 200, 150)}, SizedClamps({15, 25}));
    device.RecalcRectApparatus(device.GetRect().rect, 40, 1.0);
    // Covers both clamps (130..145 and 145..170): the first by position wins.
    CRectObject hook{CRect(140, 145, 150, 155)};
    EXPECT_EQ(device.GetApparatusClamp(hook, CSize(10, 10)), device.GetApparatusClamps().GetAt(0));
    EXPECT_EQ(hook.rect, CRect(130, 135, 140, 145));
    CRectObject away{CRect(0, 0, 5, 5)};
    EXPECT_EQ(device.GetApparatusClamp(away, CSize()), nullptr);
}

TEST_F(ApparatusTest, JumpersJoinConsecutiveGroupClamps)
{
    const auto jumperInkAbove = [](const std::vector<bool>& group) {
        CGApparatus device(1, "K1", CRectObject{CRect(20, 20, 200, 80)},
                           SizedClamps({20, 20, 20, 20, 20}, group));
        device.RecalcRectApparatus(device.GetRect().rect, 100, 1.0);
        QImage canvas = MakeCanvas();
        {
            QPainter painter(&canvas);
            device.DrawJumpers(&painter, 1.0);
        }
        // Which clamps have a jumper reaching down to the middle of their top edge.
        std::vector<bool> reached;
        for (CGApparatusClamp* clamp : device.GetApparatusClamps().GetClamps()) {
            const int x = clamp->GetPoint().x;
            const int y = clamp->GetRect().top - 1;
            bool ink = false;
            for (int dx = -2; dx <= 2; ++dx) {
                ink = ink || canvas.pixel(x + dx, y) != qRgb(255, 255, 255);
            }
            reached.push_back(ink);
        }
        return std::make_pair(reached, InkBounds(canvas));
    };
    const auto [three, threeInk] = jumperInkAbove({true, false, true, false, true});
    EXPECT_EQ(three, (std::vector<bool>{true, false, true, false, true}));
    // The jumpers rise from the top edges of the clamps (y 69) and never reach below them.
    EXPECT_EQ(threeInk.bottom, 70);
    // Shoulders int(sin(45) × 11 / 3) = 3 above the top edge.
    EXPECT_EQ(threeInk.top, 66);
    const auto [one, oneInk] = jumperInkAbove({false, true, false, false, false});
    EXPECT_EQ(oneInk, CRect());
}

TEST_F(ApparatusTest, ShowsTheOpTextInPlaceOfTheName)
{
    const auto draw = [](const QString& name, const QString& op, bool visibleName) {
        CGDrawMng::m_bVisibleBCO = visibleName;
        CGApparatus device(1, name, CRectObject{CRect(10, 10, 150, 70)}, SizedClamps({20, 20}));
        device.SetOPName(op);
        QImage canvas = MakeCanvas();
        {
            QPainter painter(&canvas);
            device.Draw(&painter, 0, 1.0, device.GetColor());
        }
        CGDrawMng::m_bVisibleBCO = true;
        return canvas;
    };
    const QImage byName = draw("-K1", "OP", true);
    EXPECT_EQ(draw("other", "-K1", false), byName);
    EXPECT_NE(draw("-K2", "OP", true), byName);
    // The device's fill colour.
    EXPECT_EQ(PixelAt(byName, 140, 30), QColor(254, 245, 224));
}

TEST_F(ApparatusTest, LightingStopsAtTheClampUnderTheEnd)
{
    CGApparatus device(1, "K1", CRectObject{CRect(20, 20, 200, 80)}, SizedClamps({30, 30, 30}));
    device.RecalcRectApparatus(device.GetRect().rect, 90, 1.0);
    // Clamps at 65..95, 95..125, 125..155 along y 69..80.
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        CRectObject end{CRect(100, 70, 106, 76)};
        device.LightClampApparatus(&painter, end, CSize(), 1.0);
    }
    EXPECT_EQ(PixelAt(canvas, 70, 78), ToColor(CGDrawMng::s_clrBack));
    EXPECT_EQ(PixelAt(canvas, 122, 78), ToColor(kLitClampColor));
    EXPECT_EQ(PixelAt(canvas, 140, 78), QColor(Qt::white));

    {
        QPainter painter(&canvas);
        device.UnLightClampsApparatus(&painter, CSize(), 1.0);
    }
    EXPECT_EQ(PixelAt(canvas, 122, 78), ToColor(CGDrawMng::s_clrBack));
    EXPECT_EQ(PixelAt(canvas, 140, 78), ToColor(CGDrawMng::s_clrBack));
}

TEST_F(ApparatusTest, BoxDrawsItsNameInside)
{
    CGBox box(3, "Cabinet", CRectObject{CRect(10, 10, 190, 90)});
    EXPECT_EQ(box.GetKind(), GK_BOX);
    EXPECT_EQ(box.GetColor(), RGB(253, 254, 216));
    QImage canvas = MakeCanvas();
    {
        QPainter painter(&canvas);
        box.Draw(&painter, 0, 1.0, box.GetColor());
    }
    // Text ink lies inside, near the top left, after the name indent.
    const CRect inner(11, 11, 189, 89);
    const QImage inside = canvas.copy(inner.left, inner.top, inner.Width(), inner.Height());
    const CRect ink = InkBounds(inside, ToColor(box.GetColor()));
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GE(ink.left + inner.left, 10 + CGDrawMng::m_nIndentBCO);
    EXPECT_LT(ink.top + inner.top, 10 + 3 * CGDrawMng::m_nIndentBCO + 13);

    QImage none = MakeCanvas();
    box.Draw(nullptr, 0, 1.0, 0);
    EXPECT_EQ(InkBounds(none), CRect());
}

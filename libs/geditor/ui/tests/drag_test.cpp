// Selecting, dragging with its refusal rules, and what the release applies.

#include "libs/geditor/ui/tests/editorfixture.h"

#include "libs/geditor/arcchordconnect.h"
#include "libs/geditor/drawmng.h"
#include "libs/geditor/tests/testpainting.h"
#include "libs/geditor/ui/geditmessages.h"

#include <QCoreApplication>
#include <QTest>

namespace VX_GEditor::Testing {

namespace {

QPoint RightMarker(const CRect& r)
{
    return QPoint(r.right - 1, r.top + r.Height() / 2);
}

void GrowRight(CGObject* shape, int by)
{
    CRectObject r = shape->GetRect();
    r.rect.right += by;
    shape->SetRect(r);
}

} // namespace

TEST_F(EditorTest, ClickOnAClampSelectsNothingOnTheBodySelectsTheDevice)
{
    BuildThreeDevices();
    Click(ClampPoint("A1", 1));
    EXPECT_TRUE(m_editor->GetSelObjects().IsEmpty());
    Click(BodyPoint(Apparatus("A1")));
    EXPECT_TRUE(m_editor->GetSelObjects().Find(Apparatus("A1")->GetID()));
}

TEST_F(EditorTest, CtrlClickRemovesShiftClickAdds)
{
    BuildThreeDevices();
    Click(BodyPoint(Apparatus("A1")));
    Click(BodyPoint(Apparatus("A2")), Qt::ShiftModifier);
    EXPECT_EQ(m_editor->GetSelObjects().GetCount(), 2u);
    Click(BodyPoint(Apparatus("A1")), Qt::ControlModifier);
    EXPECT_EQ(m_editor->GetSelObjects().GetCount(), 1u);
    EXPECT_TRUE(m_editor->GetSelObjects().Find(Apparatus("A2")->GetID()));
}

TEST_F(EditorTest, DragOntoAnotherDeviceStopsAtTheLastAllowedPlace)
{
    BuildThreeDevices();
    CGApparatus* a1 = Apparatus("A1");
    const CRect before = a1->GetRect().rect;
    const QPoint from = BodyPoint(a1);
    Click(from);
    QTest::mousePress(m_editor, Qt::LeftButton, {}, from);
    QTest::mouseMove(m_editor, from + QPoint(0, 4));
    QTest::mouseMove(m_editor, BodyPoint(Apparatus("A2")));
    QTest::mouseRelease(m_editor, Qt::LeftButton, {}, BodyPoint(Apparatus("A2")));
    CRect expected = before;
    expected.OffsetRect(0, 4);
    EXPECT_EQ(a1->GetRect().rect, expected);
}

TEST_F(EditorTest, DeviceCannotBeNarrowedToItsMinimumWidth)
{
    BuildThreeDevices();
    CGApparatus* a1 = Apparatus("A1");
    Click(BodyPoint(a1));
    const CRect before = a1->GetRect().rect;
    Drag(RightMarker(before), RightMarker(before) - QPoint(before.Width() - 8, 0));
    EXPECT_GT(a1->GetRect().rect.Width(), a1->GetMinSizes().cx);
}

TEST_F(EditorTest, SurfaceKeepsTenFromItsBoxAndTheBoxFiveAroundItsContents)
{
    BuildThreeDevices();
    CGObject* surface = Shapes(GK_SURFACE)[0];
    CGObject* box = Shapes(GK_BOX)[0];
    const int gap = surface->GetRect().rect.left - box->GetRect().rect.left;
    ASSERT_GT(gap, 11);
    Click(BodyPoint(surface));
    Drag(BodyPoint(surface), BodyPoint(surface) - QPoint(gap - 9, 0));
    EXPECT_EQ(surface->GetRect().rect.left - box->GetRect().rect.left, gap);
    Drag(BodyPoint(surface), BodyPoint(surface) - QPoint(gap - 10, 0));
    EXPECT_EQ(surface->GetRect().rect.left - box->GetRect().rect.left, 10);

    Click(BodyPoint(box));
    const CRect b = box->GetRect().rect;
    const int room = b.right - surface->GetRect().rect.right;
    Drag(RightMarker(b), RightMarker(b) - QPoint(room - 5, 0));
    EXPECT_EQ(box->GetRect().rect.right, b.right);
    Drag(RightMarker(b), RightMarker(b) - QPoint(room - 6, 0));
    EXPECT_EQ(box->GetRect().rect.right, surface->GetRect().rect.right + 6);
}

TEST_F(EditorTest, DraggedEndLightsTheClampUnderItAndEscapeLeavesEverything)
{
    BuildThreeDevices();
    CGObject* wire = Shapes(GK_ARC)[0];
    const CRectObject before = wire->GetRect();
    Click(MiddlePoint(wire));
    const QPoint target = ClampPoint("A3", 2);
    const CRect clamp = Clamp("A3", 2)->GetRect();
    QTest::mousePress(m_editor, Qt::LeftButton, {}, EndPoint(wire));
    QTest::mouseMove(m_editor, target);
    QImage image = m_editor->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(clamp.left + 1, clamp.top + 1)), ToColor(kLitClampColor));
    QTest::mouseMove(m_editor, QPoint(790, 590));
    image = m_editor->grab().toImage();
    EXPECT_NE(QColor(image.pixel(clamp.left + 1, clamp.top + 1)), ToColor(kLitClampColor));
    QTest::keyClick(m_editor, Qt::Key_Escape);
    EXPECT_FALSE(m_editor->IsTracking());
    QTest::mouseRelease(m_editor, Qt::LeftButton, {}, QPoint(790, 590));
    EXPECT_EQ(wire->GetRect(), before);
}

TEST_F(EditorTest, EndDroppedOnAnotherClampPostsOnceBetweenClampsIsRestored)
{
    BuildThreeDevices();
    const GEditMessages& m = GetGEditMessages();
    CGObject* wire = Shapes(GK_ARC)[0];
    const CRectObject before = wire->GetRect();
    Click(MiddlePoint(wire));
    const CRect body = Apparatus("A3")->GetRect().rect;
    Drag(EndPoint(wire), ToClient(CPoint(body.left + 3, body.top + 12)));
    EXPECT_EQ(wire->GetRect(), before);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_owner->Received(m.nGEditEvent).empty());

    Drag(EndPoint(wire), ClampPoint("A3", 2));
    EXPECT_EQ(wire->GetRect().rect.BottomRight(), Clamp("A3", 2)->GetPoint());
    EXPECT_EQ(static_cast<CGArcChordConnect*>(wire)->GetApparatusTo(), Apparatus("A3"));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_owner->Received(m.nGEditEvent).size(), 1u);
}

TEST_F(EditorTest, MovedBoxCarriesItsContentsAndTheInsideEndsOfWires)
{
    Element::MapElementBox boxes;
    boxes["B1"]["S1"]["A1"] = Device(2);
    boxes["B1"]["S1"]["A2"] = Device(2);
    boxes["B2"]["S2"]["A3"] = Device(2);
    m_editor->InitGraphObjects(boxes);
    m_editor->InitGraphConnections({Wire("A1", 1, "A2", 1, 1), Wire("A1", 2, "A3", 1, 2)}, true);
    m_editor->grab();
    CGObject* box = Shapes(GK_BOX)[1];
    std::vector<CRectObject> before;
    std::vector<CGObject*> moved{Shapes(GK_SURFACE)[1], Apparatus("A1"), Apparatus("A2"),
                                 Shapes(GK_ARC)[0]};
    for (CGObject* obj : moved) {
        before.push_back(obj->GetRect());
    }
    const CRectObject outside = Shapes(GK_ARC)[1]->GetRect();
    const CRect boxBefore = box->GetRect().rect;
    Click(BodyPoint(box));
    Drag(BodyPoint(box), BodyPoint(box) + QPoint(30, 20));
    CRect expected = boxBefore;
    expected.OffsetRect(30, 20);
    EXPECT_EQ(box->GetRect().rect, expected);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        CRect r = before[i].rect;
        r.OffsetRect(30, 20);
        EXPECT_EQ(moved[i]->GetRect().rect, r) << i;
    }
    const CRect now = Shapes(GK_ARC)[1]->GetRect().rect;
    EXPECT_EQ(now.TopLeft(), CPoint(outside.rect.left + 30, outside.rect.top + 20));
    EXPECT_EQ(now.BottomRight(), outside.rect.BottomRight());
}

TEST_F(EditorTest, WideningADeviceByFortyMovesItsWireEndsByTwenty)
{
    BuildThreeDevices();
    GrowRight(Shapes(GK_SURFACE)[0], 100);
    GrowRight(Shapes(GK_BOX)[0], 100);
    m_editor->CalcArea();
    m_editor->grab();
    CGApparatus* a2 = Apparatus("A2");
    const std::vector<CGObject*> wires = Shapes(GK_ARC);
    const CPoint end11 = wires[0]->GetRect().rect.BottomRight();
    const CPoint end12 = wires[1]->GetRect().rect.BottomRight();
    Click(BodyPoint(a2));
    const CRect r = a2->GetRect().rect;
    Drag(RightMarker(r), RightMarker(r) + QPoint(40, 0));
    EXPECT_EQ(a2->GetRect().rect.right, r.right + 40);
    EXPECT_EQ(wires[0]->GetRect().rect.BottomRight(), CPoint(end11.x + 20, end11.y));
    EXPECT_EQ(wires[1]->GetRect().rect.BottomRight(), CPoint(end12.x + 20, end12.y));
}

} // namespace VX_GEditor::Testing

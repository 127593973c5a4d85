// Handing connections over to the editor and reading a changed routing back.

#include "libs/geditor/ui/tests/editorfixture.h"

#include "libs/geditor/arcchordconnect.h"
#include "libs/geditor/drawmng.h"

#include <QImage>

namespace VX_GEditor::Testing {

namespace {

std::vector<std::uint32_t> Ids(const GDataConnections& list)
{
    std::vector<std::uint32_t> ids;
    for (const CGDataConnection& c : list) {
        ids.push_back(c.GetRC_ID());
    }
    return ids;
}

} // namespace

TEST_F(EditorTest, EmptyConnectionListDrawsNoWireButSetsTheCaptionMode)
{
    BuildThreeDevices();
    m_editor->InitGraphConnections({Wire("A1", 1, "A2", 1, 1)}, true);
    m_editor->InitGraphConnections({}, false);
    EXPECT_TRUE(m_editor->m_listDataConnections.empty());
    EXPECT_FALSE(CGDrawMng::m_bVisibleBCO);
    EXPECT_EQ(Shapes(GK_ARC).size(), 4u); // three built with the graph, one handed over before
}

TEST_F(EditorTest, RecordWithMissingClampIsSkippedButItsDeviceShowsTheOPText)
{
    Element::MapElementBox boxes;
    boxes["B"]["S"]["A1"] = Device(2);
    boxes["B"]["S"]["A2"] = Device(2);
    m_editor->InitGraphObjects(boxes);
    CGDataConnection wire = Wire("A1", 1, "A2", 9, 5);
    wire.SetApparatusOPFrom("-K1 (OP)");
    m_editor->InitGraphConnections({wire}, false);
    EXPECT_TRUE(Shapes(GK_ARC).empty());
    ASSERT_EQ(m_editor->m_listDataConnections.size(), 1u);
    EXPECT_EQ(Apparatus("A1")->GetOPName(), "-K1 (OP)");
}

TEST_F(EditorTest, ReadOnlyAndHiddenRecordsMarkTheirShapes)
{
    Element::MapElementBox boxes;
    boxes["B"]["S"]["A1"] = Device(2);
    boxes["B"]["S"]["A2"] = Device(2);
    m_editor->InitGraphObjects(boxes);
    CGDataConnection fixed = Wire("A1", 1, "A2", 1, 1);
    fixed.SetReadOnly(true);
    CGDataConnection hidden = Wire("A1", 2, "A2", 2, 2);
    hidden.SetVisible(0);
    m_editor->InitGraphConnections({fixed, hidden}, true);
    const std::vector<CGObject*> arcs = Shapes(GK_ARC);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_TRUE(arcs[0]->IsReadOnly());
    EXPECT_EQ(arcs[0]->GetColor(), 0xFF0000u);
    EXPECT_EQ(static_cast<CGArcChordConnect*>(arcs[1])->GetLineStyle(), GLS_NONE);
    EXPECT_EQ(arcs[0]->GetRect().rect.TopLeft(), Clamp("A1", 1)->GetPoint());
    EXPECT_EQ(arcs[0]->GetRect().rect.BottomRight(), Clamp("A2", 1)->GetPoint());
}

TEST_F(EditorTest, MovingShapesOnlyIsNoChangeOfRouting)
{
    BuildThreeDevices();
    CGApparatus* a2 = Apparatus("A2");
    const CRect before = a2->GetRect().rect;
    Click(BodyPoint(a2));
    Drag(BodyPoint(a2), BodyPoint(a2) + QPoint(0, 30));
    EXPECT_EQ(a2->GetRect().rect.top, before.top + 30);
    EXPECT_FALSE(m_editor->IsRefreshConnections());
    EXPECT_TRUE(m_editor->GetSelObjects().IsEmpty());
    EXPECT_EQ(m_editor->m_listConnections.size(), 3u);
}

TEST_F(EditorTest, RerouteOfOneWireAmongThreeCarriesTheIdentifiersOver)
{
    BuildThreeDevices();
    CGObject* wire = Shapes(GK_ARC)[0]; // A1:1 → A2:1
    Click(MiddlePoint(wire));
    ASSERT_TRUE(m_editor->GetSelObjects().Find(wire->GetID()));
    Drag(EndPoint(wire), ClampPoint("A2", 2));
    EXPECT_EQ(static_cast<CGArcChordConnect*>(wire)->GetNumberClampTo(), 2);
    ASSERT_TRUE(m_editor->IsRefreshConnections());
    const GDataConnections& now = m_editor->m_listConnections;
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(Ids(now), (std::vector<std::uint32_t>{11, 12, 13}));
    EXPECT_EQ(now.front().GetApparatusTo(), "A2");
    EXPECT_EQ(now.front().GetNumberClampTo(), 2);
    EXPECT_EQ(now.front().GetCableID(), 110u);
    EXPECT_EQ(now.front().GetWireID(), 1100u);

    m_editor->ResetDataConnections();
    EXPECT_EQ(m_editor->m_listDataConnections.front().GetNumberClampTo(), 2);
    EXPECT_FALSE(m_editor->IsRefreshConnections());
}

TEST(SyncDataConnectionsTest, ReleasedIdentifiersGoToNewRecordsInOrder)
{
    GDataConnections given{Wire("A", 1, "B", 1, 1), Wire("A", 2, "B", 2, 2),
                           Wire("A", 3, "B", 3, 3)};
    GDataConnections rebuilt{Wire("A", 1, "B", 1, 0), Wire("A", 2, "C", 1, 0),
                             Wire("A", 3, "C", 3, 0), Wire("A", 4, "C", 4, 0)};
    for (CGDataConnection& c : rebuilt) {
        c.SetCableID(0);
        c.SetWireID(0);
    }
    EXPECT_FALSE(CGEditorWnd::CompareDataConnections(given, rebuilt));
    EXPECT_TRUE(CGEditorWnd::SyncDataConnectionsID(given, rebuilt));
    EXPECT_EQ(Ids(rebuilt), (std::vector<std::uint32_t>{1, 2, 3, 0}));
    EXPECT_EQ(std::next(rebuilt.begin(), 2)->GetWireID(), 300u);
    EXPECT_EQ(rebuilt.back().GetCableID(), 0u);
}

TEST(SyncDataConnectionsTest, ComparisonIgnoresExtraRecordsAndEmptyGiven)
{
    const GDataConnections one{Wire("A", 1, "B", 1, 1)};
    const GDataConnections reversed{Wire("B", 1, "A", 1, 1)};
    EXPECT_TRUE(CGEditorWnd::CompareDataConnections({}, one));
    EXPECT_FALSE(CGEditorWnd::CompareDataConnections(one, {}));
    EXPECT_FALSE(CGEditorWnd::CompareDataConnections(one, reversed));
    GDataConnections more = one;
    more.push_back(Wire("C", 1, "D", 1, 2));
    EXPECT_TRUE(CGEditorWnd::CompareDataConnections(one, more));
}

TEST_F(EditorTest, ResetWithEmptyGivenListKeepsItEmpty)
{
    BuildThreeDevices();
    m_editor->InitGraphConnections({}, true);
    EXPECT_FALSE(m_editor->IsRefreshConnections());
    EXPECT_EQ(m_editor->m_listConnections.size(), 3u);
    m_editor->ResetDataConnections();
    EXPECT_TRUE(m_editor->m_listDataConnections.empty());
}

TEST_F(EditorTest, ShapeIdentifiersKeepGrowingAcrossGraphs)
{
    BuildThreeDevices();
    std::uint32_t highest = 0;
    for (CGObject* obj = m_editor->GetObjects().GetFirst(); obj;
         obj = m_editor->GetObjects().GetNext()) {
        highest = std::max(highest, obj->GetID());
    }
    EXPECT_EQ(highest, 2u + 3 + 1 + 1 + 3 - 1); // first shape 2: 3 devices, surface, box, wires
    BuildThreeDevices();
    for (CGObject* obj = m_editor->GetObjects().GetFirst(); obj;
         obj = m_editor->GetObjects().GetNext()) {
        EXPECT_GT(obj->GetID(), highest);
    }
}

} // namespace VX_GEditor::Testing

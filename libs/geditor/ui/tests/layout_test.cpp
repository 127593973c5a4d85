// Laying a node out in columns, and rebuilding it from its saved layout.

#include "libs/geditor/ui/tests/editorfixture.h"

#include "libs/geditor/drawmng.h"

namespace VX_GEditor::Testing {

namespace {

std::map<QString, CRect> Rects(CGEditorWnd& editor)
{
    std::map<QString, CRect> rects;
    CGObjects& objects = editor.GetObjects();
    for (CGObject* obj = objects.GetFirst(); obj; obj = objects.GetNext()) {
        if (obj->GetKind() == GK_APPARATUS || obj->GetKind() == GK_TERMINAL) {
            rects[static_cast<CGApparatus*>(obj)->GetName()] = obj->GetRect().rect;
        } else if (obj->GetKind() != GK_ARC) {
            rects[QString("kind%1 %2").arg(obj->GetKind()).arg(obj->GetRect().rect.left)] =
                obj->GetRect().rect;
        }
    }
    return rects;
}

} // namespace

TEST_F(EditorTest, ThreeDevicesStandInTwoColumns)
{
    BuildThreeDevices();
    const int SI = CGDrawMng::m_nIndentRectSurf;
    const CRect a1 = Apparatus("A1")->GetRect().rect;
    const CRect a2 = Apparatus("A2")->GetRect().rect;
    const CRect a3 = Apparatus("A3")->GetRect().rect;
    const CRect s = Shapes(GK_SURFACE)[0]->GetRect().rect;
    const CRect b = Shapes(GK_BOX)[0]->GetRect().rect;
    EXPECT_EQ(b.TopLeft(), CPoint(CGDrawMng::m_nIndentRect, CGDrawMng::m_nIndentRect));
    EXPECT_EQ(s.TopLeft(),
              CPoint(b.left + CGDrawMng::m_nIndentRectBox, b.top + CGDrawMng::m_nIndentRectBox));
    EXPECT_EQ(a1.TopLeft(), CPoint(s.left + SI, s.top + SI));
    EXPECT_EQ(a2.TopLeft(), CPoint(a1.right + SI, a1.top));
    EXPECT_EQ(a3.TopLeft(), CPoint(a1.left, a1.bottom + SI));
    EXPECT_EQ(s.right, std::max({a1.right, a2.right, a3.right}) + SI);
    EXPECT_EQ(s.bottom, a3.bottom + SI);
    EXPECT_EQ(b.right, s.right + CGDrawMng::m_nIndentRectBox);
}

TEST_F(EditorTest, ThirdBoxStartsANewRowBelowTheTallerBox)
{
    Element::MapElementBox boxes;
    boxes["B1"]["S"]["A1"] = Device(1);
    boxes["B2"]["S"]["A1"] = Device(1);
    boxes["B2"]["S"]["A2"] = Device(1);
    boxes["B2"]["S"]["A3"] = Device(1);
    boxes["B3"]["S"]["A9"] = Device(1);
    m_editor->InitGraphObjects(boxes);
    const std::vector<CGObject*> shapes = Shapes(GK_BOX); // later boxes come first
    ASSERT_EQ(shapes.size(), 3u);
    const CRect b3 = shapes[0]->GetRect().rect;
    const CRect b2 = shapes[1]->GetRect().rect;
    const CRect b1 = shapes[2]->GetRect().rect;
    const int RI = CGDrawMng::m_nIndentRect;
    EXPECT_EQ(b2.TopLeft(), CPoint(b1.right + RI, b1.top));
    ASSERT_GT(b2.Height(), b1.Height());
    EXPECT_EQ(b3.TopLeft(), CPoint(b1.left, b1.top + b2.Height() + RI));
}

TEST_F(EditorTest, SavedLayoutIsRebuiltExactly)
{
    BuildThreeDevices();
    CRectObject moved = Apparatus("A3")->GetRect();
    moved.rect.OffsetRect(7, 3);
    Apparatus("A3")->SetRect(moved);
    m_editor->SetScale(0.8, true);
    const std::map<QString, CRect> before = Rects(*m_editor);
    GDataPU saved = m_editor->GetRectGObject();
    ASSERT_EQ(saved.listBoxes.size(), 1u);
    ASSERT_EQ(saved.listBoxes.front().listSurfaces.size(), 1u);
    ASSERT_EQ(saved.listBoxes.front().listSurfaces.front().listApparatus.size(), 3u);
    for (GDataPUApparatus& device : saved.listBoxes.front().listSurfaces.front().listApparatus) {
        EXPECT_TRUE(device.listClamps.empty());
        device.listClamps = Device(2).listClamps;
    }
    m_editor->InitRectGraphObjects(saved);
    EXPECT_EQ(Rects(*m_editor), before);
    EXPECT_DOUBLE_EQ(m_editor->GetScale(), 0.8);
}

TEST_F(EditorTest, NotPlacedDeviceIsPlacedAfterTheSavedOnesAndItsSurfaceGrows)
{
    BuildThreeDevices();
    GDataPU saved = m_editor->GetRectGObject();
    GDataPUSurface& surface = saved.listBoxes.front().listSurfaces.front();
    for (GDataPUApparatus& device : surface.listApparatus) {
        device.listClamps = Device(2).listClamps;
    }
    const CRect oldSurface = surface.rect;
    surface.listApparatus.push_back(
        {CRect(0, kNotPlaced, 0, kNotPlaced), false, "X4", Device(3, false).listClamps});
    surface.listApparatus.push_back(
        {CRect(0, kNotPlaced, 0, kNotPlaced), true, "A5", Device(1).listClamps});
    surface.listApparatus.push_back(
        {CRect(0, kNotPlaced, 0, kNotPlaced), true, "A6", Device(1).listClamps});
    m_editor->InitRectGraphObjects(saved);
    const int SI = CGDrawMng::m_nIndentRectSurf;
    const CRect a2 = Apparatus("A2")->GetRect().rect;
    // The saved list holds the devices as the drawing does: A3, A2, A1.
    const CRect a1 = Apparatus("A1")->GetRect().rect;
    const std::vector<CGObject*> terminals = Shapes(GK_TERMINAL);
    ASSERT_EQ(terminals.size(), 1u);
    const CRect x4 = terminals[0]->GetRect().rect;
    EXPECT_EQ(x4.TopLeft(), CPoint(a2.left, a2.bottom + SI));
    const CRect a5 = Apparatus("A5")->GetRect().rect;
    EXPECT_EQ(a5.TopLeft(), CPoint(a1.left, a1.bottom + SI));
    const CRect a6 = Apparatus("A6")->GetRect().rect;
    EXPECT_EQ(a6.TopLeft(), CPoint(x4.left, x4.bottom + SI));
    const CRect s = Shapes(GK_SURFACE)[0]->GetRect().rect;
    EXPECT_EQ(s.bottom, a6.bottom + SI);
    EXPECT_GT(s.bottom, oldSurface.bottom);
    EXPECT_GT(Shapes(GK_BOX)[0]->GetRect().rect.bottom, s.bottom);
}

TEST_F(EditorTest, TerminalBlockIsSavedAndRebuiltAsATerminalBlock)
{
    Element::MapElementBox boxes;
    boxes["B"]["S"]["A1"] = Device(2);
    boxes["B"]["S"]["X1"] = Device(4, false);
    m_editor->InitGraphObjects(boxes);
    GDataPU saved = m_editor->GetRectGObject();
    auto& devices = saved.listBoxes.front().listSurfaces.front().listApparatus;
    ASSERT_EQ(devices.size(), 2u);
    const auto x1 = std::find_if(devices.begin(), devices.end(),
                                 [](const GDataPUApparatus& a) { return a.strName == "X1"; });
    ASSERT_NE(x1, devices.end());
    EXPECT_FALSE(x1->bApparatus);
    x1->listClamps = Device(4, false).listClamps;
    m_editor->InitRectGraphObjects(saved);
    ASSERT_EQ(Shapes(GK_TERMINAL).size(), 1u);
    EXPECT_EQ(static_cast<CGApparatus*>(Shapes(GK_TERMINAL)[0])->GetName(), "X1");
}

TEST_F(EditorTest, EmptyWindowSavesNoBoxes)
{
    m_editor->SetScale(0.5, true);
    const GDataPU saved = m_editor->GetRectGObject();
    EXPECT_TRUE(saved.listBoxes.empty());
    EXPECT_DOUBLE_EQ(saved.fScale, 0.5);
}

} // namespace VX_GEditor::Testing

#include "main/placement/editors/editortable.h"

#include "main/cyclogram/fcontainer.h"
#include "main/cyclogram/fragmentbase.h"
#include "main/entry/host/hostobjects.h"
#include "main/items/bobushkacontainer.h"
#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/nets/conpoint.h"
#include "main/symbols/bobushka.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"
#include "main/symbols/jumper.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/tests/earthingfixture.h"
#include "platform/draxon/idocument.h"

#include <cmath>

namespace {

// A fragment whose content is one horizontal segment of its length.
class CTestFragment : public CFragmentBase
{
public:
    using CFragmentBase::CFragmentBase;

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override
    {
        Draxon::CObjectData macro;
        macro.eType = Draxon::EObjType::Macro;
        macro.points = {QPointF(m_Point.x, m_Point.y)};
        Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
        DrawContent(pDocument, pMacro);
        pMacro->Update();
        m_lReference = pMacro->Reference();
        UpdateHostObject(pDocument, m_lReference, bBind);
        return m_lReference;
    }
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override
    {
        ++m_nReads;
        UpdatePlacement(pDocument, nReference);
    }
    void UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference) override
    {
        ReadHostPlacement(nReference);
    }
    void DrawContent(Draxon::IDocument* pDocument, Draxon::IDrawingObject* pMacro) override
    {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.points = {QPointF(0, 0), QPointF(m_dLength, 0)};
        pDocument->AddObject(segment, pMacro)->Update();
    }

    double m_dLength = 10;
    int m_nReads = 0;
};

class AuxiliaryEditorTest : public EarthingFixture
{
protected:
    // The host moves the object by the offset and turns it to the angle, as a drag does.
    static void MoveInHost(const CMacroObject& object, const CDPoint& offset, double dAngle = 0)
    {
        Draxon::IDrawingObject* pHost = HostDrawingObject(object.GetReference());
        ASSERT_NE(pHost, nullptr);
        Draxon::CObjectData data = pHost->Data();
        ASSERT_FALSE(data.points.empty());
        data.points.front() += QPointF(offset.x, offset.y);
        data.dAngle = dAngle;
        pHost->SetData(data);
        pHost->Update();
    }
    // The end of a hot-point edit of a symbol.
    static void CompleteMove(CMacroObject& object)
    {
        CEditorRef editor = CEditorTable::Instance().QueryEditor(&object);
        ASSERT_TRUE(editor);
        editor->ReadPlacementFromHost(IEditor::kOwnReference);
        EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    }
    static double Distance(const CDPoint& a, const CDPoint& b)
    {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
};

TEST_F(AuxiliaryEditorTest, ABossDroppedOnAFreeLineEndIsAttachedThroughANewPoint)
{
    CLineBase* pLine = AddLine({0, 0}, {20, 0});
    CBobushka* pBoss = m_project.GetBobushkaContainer().Create(m_pDoc, m_pSheet, {50, 50});
    ASSERT_NE(pBoss, nullptr);
    const std::uint32_t nClamp = pBoss->GetClampPoints().back().id;
    MoveInHost(*pBoss, CDPoint(20, 0) - pBoss->GetSheetCentre());
    CompleteMove(*pBoss);
    EXPECT_NEAR(pBoss->GetSheetCentre().x, 20, 1e-6);
    const CConPoint* pPoint =
        m_project.GetPContainer().FindConPointOfObject(pBoss, std::int32_t(nClamp));
    ASSERT_NE(pPoint, nullptr);
    EXPECT_NEAR(pPoint->GetPoint(0).x, 20, 1e-6);
    EXPECT_NEAR(pPoint->GetPoint(0).y, 0, 1e-6);
    EXPECT_EQ(pPoint->GetLines(), std::vector<CLineBase*>{pLine});
    ASSERT_NE(pPoint->GetGraphic(), nullptr);
    EXPECT_EQ(pPoint->GetGraphic()->GetKind(), CLCPUGOSimple::kKindIndex);

    // Deleting the boss lets go of the point.
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pBoss);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_project.GetBobushkaContainer().GetCount(), 0u);
}

TEST_F(AuxiliaryEditorTest, ABossInTheMiddleOfALineStaysUnattached)
{
    AddLine({0, 0}, {20, 0});
    CBobushka* pBoss = m_project.GetBobushkaContainer().Create(m_pDoc, m_pSheet, {50, 50});
    ASSERT_NE(pBoss, nullptr);
    MoveInHost(*pBoss, CDPoint(10, 0) - pBoss->GetSheetCentre());
    CompleteMove(*pBoss);
    EXPECT_EQ(m_project.GetPContainer().FindConPointOfObject(
                  pBoss, std::int32_t(pBoss->GetClampPoints().back().id)),
              nullptr);
}

TEST_F(AuxiliaryEditorTest, AJumperTurnedByTheHostKeepsItsPointsTenApart)
{
    CJumper* pJumper = m_project.GetJumperContainer().Create(m_pSheet, {30, 30});
    ASSERT_NE(pJumper, nullptr);
    pJumper->Draw(m_pDoc, true);
    const CDPoint endBefore =
        pJumper->ToSheet(pJumper->GetEnd()) - pJumper->ToSheet(pJumper->GetStart());
    MoveInHost(*pJumper, {0, 0}, 90);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pJumper);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->ReadFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_NEAR(pJumper->GetAngle(), 90, 1e-9);
    const std::vector<CDPointID>& points = pJumper->GetClampPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].id, CJumper::kStartPointID);
    EXPECT_EQ(points[1].id, CJumper::kEndPointID);
    const CDPoint first = pJumper->ToSheet(points[0].point);
    const CDPoint second = pJumper->ToSheet(points[1].point);
    EXPECT_NEAR(Distance(first, second), CJumper::kLength, 1e-6);
    EXPECT_NEAR(Distance(first, pJumper->GetBasePoint()), 0, 1e-6);
    // The end points turned with the jumper.
    const CDPoint endAfter =
        pJumper->ToSheet(pJumper->GetEnd()) - pJumper->ToSheet(pJumper->GetStart());
    EXPECT_NEAR(endAfter.x, -endBefore.y, 1e-6);
    EXPECT_NEAR(endAfter.y, endBefore.x, 1e-6);
}

TEST_F(AuxiliaryEditorTest, AFragmentDrawsItsContentAgainInsideItsHostObject)
{
    CFContainer fragments;
    CTestFragment fragment(901, m_pSheet, &fragments);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&fragment);
    ASSERT_TRUE(editor);
    const std::size_t nBefore = m_pDoc->ObjectCount();
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore) << "no host object: nothing drawn";

    const std::uint32_t nMacro = fragment.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
    ASSERT_TRUE(pMacro);
    fragment.m_dLength = 25;
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    EXPECT_EQ(m_pDoc->Object(nMacro), pMacro) << "the same host object";
    ASSERT_EQ(pMacro->Children().size(), 1u) << "the old content went";
    EXPECT_EQ(pMacro->Children().front()->Data().points.back(), QPointF(25, 0));

    MoveInHost(fragment, CDPoint(4, 2));
    EXPECT_EQ(editor->ReadFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_EQ(fragment.m_nReads, 1);
    EXPECT_EQ(editor->Revert(), S_OK) << "reverting reads the host again";
    EXPECT_EQ(fragment.m_nReads, 2);
    // The container holds no fragments until the cyclograms bring their records.
    EXPECT_EQ(editor->DeleteFromModel(), E_FAIL);
}

TEST_F(AuxiliaryEditorTest, ABarWhosePointsDidNotMoveKeepsItsConnectionPoints)
{
    CPlanka* pBar = m_project.GetPlankaContainer().Create(m_pDoc, m_pSheet, {100, 50}, {120, 50});
    ASSERT_NE(pBar, nullptr);
    // Lines drawn up to the bar join it at the points they end on.
    for (const double x : {105.0, 115.0})
        m_project.GetPlankaContainer().ConnectLine(m_pDoc, AddLine({x, 50}, {x, 80}));
    CPContainer& points = m_project.GetPContainer();
    const std::vector<CConPoint*> before = points.GetPointsOfSymbol(pBar);
    ASSERT_EQ(before.size(), 2u) << "one point per line";
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pBar);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->ReadPlacementFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_EQ(editor->CompleteEdit(1), S_OK);
    // The same point objects, not new ones.
    EXPECT_EQ(points.GetPointsOfSymbol(pBar), before);
    const std::uint32_t nID = pBar->GetID();
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_project.GetPlankaContainer().Find(nID), nullptr);
}

TEST_F(AuxiliaryEditorTest, ATwistOrCableGroupNeverGetsAConnectionPoint)
{
    AddLine({0, 50}, {20, 50});
    for (const std::int32_t nKind : {CGroupCabel::kTwist, CGroupCabel::kCable}) {
        CGroupCabel* pMark = m_project.GetGCContainer().Create(m_pDoc, m_pSheet, {20, 50}, nKind);
        ASSERT_NE(pMark, nullptr) << nKind;
        CEditorRef editor = CEditorTable::Instance().QueryEditor(pMark);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->CompleteEdit(1), S_OK);
        EXPECT_TRUE(m_project.GetPContainer().GetPointsOfSymbol(pMark).empty()) << nKind;
        const std::uint32_t nID = pMark->GetID();
        m_pDoc->SetModified(false);
        EXPECT_EQ(editor->DeleteFromModel(), S_OK);
        EXPECT_EQ(m_project.GetGCContainer().Find(nID), nullptr) << nKind;
        // What its macro object holds went through the host's update.
        EXPECT_TRUE(m_pDoc->IsModified()) << nKind;
    }
}

TEST_F(AuxiliaryEditorTest, DeletingACoaxialMarkItsContainerDoesNotHoldFails)
{
    CCoaxialContainer& marks = m_project.GetCoaxialContainer();
    CCoaxial stray(7777, m_pSheet, {0, 0}, &marks);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&stray);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->DeleteFromModel(), E_FAIL);
}

} // namespace

#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/tests/hostfixture.h"

using namespace Draxon;

class MoveIntoObjectTest : public CHostTest
{
};

TEST_F(MoveIntoObjectTest, ObjectsMoveWithTheirContentsAndSurviveTheFile)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pCircle = pDoc->AddObject(Make(EObjType::Circle, {{4, 5}}, 2));
    IDrawingObject* pGroup = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    IDrawingObject* pInner = pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {1, 1}}), pGroup);
    IDrawingObject* pMacro = pDoc->AddObject(Make(EObjType::Macro, {{0, 0}}, 0, "1"));
    pDoc->SetModified(false);

    dr2dMoveIntoObject(pDoc, pCircle, pMacro);
    dr2dMoveIntoObject(pDoc, pGroup, pMacro);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->ObjectCount(), 1u);
    ASSERT_EQ(pMacro->Children().size(), 2u);
    EXPECT_EQ(pMacro->Children()[0], pCircle);
    EXPECT_EQ(pCircle->Parent(), pMacro);
    EXPECT_EQ(pInner->Parent(), pGroup);
    EXPECT_EQ(pCircle->Data().points.front(), QPointF(4, 5));
    // From inside one owner into another.
    dr2dMoveIntoObject(pDoc, pCircle, pGroup);
    EXPECT_EQ(pGroup->Children().size(), 2u);
    EXPECT_EQ(pMacro->Children().size(), 1u);

    const QString sPath = TempPath("moved.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    IDocument* pOpened = App().OpenDocument(sPath);
    ASSERT_EQ(pOpened->ObjectCount(), 1u);
    IDrawingObject* pTop = pOpened->Objects().front();
    ASSERT_EQ(pTop->Children().size(), 1u);
    EXPECT_EQ(pTop->Children().front()->Children().size(), 2u);
}

TEST_F(MoveIntoObjectTest, RefusesOwnersThatCannotHoldTheObject)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pOuter = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    IDrawingObject* pInner = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}), pOuter);
    IDrawingObject* pCircle = pDoc->AddObject(Make(EObjType::Circle, {{0, 0}}, 1));
    IDocument* pOther = NewSheet();
    IDrawingObject* pForeign = pOther->AddObject(Make(EObjType::Group, {{0, 0}}));
    EXPECT_THROW(dr2dMoveIntoObject(pDoc, pOuter, pInner), CVXError);
    EXPECT_THROW(dr2dMoveIntoObject(pDoc, pOuter, pOuter), CVXError);
    EXPECT_THROW(dr2dMoveIntoObject(pDoc, pOuter, pCircle), CVXError);
    EXPECT_THROW(dr2dMoveIntoObject(pDoc, pCircle, pForeign), CVXError);
    EXPECT_THROW(dr2dMoveIntoObject(pDoc, nullptr, pOuter), CVXError);
    EXPECT_EQ(pInner->Parent(), pOuter);
    EXPECT_EQ(pDoc->ObjectCount(), 2u);
    // A chain as deep as the host allows cannot take one more level.
    IDrawingObject* pDeep = pOuter;
    for (int i = 2; i < kMaxObjectNesting; ++i)
        pDeep = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}), pDeep);
    IDrawingObject* pPair = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    pDoc->AddObject(Make(EObjType::Circle, {{0, 0}}, 1), pPair);
    EXPECT_THROW(dr2dMoveIntoObject(pDoc, pPair, pDeep), CVXError);
}

#include "platform/core/vxerror.h"
#include "platform/draxon/tests/hostfixture.h"

#include <cmath>

using namespace Draxon;

namespace {

void ExpectCorners(const CHostRect& rect, QPointF lowerLeft, QPointF upperRight)
{
    EXPECT_NEAR(rect.lowerLeft.x(), lowerLeft.x(), 1e-9);
    EXPECT_NEAR(rect.lowerLeft.y(), lowerLeft.y(), 1e-9);
    EXPECT_NEAR(rect.upperRight.x(), upperRight.x(), 1e-9);
    EXPECT_NEAR(rect.upperRight.y(), upperRight.y(), 1e-9);
}

} // namespace

using DocumentQueriesTest = CHostTest;

TEST_F(DocumentQueriesTest, RectangleOfAnObjectAtAnyDepthIsItsBoxOnTheSheet)
{
    IDocument* pDoc = NewSheet();
    const int nView = pDoc->AddView(CViewData{0, "Вид 1", {100, 40}, 2, 90});
    pDoc->SetActiveView(nView);
    IDrawingObject* pMacro = pDoc->AddObject(Make(EObjType::Macro, {{10, 0}}));
    IDrawingObject* pLine = pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {5, 2}}), pMacro);
    pDoc->AddObject(Make(EObjType::Circle, {{-3, 0}}, 1), pMacro);

    CHostRect rect;
    ASSERT_TRUE(pDoc->ObjectRectangle(pLine->Reference(), rect));
    // View: scale 2, turned by 90 degrees about its origin (100, 40); the segment runs from
    // (10, 0) to (15, 2) in the view.
    ExpectCorners(rect, {96, 60}, {100, 70});
    ASSERT_TRUE(pDoc->ObjectRectangle(pMacro->Reference(), rect));
    ExpectCorners(rect, {96, 52}, {102, 70});
}

TEST_F(DocumentQueriesTest, RectangleOfAGroupTakesInItsPoints)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pGroup = pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    CHostRect rect;
    ASSERT_TRUE(pDoc->ObjectRectangle(pGroup->Reference(), rect));
    ExpectCorners(rect, {0, 0}, {0, 0}); // an empty group is its insertion point
    pDoc->AddObject(Make(EObjType::Segment, {{10, 10}, {40, 25}}), pGroup);
    pDoc->AddObject(Make(EObjType::Point, {{8, 9}}), pGroup);
    pDoc->AddObject(Make(EObjType::Point, {{42, 26}}), pGroup);
    ASSERT_TRUE(pDoc->ObjectRectangle(pGroup->Reference(), rect));
    ExpectCorners(rect, {8, 9}, {42, 26});
}

TEST_F(DocumentQueriesTest, RectangleOfNoDrawingObjectOfTheDocumentIsRefused)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pGone = pDoc->AddObject(Make(EObjType::Point, {{1, 1}}));
    const std::uint32_t nGone = pGone->Reference();
    pGone->Delete();
    IDocument* pOther = NewSheet();
    IDrawingObject* pForeign = pOther->AddObject(Make(EObjType::Point, {{1, 1}}));

    const CHostRect untouched{{7, 7}, {8, 8}};
    for (const std::uint32_t nRef : {0u, nGone, pForeign->Reference(), pDoc->Reference()}) {
        SCOPED_TRACE(nRef);
        CHostRect rect = untouched;
        EXPECT_FALSE(pDoc->ObjectRectangle(nRef, rect));
        EXPECT_EQ(rect, untouched);
    }
    const std::uint32_t nForeign = pForeign->Reference();
    pOther->Close();
    CHostRect rect;
    EXPECT_FALSE(pOther->ObjectRectangle(nForeign, rect)) << "closed document";
}

TEST_F(DocumentQueriesTest, PointsGoBetweenAViewAndTheSheetBothWays)
{
    IDocument* pDoc = NewSheet();
    const int nView = pDoc->AddView(CViewData{0, "Вид 1", {100, 40}, 2, 90});
    const int nPlain = pDoc->AddView(CViewData{0, "Вид 2", {10, 20}, 0.5, 0});
    const struct
    {
        std::int32_t nView;
        QPointF view;
        QPointF sheet;
    } cases[] = {
        {0, {12.5, -3}, {12.5, -3}},
        {nView, {10, 0}, {100, 60}},
        {nView, {15, 2}, {96, 70}},
        {nPlain, {4, -8}, {12, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nView);
        const QPointF sheet = pDoc->ViewToSheet(c.nView, c.view);
        EXPECT_NEAR(sheet.x(), c.sheet.x(), 1e-9);
        EXPECT_NEAR(sheet.y(), c.sheet.y(), 1e-9);
        const QPointF view = pDoc->SheetToView(c.nView, c.sheet);
        EXPECT_NEAR(view.x(), c.view.x(), 1e-9);
        EXPECT_NEAR(view.y(), c.view.y(), 1e-9);
    }
    // An object drawn at a view point lies at the converted point on the sheet.
    pDoc->SetActiveView(nView);
    IDrawingObject* pPoint = pDoc->AddObject(Make(EObjType::Point, {{15, 2}}));
    EXPECT_EQ(pPoint->BoundingBox().topLeft(), pDoc->ViewToSheet(nView, {15, 2}));

    EXPECT_THROW(pDoc->ViewToSheet(99, {0, 0}), CVXError);
    EXPECT_THROW(pDoc->SheetToView(-1, {0, 0}), CVXError);
}

TEST_F(DocumentQueriesTest, MathServiceTurnsAPointAboutACentreCounterClockwise)
{
    const struct
    {
        QPointF point;
        QPointF centre;
        double dAngle;
        QPointF expected;
    } cases[] = {
        {{10, 0}, {0, 0}, 90, {0, 10}}, {{3, 2}, {1, 2}, 180, {-1, 2}},
        {{3, 2}, {1, 2}, -90, {1, 0}},  {{1, 0}, {0, 0}, 45, {std::sqrt(0.5), std::sqrt(0.5)}},
        {{5, 5}, {5, 5}, 33, {5, 5}},   {{2, 1}, {0, 0}, 360, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dAngle);
        const QPointF turned = App().RotatePoint(c.point, c.centre, c.dAngle);
        EXPECT_NEAR(turned.x(), c.expected.x(), 1e-12);
        EXPECT_NEAR(turned.y(), c.expected.y(), 1e-12);
    }
}

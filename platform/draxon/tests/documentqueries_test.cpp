#include "platform/draxon/tests/hostfixture.h"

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

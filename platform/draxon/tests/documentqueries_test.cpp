#include "platform/core/vxerror.h"
#include "platform/draxon/tests/hostfixture.h"

#include <algorithm>
#include <cmath>
#include <random>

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

// The nearest-object search keeps up with every change of the drawing: it answers as a walk
// over all objects would.
TEST_F(CHostTest, NearestObjectFollowsAddedChangedMovedAndDeletedObjects)
{
    IDocument* pDoc = NewSheet();
    std::vector<IDrawingObject*> objects;
    for (int i = 0; i < 300; ++i) {
        const double x = (i * 37) % 400, y = (i * 53) % 300;
        objects.push_back(pDoc->AddObject(Make(EObjType::Segment, {{x, y}, {x + 3, y + 1}})));
    }
    // A long object over many cells and a macro whose child moves it.
    pDoc->AddObject(Make(EObjType::Segment, {{-500, -500}, {900, 800}}));
    IDrawingObject* pMacro = pDoc->AddObject(Make(EObjType::Macro, {{1000, 1000}}));
    const auto brute = [&](const QPointF& p, double dMax) -> IDrawingObject* {
        IDrawingObject* pBest = nullptr;
        double dBest = dMax;
        for (IDrawingObject* pObject : pDoc->Objects()) {
            CHostRect rect;
            pDoc->ObjectRectangle(pObject->Reference(), rect);
            const double dx =
                std::max({rect.lowerLeft.x() - p.x(), 0.0, p.x() - rect.upperRight.x()});
            const double dy =
                std::max({rect.lowerLeft.y() - p.y(), 0.0, p.y() - rect.upperRight.y()});
            const double d = std::hypot(dx, dy);
            if (d <= dBest && (!pBest || d < dBest)) {
                pBest = pObject;
                dBest = d;
            }
        }
        return pBest;
    };
    const auto check = [&](const char* szWhen) {
        for (int i = 0; i < 200; ++i) {
            const QPointF p((i * 71) % 1100 - 50, (i * 29) % 1100 - 50);
            for (const double dMax : {0.5, 25.0, 1e9})
                ASSERT_EQ(pDoc->NearestObject(p, dMax), brute(p, dMax))
                    << szWhen << ' ' << p.x() << ' ' << p.y() << ' ' << dMax;
        }
    };
    check("added");
    CObjectData moved = objects[5]->Data();
    moved.points = {{700, 700}, {703, 702}};
    objects[5]->SetData(moved);
    pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {50, 0}}), pMacro);
    objects[9]->Delete();
    pDoc->AddView(CViewData{0, "Вид", {20, 30}, 2.0, 0});
    check("changed");
}

TEST_F(CHostTest, NearestObjectAmongDenseTiesAndCellBordersIsTheWalksAnswer)
{
    // Short segments on a lattice of 2.5, many of them equally far from a point, some on the
    // grid's cell borders (multiples of 20), a few points and boxes of no extent.
    IDocument* pDoc = NewSheet();
    std::mt19937 random(43);
    std::uniform_int_distribution<int> lattice(-40, 120);
    std::uniform_int_distribution<int> length(0, 4);
    for (int i = 0; i < 1200; ++i) {
        const double x = lattice(random) * 2.5, y = lattice(random) * 2.5;
        pDoc->AddObject(Make(EObjType::Segment, {{x, y}, {x + length(random) * 2.5, y}}));
    }
    const auto walk = [&](const QPointF& p, double dMax) {
        std::uint32_t nBest = 0;
        double dBest = dMax;
        for (IDrawingObject* pObject : pDoc->Objects()) {
            CHostRect rect;
            pDoc->ObjectRectangle(pObject->Reference(), rect);
            const double dx =
                std::max({rect.lowerLeft.x() - p.x(), 0.0, p.x() - rect.upperRight.x()});
            const double dy =
                std::max({rect.lowerLeft.y() - p.y(), 0.0, p.y() - rect.upperRight.y()});
            const double d = std::hypot(dx, dy);
            if (d < dBest || (d == dBest && (nBest == 0 || pObject->Reference() < nBest))) {
                nBest = pObject->Reference();
                dBest = d;
            }
        }
        return nBest;
    };
    std::uniform_int_distribution<int> border(-4, 16);
    std::uniform_real_distribution<double> anywhere(-150.0, 350.0);
    for (int i = 0; i < 300; ++i) {
        // Every third point on a cell border or corner, the others anywhere.
        const QPointF p = i % 3 == 0 ? QPointF(border(random) * 20.0, anywhere(random))
                          : i % 3 == 1 ? QPointF(border(random) * 20.0, border(random) * 20.0)
                                       : QPointF(anywhere(random), anywhere(random));
        for (const double dMax : {0.0, 1.25, 25.0, 400.0}) {
            const IDrawingObject* pFound = pDoc->NearestObject(p, dMax);
            ASSERT_EQ(pFound ? pFound->Reference() : 0u, walk(p, dMax))
                << p.x() << ' ' << p.y() << ' ' << dMax;
        }
    }
}

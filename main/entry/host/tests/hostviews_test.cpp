#include "main/entry/host/hostobjects.h"
#include "main/entry/host/hostviews.h"
#include "main/entry/host/tests/hostfixture.h"

using namespace Draxon;

using HostViewsTest = CHostAccessTest;

TEST_F(HostViewsTest, CurrentViewIsTheActiveOneAndPointsGoBetweenItAndTheSheet)
{
    EXPECT_FALSE(CurrentHostView(nullptr).has_value());
    IDocument* pDoc = NewSheet();
    ASSERT_TRUE(CurrentHostView(pDoc).has_value());
    EXPECT_EQ(CurrentHostView(pDoc)->nNumber, 0);

    const CViewData view{0, "Вид 1", {100, 40}, 2, 0};
    const int nView = pDoc->AddView(view);
    pDoc->AddView(CViewData{0, "Вид 2", {0, 0}, 4, 45});
    pDoc->SetActiveView(nView);
    const std::optional<CViewData> current = CurrentHostView(pDoc);
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->nNumber, nView);
    EXPECT_EQ(current->sName, view.sName);
    EXPECT_EQ(current->origin, view.origin);
    EXPECT_EQ(current->dScale, view.dScale);

    EXPECT_EQ(HostViewToSheet(pDoc, {10, 5}), QPointF(120, 50));
    EXPECT_EQ(HostSheetToView(pDoc, {120, 50}), QPointF(10, 5));
    EXPECT_EQ(HostViewToSheet(nullptr, {10, 5}), QPointF(10, 5));
    EXPECT_EQ(HostSheetToView(nullptr, {10, 5}), QPointF(10, 5));

    // A symbol's box comes from the host on the sheet and goes back into the view.
    IDrawingObject* pSegment = Add(pDoc, EObjType::Segment, {{10, 5}, {20, 8}});
    CHostRect rect;
    ASSERT_EQ(HostObjectRectangle(pDoc, pSegment->Reference(), rect), 1);
    EXPECT_EQ(HostSheetToView(pDoc, rect.lowerLeft), QPointF(10, 5));
    EXPECT_EQ(HostSheetToView(pDoc, rect.upperRight), QPointF(20, 8));
}

TEST_F(HostViewsTest, HostTurnsPointsCounterClockwiseInDegrees)
{
    const QPointF turned = HostRotatePoint({3, 2}, {1, 2}, 90);
    EXPECT_NEAR(turned.x(), 1, 1e-12);
    EXPECT_NEAR(turned.y(), 4, 1e-12);
}

TEST_F(HostViewsTest, ZoneTextOfAPointComesWithTheCountOfZones)
{
    IDocument* pDoc = NewSheet(); // A4 landscape: 5 columns, 4 rows inside the frame
    std::int32_t nCount = 0;
    EXPECT_EQ(HostZoneText(pDoc, 150, 100, nCount), "C3");
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(HostZoneText(pDoc, 21, 204, nCount), "A1");
    EXPECT_EQ(nCount, 1);
    EXPECT_EQ(HostZoneText(pDoc, 1, 1, nCount), "");
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(HostZoneText(nullptr, 150, 100, nCount), "");
    EXPECT_EQ(nCount, -1);
    EXPECT_EQ(HostZoneText(App().AddDocument(EDocKind::Fragment), 150, 100, nCount), "");
    EXPECT_EQ(nCount, -1);

    // A point of a view is taken to the sheet before its zone is asked for.
    pDoc->Activate();
    pDoc->SetActiveView(pDoc->AddView(CViewData{0, "Вид 1", {200, 0}, 1, 0}));
    const QPointF sheet = HostViewToSheet(pDoc, {50, 30});
    EXPECT_EQ(HostZoneText(pDoc, sheet.x(), sheet.y(), nCount), "D5");
    EXPECT_EQ(nCount, 1);
}

// Placing apparatus and strip images: the view chosen by the surface view under the cursor, the
// phantom, overlap highlights, the picked point, detached images and the cursor callback.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/symbols/ugoe7creator.h"

namespace {

class UGOE7CreatorTest : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        m_pViews->AddView(View(3, 8, 8, {}), 3);
        m_pViews->AddView(View(5, 6, 4, {}), 5);
        CEBox* pBox = m_project.GetEComponents().AddBox(QStringLiteral("Шкаф"), {}, {}, {}, {});
        m_pSurface = pBox->AddSurface(QStringLiteral("Панель"), {}, {}, {}, {});
        // Slot 0 shows view 3 over (0,0)-(100,100), slot 1 view 5 over (200,0)-(300,100).
        AddSurfaceView(0, 3, 0);
        AddSurfaceView(1, 5, 200);
        m_pCreator = std::make_unique<CUGOE7Creator>(m_pDoc);
        CUGOE7Creator& c = *m_pCreator;
        c.m_pProject = &m_project;
        c.m_pSheet = m_pSheet;
        c.m_pSurface = m_pSurface;
        c.m_pApparatus = m_pApparatus;
        c.m_pDescription = m_pViews;
        c.m_SurfaceViews = m_project.GetEComponents().GetViewsOnSheet(m_pSheet);
        c.m_bInputRunning = true;
        Draxon::CObjectData group;
        group.eType = Draxon::EObjType::Group;
        group.points = {QPointF(0, 0)};
        c.m_nPhantom = m_pDoc->AddObject(group)->Reference();
        CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kApparatusInsertion);
        CUGOE7Creator::SetViewFromSurface(1);
    }
    void TearDown() override
    {
        m_pCreator.reset();
        CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kNoInsertion);
        CUGOE7Creator::SetViewFromSurface(-1);
        UGOE7Fixture::TearDown();
    }

    void AddSurfaceView(int nSlot, std::uint32_t nView, double x)
    {
        auto pView =
            std::make_unique<CESurfView>(std::uint32_t(nSlot + 1), m_pSheet, nullptr, nView);
        CPolylineObject contour;
        contour.m_points = {CDPoint(x, 0), CDPoint(x + 100, 0), CDPoint(x + 100, 100),
                            CDPoint(x, 100)};
        contour.SetClosed(true);
        pView->AddContour(std::move(contour));
        ASSERT_TRUE(m_pSurface->AddView(m_pDoc, std::move(pView), nSlot));
    }

    std::vector<Draxon::IDrawingObject*> Phantom()
    {
        return Drawn(m_pDoc->Object(m_pCreator->m_nPhantom));
    }

    CESurface* m_pSurface = nullptr;
    std::unique_ptr<CUGOE7Creator> m_pCreator;
};

TEST_F(UGOE7CreatorTest, SurfaceViewUnderTheCursorChoosesTheView)
{
    CUGOE7Creator& c = *m_pCreator;
    // Outside every surface view: view 1, no surface view.
    c.CursorStep(CDPoint(150, 50));
    EXPECT_EQ(c.m_nView, 1u);
    EXPECT_EQ(c.m_nSurfaceView, 0);
    EXPECT_FALSE(Phantom().empty());

    c.CursorStep(CDPoint(50, 50));
    EXPECT_EQ(c.m_nView, 3u);
    EXPECT_EQ(c.m_nSurfaceView, 1);
    c.CursorStep(CDPoint(250, 50));
    EXPECT_EQ(c.m_nView, 5u);
    EXPECT_EQ(c.m_nSurfaceView, 2);
    const auto drawn = Phantom();
    ASSERT_FALSE(drawn.empty());
    const QPointF before = drawn.front()->Data().points.front();
    // Inside the same surface view the phantom only moves.
    c.CursorStep(CDPoint(260, 55));
    const auto moved = Phantom();
    ASSERT_EQ(moved.size(), drawn.size());
    EXPECT_EQ(moved.front(), drawn.front()) << "the same objects, moved";
    EXPECT_EQ(moved.front()->Data().points.front(), before + QPointF(10, 5));

    // View from surface 0 takes view 1 over a surface view; a requested view wins.
    CUGOE7Creator::SetViewFromSurface(0);
    c.CursorStep(CDPoint(50, 50));
    EXPECT_EQ(c.m_nView, 1u);
    c.m_nRequestedView = 2;
    c.CursorStep(CDPoint(50, 50));
    EXPECT_EQ(c.m_nView, 2u);
    EXPECT_TRUE(c.m_sInputText.isEmpty());
}

TEST_F(UGOE7CreatorTest, OverlapsAreHighlightedAndCleared)
{
    CUGOE7& placed = Place(CDPoint(400, 0));
    placed.Draw(m_pDoc, true);
    CUGOE7Creator& c = *m_pCreator;
    c.m_Images = Images().GetUGOsOnSheet(m_pSheet);
    // View 1 is 20 x 10 with its anchor at (2, 1): at (410, 5) it lies on the placed image.
    c.CursorStep(CDPoint(410, 5));
    EXPECT_NE(placed.GetOverlapHighlight(), 0u);
    ASSERT_NE(c.m_nHighlight, 0u);
    const std::uint32_t nOwn = c.m_nHighlight;
    c.CursorStep(CDPoint(412, 5));
    EXPECT_EQ(c.m_nHighlight, nOwn) << "moved with the phantom";
    EXPECT_EQ(m_pDoc->Object(nOwn)->Data().points.front(), QPointF(410, 4));
    EXPECT_TRUE(c.ClearHighlights());
    EXPECT_EQ(placed.GetOverlapHighlight(), 0u);
    EXPECT_EQ(c.m_nHighlight, 0u);
    EXPECT_FALSE(c.ClearHighlights());
}

TEST_F(UGOE7CreatorTest, CompleteInsertsAtThePickedPointRounded)
{
    CUGOE7Creator& c = *m_pCreator;
    c.m_nRequestedView = 2;
    m_pViews->GetView(2)->m_base1 = CDPoint();
    c.CursorStep(CDPoint(150, 150));
    c.Complete(CDPoint(10.004, 20.006));
    ASSERT_TRUE(c.m_pResult);
    EXPECT_EQ(XY(c.m_pResult->GetBasePoint()), XY(CDPoint(10.0, 20.01)));
    EXPECT_EQ(Images().Find(c.m_pResult->GetID()), c.m_pResult);
    EXPECT_EQ(c.m_pResult->GetViewNumber(), 2u);
    EXPECT_EQ(c.m_pResult->GetMountingSide(), 1u);
    EXPECT_EQ(c.m_pResult->GetOrientation(), 0);
    EXPECT_NE(c.m_pResult->GetReference(), 0u) << "drawn and bound";

    // Over view 3's surface view, with the anchor taken off.
    c.m_nRequestedView = 0;
    c.CursorStep(CDPoint(50, 50));
    c.Complete(CDPoint(50, 50));
    EXPECT_EQ(c.m_pResult->GetSurfaceViewID(), 1);
    EXPECT_EQ(XY(c.m_pResult->GetBasePoint()), XY(CDPoint(48, 49)));
}

TEST_F(UGOE7CreatorTest, DetachedStripImagesStayOutOfTheContainer)
{
    CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kStripInsertion);
    CUGOE7Creator& c = *m_pCreator;
    c.m_pTerminal = m_pStrip;
    c.m_bDetached = 1;
    c.m_pSourceImage = &Place(CDPoint(500, 500));
    const std::size_t nBefore = Images().GetCount();
    c.CursorStep(CDPoint(150, 150));
    EXPECT_EQ(c.m_sInputText, QStringLiteral("ДУБЛИКАТ"));
    c.Complete(CDPoint(150, 150));
    auto pImage = c.TakeDetached();
    ASSERT_TRUE(pImage);
    EXPECT_EQ(Images().GetCount(), nBefore);
    EXPECT_FALSE(Images().Find(pImage->GetID()));
    EXPECT_GT(pImage->GetID(), c.m_pSourceImage->GetID()) << "an identifier of kind 31";
    EXPECT_EQ(pImage->GetTerminal(), m_pStrip);
    EXPECT_FALSE(pImage->IsApparatusImage());
    EXPECT_GT(pImage->GetStripWidth(), 0.0) << "measured from its drawing";
}

TEST_F(UGOE7CreatorTest, CursorCallbackDrivesTheCurrentCreatorOnly)
{
    UGOE7_CALLBACKPROCCURSOR(50, 50);
    EXPECT_EQ(m_pCreator->m_nPhantomView, 0u) << "no placement runs";
    CUGOE7Creator::SetCurrent(m_pCreator.get());
    UGOE7_CALLBACKPROCCURSOR(250, 50);
    EXPECT_EQ(m_pCreator->m_nPhantomView, 5u);
    CUGOE7Creator::SetCurrent(nullptr);
}

TEST_F(UGOE7CreatorTest, MissingDesignationsAreAddedToGeneratedViews)
{
    CAppE7Description views;
    CObjectParserE7 generated = View(6, 10, 10, {});
    generated.m_nFlags = std::int32_t(CObjectParserE7::kGeneratedBit);
    views.AddView(generated, 6);
    views.AddView(View(1, 10, 10, {}), 1);
    CObjectParserE7* pSix = CUGOE7Creator::AddMissingDesignations(&views);
    ASSERT_EQ(pSix, views.GetView(6));
    EXPECT_TRUE(pSix->FindNamedTextField(CUGOE7::DesignationField()));
    EXPECT_FALSE(views.GetView(1)->FindNamedTextField(CUGOE7::DesignationField()));
    EXPECT_EQ(CUGOE7Creator::AddMissingDesignations(m_pViews), nullptr);
}

} // namespace

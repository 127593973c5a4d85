#include "main/enclosures/tests/enclosurefixture.h"

#include "main/project/documentbase.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"

namespace {

class SurfaceViews : public EnclosureFixture
{
protected:
    void SetUp() override
    {
        EnclosureFixture::SetUp();
        m_pSurface = Surface(Box("Ш"), "П");
        m_pOtherSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
        ASSERT_TRUE(m_pOtherSheet);
    }
    // A zone partition with axes on the view's sheet, drawn when the sheet is the active one.
    void AddPartition(CESurfView& view)
    {
        auto pPartition = std::make_unique<CZonePartition>(
            m_project.GetNewID(CZonePartition::kKind), view.GetSheet());
        auto pAxis = std::make_unique<CZPAxis>(m_project.GetNewID(CZPAxis::kKind), view.GetSheet(),
                                               pPartition.get());
        if (view.GetSheet() == m_pSheet) {
            pPartition->Draw(m_pDoc, true);
            pAxis->Draw(m_pDoc, true);
        }
        pPartition->SetAxis(std::move(pAxis));
        view.SetZonePartition(std::move(pPartition));
    }
    bool Registered(CGraphSheet* pSheet, const CMacroObject& object) const
    {
        const CRegisteredObject expected{std::int32_t(object.GetID()), object.GetKind(), 0};
        return std::ranges::find(pSheet->GetRegistered(), expected) !=
               pSheet->GetRegistered().end();
    }

    CESurface* m_pSurface = nullptr;
    CGraphSheet* m_pOtherSheet = nullptr;
};

} // namespace

TEST_F(SurfaceViews, ViewsGoIntoFreeSlotsOnlyAndAreDrawn)
{
    auto pKept = View(m_pSheet);
    EXPECT_FALSE(m_pSurface->AddView(m_pDoc, std::move(pKept), 6));
    EXPECT_FALSE(m_pSurface->AddView(m_pDoc, std::move(pKept), -1));
    ASSERT_TRUE(pKept) << "a refused view stays with the caller";
    EXPECT_TRUE(m_pSurface->AddView(m_pDoc, std::move(pKept), 2));
    CESurfView* pView = m_pSurface->GetView(2);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->GetViewNumber(), 3u) << "projection \"Справа\"";
    EXPECT_EQ(pView->GetSurface(), m_pSurface);
    EXPECT_TRUE(m_pDoc->Object(pView->GetReference()));
    EXPECT_FALSE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 2));
    EXPECT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet, 5), 0));
    EXPECT_EQ(m_pSurface->GetView(0)->GetViewNumber(), 5u) << "a given projection stays";
    EXPECT_EQ(m_pSurface->GetViews().size(), 2u);
    EXPECT_EQ(m_pSurface->GetView(6), nullptr);
    EXPECT_EQ(Enclosures().GetViewByID(pView->GetID()), pView);
    EXPECT_EQ(m_project.GetMacroObject(std::int32_t(pView->GetID()), 21), pView);
    EXPECT_EQ(Enclosures().GetViewByID(0xABCDEF), nullptr);
}

TEST_F(SurfaceViews, ViewsAreFoundAtAPointOnTheirOwnSheetOnly)
{
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pOtherSheet), 1));
    EXPECT_EQ(m_pSurface->FindViewAtPoint(CDPoint(50, 50), m_pSheet), nullptr);
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 4));
    EXPECT_EQ(m_pSurface->FindViewAtPoint(CDPoint(50, 50), m_pSheet), m_pSurface->GetView(4));
    EXPECT_EQ(m_pSurface->FindViewAtPoint(CDPoint(50, 50), m_pOtherSheet), m_pSurface->GetView(1));
    EXPECT_EQ(m_pSurface->FindViewAtPoint(CDPoint(150, 50), m_pSheet), nullptr);
    EXPECT_EQ(Enclosures().GetViewsOnSheet(m_pOtherSheet),
              std::vector<CESurfView*>{m_pSurface->GetView(1)});
}

TEST_F(SurfaceViews, RemovingAViewDeletesItsDrawingOrRegistersItWithItsSheet)
{
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 0));
    ASSERT_TRUE(m_pSurface->AddView(nullptr, View(m_pOtherSheet), 1));
    CESurfView* pActive = m_pSurface->GetView(0);
    CESurfView* pOther = m_pSurface->GetView(1);
    AddPartition(*pActive);
    const std::uint32_t nView = pActive->GetReference();
    const std::uint32_t nPartition = pActive->GetZonePartition()->GetReference();
    const std::uint32_t nAxis = pActive->GetZonePartition()->GetAxis()->GetReference();
    const std::uint32_t nOtherID = pOther->GetID();
    Draxon::IDrawingObject* pForeign = AddForeignSegment();

    EXPECT_FALSE(m_pSurface->RemoveView(m_pDoc, 3, true));
    EXPECT_FALSE(m_pSurface->RemoveView(m_pDoc, 7, true));
    EXPECT_TRUE(m_pSurface->RemoveView(m_pDoc, 0, true));
    EXPECT_EQ(m_pSurface->GetView(0), nullptr);
    for (const std::uint32_t nReference : {nView, nPartition, nAxis})
        EXPECT_EQ(m_pDoc->Object(nReference), nullptr) << nReference;
    EXPECT_EQ(m_pDoc->Object(pForeign->Reference()), pForeign);

    const std::size_t nRegistered = m_pOtherSheet->GetRegistered().size();
    EXPECT_TRUE(m_pSurface->RemoveView(m_pDoc, 1, false));
    EXPECT_EQ(m_pOtherSheet->GetRegistered().size(), nRegistered) << "no drawing asked to go";
    ASSERT_TRUE(m_pSurface->AddView(nullptr, View(m_pOtherSheet), 1));
    const CESurfView probe(m_pSurface->GetView(1)->GetID(), m_pOtherSheet, nullptr, 2);
    EXPECT_FALSE(Registered(m_pOtherSheet, probe));
    EXPECT_TRUE(m_pSurface->RemoveView(m_pDoc, 1, true));
    EXPECT_TRUE(Registered(m_pOtherSheet, probe)) << "the sheet not open deletes it later";
    EXPECT_TRUE(m_pSurface->GetViews().empty());
    EXPECT_EQ(Enclosures().GetViewByID(nOtherID), nullptr);
}

TEST_F(SurfaceViews, PartitionsAndAxesAreFoundAndDeletedWithTheirDrawings)
{
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 0));
    CESurfView* pView = m_pSurface->GetView(0);
    AddPartition(*pView);
    CZonePartition* pPartition = pView->GetZonePartition();
    CZPAxis* pAxis = pPartition->GetAxis();
    EXPECT_EQ(Enclosures().GetPartitionByID(pPartition->GetID()), pPartition);
    EXPECT_EQ(Enclosures().GetAxisByID(pAxis->GetID()), pAxis);
    EXPECT_EQ(m_project.GetMacroObject(std::int32_t(pPartition->GetID()), 20), pPartition);
    EXPECT_EQ(m_project.GetMacroObject(std::int32_t(pAxis->GetID()), 41), pAxis);
    EXPECT_EQ(Enclosures().GetAxisByID(0xABCDEF), nullptr);
    EXPECT_EQ(Enclosures().GetPartitionByID(0xABCDEF), nullptr);
    const std::uint32_t nPartition = pPartition->GetReference();
    const std::uint32_t nAxis = pAxis->GetReference();

    // The axes' drawing goes even when the partition's own stays.
    Enclosures().DeletePartition(m_pDoc, pPartition->GetID(), false);
    EXPECT_EQ(pView->GetZonePartition(), nullptr);
    EXPECT_EQ(m_pDoc->Object(nAxis), nullptr);
    EXPECT_TRUE(m_pDoc->Object(nPartition));
    Enclosures().DeletePartition(m_pDoc, 0xABCDEF, true);

    AddPartition(*pView);
    pAxis = pView->GetZonePartition()->GetAxis();
    const std::uint32_t nSecondAxis = pAxis->GetReference();
    Enclosures().DeleteAxis(m_pDoc, pAxis->GetID(), false);
    EXPECT_EQ(pView->GetZonePartition()->GetAxis(), nullptr);
    EXPECT_TRUE(m_pDoc->Object(nSecondAxis)) << "the drawing was asked to stay";
}

TEST_F(SurfaceViews, ASheetTakesItsViewsAlongAndLeavesTheDrawings)
{
    ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 0));
    ASSERT_TRUE(m_pSurface->AddView(nullptr, View(m_pOtherSheet), 3));
    const std::uint32_t nDrawing = m_pSurface->GetView(0)->GetReference();
    Enclosures().RemoveViewsOfSheet(m_pSheet);
    EXPECT_EQ(m_pSurface->GetView(0), nullptr);
    EXPECT_TRUE(m_pDoc->Object(nDrawing));
    EXPECT_EQ(m_pSurface->GetViews().size(), 1u);

    m_project.RemoveSheetObjects(m_pOtherSheet);
    EXPECT_EQ(m_pSurface->GetView(3), nullptr);
    EXPECT_TRUE(m_pSurface->GetViews().empty());
}

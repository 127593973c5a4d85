// A strip without a type of its own shows on placement sheets the images of its clamps' types
// side by side, built again when its clamps change.

#include "main/symbols/tests/ugoe7fixture.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayoutview.h"
#include "platform/win/ui/dialogservice.h"

namespace {

class StripLayoutView : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        VXWin::CDialogService::Clear();
        // The clamp type: its main view a 6 x 40 clamp with its number below, no other view.
        CAppE7Description views;
        views.SetGUID(QUuid::createUuid());
        views.AddView(View(1, 6, 40, {QStringLiteral("Номер")}), 1);
        m_project.GetAE7DContainer().Add(views);
        CAppDescription type;
        type.SetGUID(QUuid::createUuid());
        type.AddImage(4).m_symbol = views.GetGUID();
        m_project.GetADContainer().AddWithReferences(type);
        m_pClampType = m_project.GetADContainer().Find(type.GetGUID());
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        UGOE7Fixture::TearDown();
    }

    CClamp* AddTypedClamp(std::int32_t nNumber, std::int32_t nTier = 1)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        CClamp* pClamp =
            clamps.Append(CClamp(&clamps, m_project.GetNewID(CClampContainer::kIDKind)));
        pClamp->SetNumber(nNumber);
        pClamp->SetName(QString::number(nNumber));
        pClamp->SetKind(1);
        pClamp->SetTier(nTier);
        pClamp->SetTerminal(m_pStrip);
        pClamp->SetDescription(m_pClampType);
        return pClamp;
    }

    CAppDescription* m_pClampType = nullptr;
};

TEST_F(StripLayoutView, ClampImagesComposeTheStripsViews)
{
    for (const int n : {3, 1, 2})
        AddTypedClamp(n);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.bSuccess);
    ASSERT_TRUE(built.pDescription);
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty()) << "every clamp has a main view";
    const CObjectParserE7* pMain = built.pDescription->GetView(1);
    ASSERT_TRUE(pMain);
    EXPECT_EQ(pMain->GetGraphicsBox(), QRectF(0, -20, 18, 40));
    ASSERT_EQ(pMain->TextFields().size(), 3u);
    // The number fields in the row's order, each under its own clamp.
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pMain->TextFields()[i].nNumber, i + 1);
        EXPECT_DOUBLE_EQ(pMain->TextFields()[i].placements[0].position.x, 6.0 * i);
    }
    for (std::uint32_t nView = 2; nView <= 6; ++nView)
        EXPECT_FALSE(built.pDescription->GetView(nView)) << "no clamp has view " << nView;
    EXPECT_TRUE(HasLayoutImage(*m_pStrip));
    // The description made for the view does not take the clamps' types away.
    EXPECT_EQ(m_pStrip->GetTypedClamps().size(), 3u);
}

TEST_F(StripLayoutView, RebuildFollowsAnAddedClampAndSkipsUpperTiers)
{
    AddTypedClamp(1);
    AddTypedClamp(2);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.pDescription);
    CUGOE7* pImage = Images().CreateImage(nullptr, m_pStrip, m_pSheet, built.pDescription,
                                          CDPoint(50, 50), 1, 0, 0);
    ASSERT_TRUE(pImage);
    const std::uint32_t nRef = pImage->Draw(m_pDoc, true);
    ASSERT_NE(nRef, 0u);
    const std::size_t nOutlines = CountOfType(m_pDoc->Object(nRef), Draxon::EObjType::Polyline);

    AddTypedClamp(3);
    RebuildLayoutViews(*m_pStrip);
    EXPECT_EQ(pImage->GetView()->GetGraphicsBox().width(), 18.0);
    EXPECT_EQ(CountOfType(m_pDoc->Object(pImage->GetReference()), Draxon::EObjType::Polyline),
              nOutlines + 1)
        << "the image on the active sheet is drawn again at once";
    EXPECT_TRUE(Images().GetPendingRedraws().empty());

    // On a strip of two tiers a clamp of the second tier shares the block of its first.
    m_pStrip->SetTierCount(2);
    AddTypedClamp(4, 2);
    RebuildLayoutViews(*m_pStrip);
    EXPECT_EQ(pImage->GetView()->GetGraphicsBox().width(), 18.0);
}

} // namespace

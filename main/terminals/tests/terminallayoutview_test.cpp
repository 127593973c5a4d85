// A strip's views on placement sheets: taken from its type, or composed for the strip with a
// warning about clamps without an image that the user may cancel.

#include "main/items/ae7dcontainer.h"
#include "main/items/ugoe7container.h"
#include "main/terminals/terminallayoutview.h"
#include "main/terminals/tests/clampfixture.h"
#include "platform/win/ui/dialogservice.h"

namespace {

class TerminalLayoutView : public ClampFixture
{
protected:
    void SetUp() override
    {
        ClampFixture::SetUp();
        VXWin::CDialogService::Clear();
        m_pStrip = AddStrip(1);
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        ClampFixture::TearDown();
    }
    static void Answer(const char* pszButton)
    {
        VXWin::CDialogService::QueueAnswer(
            {QStringLiteral("Внимание!"), {}, {QString::fromLatin1(pszButton)}});
    }

    CTerminal* m_pStrip = nullptr;
};

TEST_F(TerminalLayoutView, CancelledWarningLeavesTheStripWithoutViews)
{
    for (int n = 1; n <= 3; ++n)
        AddClamp(m_pStrip, n);
    Answer("cancel");
    const std::size_t nDescriptions = m_project.GetADContainer().GetCount();
    const CTerminalLayoutView view = BuildLayoutView(*m_pStrip, 0);
    EXPECT_FALSE(view.bSuccess);
    EXPECT_TRUE(view.key.isNull());
    EXPECT_EQ(view.pDescription, nullptr);
    EXPECT_EQ(m_pStrip->GetDescription(), nullptr);
    EXPECT_EQ(m_project.GetADContainer().GetCount(), nDescriptions);
    const auto shown = VXWin::CDialogService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].bAnswered);
    EXPECT_FALSE(shown[0].bAccepted);

    // "Продолжить" cannot be pressed while no clamp has a type.
    Answer("ok");
    EXPECT_FALSE(BuildLayoutView(*m_pStrip, 0).bSuccess);
    EXPECT_FALSE(VXWin::CDialogService::Shown().back().sError.isEmpty());
}

TEST_F(TerminalLayoutView, ContinuedWarningComposesANewDescription)
{
    // A clamp type whose view description has the side view only, and one with the main view.
    CAppDescription* pTypes[2] = {};
    for (int i = 0; i < 2; ++i) {
        CAppE7Description views;
        views.SetGUID(QUuid::createUuid());
        views.AddView(CObjectParserE7(i == 0 ? 2 : 1), i == 0 ? 2 : 1);
        m_project.GetAE7DContainer().Add(views);
        CAppDescription type;
        type.SetGUID(QUuid::createUuid());
        type.AddImage(4).m_symbol = views.GetGUID();
        m_project.GetADContainer().AddWithReferences(type);
        pTypes[i] = m_project.GetADContainer().Find(type.GetGUID());
        AddClamp(m_pStrip, i + 1)->SetDescription(pTypes[i]);
    }
    Answer("ok");
    const CTerminalLayoutView view = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(view.bSuccess);
    ASSERT_TRUE(view.pDescription);
    EXPECT_EQ(view.key, view.pDescription->GetGUID());
    EXPECT_EQ(m_project.GetAE7DContainer().Find(view.key), view.pDescription);
    EXPECT_TRUE(m_pStrip->IsViewOfClamps());
    ASSERT_TRUE(m_pStrip->GetDescription());
    EXPECT_EQ(m_pStrip->GetDescription()->m_nKind, -1);
    ASSERT_EQ(m_pStrip->GetDescription()->GetLayoutImages().size(), 1u);
    EXPECT_EQ(m_pStrip->GetDescription()->GetLayoutImages().back().m_symbol, view.key);
    const auto shown = VXWin::CDialogService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].bAccepted) << shown[0].sError.toStdString();
}

TEST_F(TerminalLayoutView, OnlyFirstTierClampsAreListedOnMultiTierStrips)
{
    m_pStrip->SetTierCount(3);
    CClamp* pFirst = AddClamp(m_pStrip, 1);
    pFirst->SetTier(1);
    CClamp* pSecond = AddClamp(m_pStrip, 2);
    pSecond->SetTier(2);
    Answer("cancel");
    EXPECT_TRUE(WarnClampsWithoutView(*m_pStrip, 3));
    ASSERT_EQ(VXWin::CDialogService::Shown().size(), 1u);
    // Without a first-tier clamp there is nothing to list and no dialog.
    pFirst->SetTier(2);
    EXPECT_FALSE(WarnClampsWithoutView(*m_pStrip, 3));
    EXPECT_EQ(VXWin::CDialogService::Shown().size(), 1u);
}

TEST_F(TerminalLayoutView, TypedStripsTakeTheirTypesViews)
{
    CAppE7Description views;
    const QUuid viewKey = QUuid::createUuid();
    views.SetGUID(viewKey);
    views.AddView(CObjectParserE7(1), 1);
    m_project.GetAE7DContainer().Add(views);
    CAppDescription type;
    type.SetGUID(QUuid::createUuid());
    type.AddImage(4).m_symbol = viewKey;
    m_project.GetADContainer().AddWithReferences(type);
    m_pStrip->SetDescription(m_project.GetADContainer().Find(type.GetGUID()));

    const CTerminalLayoutView view = BuildLayoutView(*m_pStrip, 0);
    EXPECT_TRUE(view.bSuccess);
    EXPECT_EQ(view.key, viewKey);
    EXPECT_EQ(view.pDescription, m_project.GetAE7DContainer().Find(viewKey));
    EXPECT_TRUE(HasLayoutImage(*m_pStrip));
    EXPECT_TRUE(HasMainViewImage(*m_pStrip));
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty());

    // The composed flag makes a description of the strip's own even with a type.
    m_pStrip->SetViewOfClamps(true);
    AddClamp(m_pStrip, 1);
    Answer("cancel");
    EXPECT_FALSE(BuildLayoutView(*m_pStrip, 0).bSuccess) << "its untyped clamp is listed";
    EXPECT_FALSE(DeleteLayoutSymbols(*m_pStrip));
}

} // namespace

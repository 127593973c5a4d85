#include "main/terminals/tests/ugoclampfixture.h"

#include "main/entry/streams/streamvalues.h"
#include "platform/core/vxerror.h"

namespace {

class UGOClampViewTest : public UGOClampFixture
{
protected:
    void SetVisibility(std::int32_t nValue)
    {
        CGDSettings* pSettings = m_pSheet->GetDocument()->GetSettings();
        pSettings->SetIntValue(pSettings->FindIntSlot(kVisibility), nValue);
    }
    // "Клеммники" / "Видимость значений".
    static constexpr std::int32_t kVisibility = 25;
};

} // namespace

TEST_F(UGOClampViewTest, OnlyTheFirstItemAndClampAreShownByDefault)
{
    CPU* pNode = AddNode();
    CTerminal* pXT1 = AddStrip(1);
    CTerminal* pXT2 = AddStrip(2);
    AddClamp(pXT1, 1, pNode);
    AddClamp(pXT1, 2, pNode);
    AddClamp(pXT2, 8, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(10, 10), pNode);
    ASSERT_TRUE(pSymbol);
    const CUGOClampView& view = pSymbol->GetView();
    ASSERT_EQ(view.GetItemCount(), 2u);
    const CUGOClampViewItem& first = *view.GetItems()[0];
    const CUGOClampViewItem& second = *view.GetItems()[1];
    EXPECT_EQ(first.m_strMark, pXT1->GetClampMark(false));
    EXPECT_TRUE(first.m_bShowMark && first.m_bShowClamps);
    EXPECT_EQ(first.m_strClamps, "(2,1)");
    ASSERT_EQ(first.m_lstEntries.size(), 2u);
    EXPECT_TRUE(first.m_lstEntries[0].m_bShowName);
    EXPECT_FALSE(first.m_lstEntries[1].m_bShowName) << "only the first clamp keeps its flags";
    EXPECT_FALSE(second.m_bShowMark || second.m_bShowClamps);
    EXPECT_EQ(pSymbol->GetLabel().GetText(), pXT1->GetClampMark(false) + ":(2,1)");
    EXPECT_TRUE(view.ContainsClamp(second.m_lstClampIDs.front()));
}

TEST_F(UGOClampViewTest, VisibilityTwoHidesTheLabel)
{
    SetVisibility(2);
    CPU* pNode = AddNode();
    AddClamp(AddStrip(1), 1, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(10, 10), pNode);
    ASSERT_TRUE(pSymbol);
    EXPECT_FALSE(pSymbol->GetLabel().IsVisible());
    EXPECT_TRUE(Inside(Macro(*pSymbol), Draxon::EObjType::Text).empty());
}

TEST_F(UGOClampViewTest, RebuildTellsChangesAndKeepsTheUsersChoice)
{
    SetVisibility(1);
    CPU* pNode = AddNode();
    CTerminal* pStrip = AddStrip(1);
    // Clamps are named by their names, not their positions.
    pStrip->SetMarkByPosition(false);
    CClamp* pClamp = AddClamp(pStrip, 1, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(10, 10), pNode);
    ASSERT_TRUE(pSymbol);
    CUGOClampView& view = pSymbol->GetView();
    EXPECT_FALSE(view.Rebuild()) << "nothing changed";
    pClamp->SetName(QStringLiteral("1а"));
    EXPECT_TRUE(view.Rebuild());
    EXPECT_EQ(view.GetItems().front()->m_strClamps, "1а");

    // The user hides the designation; a clamp that joins the strip later leaves it hidden.
    for (auto& e : view.GetItems().front()->m_lstEntries)
        e.m_bShowMark = 0;
    view.GetItems().front()->m_bShowMark = 0;
    AddClamp(pStrip, 2, pNode);
    EXPECT_TRUE(view.Rebuild());
    const CUGOClampViewItem& item = *view.GetItems().front();
    EXPECT_EQ(item.m_strClamps, "(2,1а)");
    EXPECT_FALSE(item.m_bShowMark);
    EXPECT_TRUE(item.m_bShowClamps);
}

TEST_F(UGOClampViewTest, ItemRecordsOfOlderVersions)
{
    CUGOClampView view(&m_project, nullptr);
    CUGOClampViewItem item(&view);
    item.m_lstClampIDs = {4, 5};
    item.m_bShowMark = 1;
    item.m_strMark = QStringLiteral("XT1");
    item.m_strClamps = QStringLiteral("(5,4)");
    item.m_lstEntries = {{4, 1, QStringLiteral("XT1"), 0, QStringLiteral("4")}};
    omemstream out;
    item.Save(out);
    const QByteArray bytes = out.bytes();
    const auto load = [&bytes, &view](std::uint32_t v, std::size_t nCut) {
        CUGOClampViewItem loaded(&view);
        imemstream in(bytes.constData(), std::size_t(bytes.size()) - nCut);
        loaded.Load(in, v);
        EXPECT_EQ(in.remaining(), 0u) << v;
        return loaded;
    };
    // Version 249 ends after the two texts: the entries' count and entry are not there.
    const std::size_t nEntryBytes = 4 + 1 + 4 + 1 + 2 + 4;
    const CUGOClampViewItem v249 = load(249, nEntryBytes);
    EXPECT_EQ(v249.m_lstClampIDs, item.m_lstClampIDs);
    EXPECT_EQ(v249.m_strClamps, item.m_strClamps);
    EXPECT_TRUE(v249.m_lstEntries.empty());
    const CUGOClampViewItem v298 = load(298, 4);
    ASSERT_EQ(v298.m_lstEntries.size(), 1u);
    EXPECT_EQ(v298.m_lstEntries[0].m_nClampID, 0u);
    EXPECT_EQ(v298.m_lstEntries[0].m_strName, "4");
    const CUGOClampViewItem v299 = load(299, 0);
    EXPECT_EQ(v299.m_lstEntries, item.m_lstEntries);

    // A count beyond the bytes is damage, not an allocation.
    QByteArray damaged = bytes;
    damaged[0] = char(0xFF);
    damaged[3] = char(0x7F);
    imemstream in(damaged.constData(), std::size_t(damaged.size()));
    CUGOClampViewItem loaded(&view);
    EXPECT_THROW(loaded.Load(in, 313), CVXError);
}

TEST_F(UGOClampViewTest, ASymbolShowingAMovedClampAloneShowsItsTarget)
{
    CPU* pNode = AddNode();
    CClamp* pClamp = AddClamp(AddStrip(1), 1, pNode);
    CClamp* pTarget = AddClamp(AddStrip(2), 1);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(10, 10), pNode);
    ASSERT_TRUE(pSymbol);
    ASSERT_EQ(pSymbol->GetView().GetItemCount(), 1u);
    const std::uint32_t nOld = pClamp->GetID();

    ASSERT_EQ(Clamps().MoveClamp(pClamp, pTarget, false), pTarget);
    const CUGOClampViewItem& item = *pSymbol->GetView().GetItems().front();
    EXPECT_TRUE(item.HoldsClamp(pTarget->GetID()));
    EXPECT_FALSE(item.HoldsClamp(nOld));
}

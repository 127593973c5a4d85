#include "main/entry/host/libraryattributes.h"
#include "main/settings/ui/clampsetupdlg.h"
#include "main/terminals/tests/ugoclampfixture.h"
#include "platform/win/ui/dialogservice.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

const QString kClampCaption = QStringLiteral("Свойства клеммы");

class UGOClampParametersTest : public UGOClampFixture
{
protected:
    void SetUp() override
    {
        UGOClampFixture::SetUp();
        VXWin::CDialogService::Clear();
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        UGOClampFixture::TearDown();
    }

    // A symbol over clamps 10 and 2 of XT1 (made in that order) and clamp 5 of XT2.
    CUGOClamp* SymbolOverTwoStrips(bool bMarkByWire = false)
    {
        // "Видимость значений": every item shown, not only the first.
        CGDSettings* pSettings = m_pSheet->GetDocument()->GetSettings();
        pSettings->SetIntValue(pSettings->FindIntSlot(25), 1);
        CPU* pNode = AddNode();
        m_pXT1 = AddStrip(1);
        m_pXT1->SetMarkByWire(bMarkByWire);
        CTerminal* pXT2 = AddStrip(2);
        for (int n : {10, 2})
            AddClamp(m_pXT1, n, pNode);
        AddClamp(pXT2, 5, pNode);
        return AddSymbol(CDPoint(30, 30), pNode);
    }
    static std::vector<std::pair<QString, QString>> Texts(const CClampSetupDlg& dialog)
    {
        std::vector<std::pair<QString, QString>> texts;
        for (const CClampSetupDlg::SRow& row : dialog.GetRows())
            texts.emplace_back(row.sDesignation, row.sMark);
        return texts;
    }
    static const CUGOClampViewItem::CEntry* Entry(const CUGOClamp& symbol, const QString& sName)
    {
        for (const auto& pItem : symbol.GetView().GetItems())
            for (const CUGOClampViewItem::CEntry& e : pItem->m_lstEntries)
                if (e.m_strName == sName)
                    return &e;
        return nullptr;
    }
    static QStringList Messages()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }

    CTerminal* m_pXT1 = nullptr;
};

TEST_F(UGOClampParametersTest, TheGridListsEveryClampInNaturalOrderWithItsFlags)
{
    CUGOClamp* pSymbol = SymbolOverTwoStrips();
    ASSERT_TRUE(pSymbol);
    const QString sXT1 = m_pXT1->GetClampMark(false);
    const QString sXT2 = m_project.GetTerminalContainer().GetTerminalByID(2)->GetClampMark(false);
    std::unique_ptr<CUGOClamp> pCopy = pSymbol->Clone();
    CClampSetupDlg dialog;
    dialog.SetUGOClamp(pCopy.get());
    ASSERT_TRUE(dialog.OnInitDialog());

    EXPECT_EQ(dialog.windowTitle(), kClampCaption);
    EXPECT_EQ(Texts(dialog),
              (std::vector<std::pair<QString, QString>>{{sXT1, "2"}, {sXT1, "10"}, {sXT2, "5"}}));
    for (const CClampSetupDlg::SRow& row : dialog.GetRows())
        EXPECT_TRUE(row.bDesignation && row.bMark) << row.sMark.toStdString();
    // Only the item of one clamp whose number is its text may be edited.
    auto* pGrid = dialog.findChild<QTableWidget*>("grid");
    ASSERT_TRUE(pGrid);
    EXPECT_FALSE(pGrid->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(pGrid->item(2, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(dialog.findChild<QAbstractButton*>("kindFeedThrough")->isChecked());
    EXPECT_EQ(dialog.GetHelpTopic(), CClampSetupDlg::kClampHelp);
    EXPECT_FALSE(dialog.IsModified());
}

TEST_F(UGOClampParametersTest, AConnectorSymbolHidesTheKindsAndKeepsItsOwn)
{
    CPU* pNode = AddNode();
    AddClamp(AddStrip(1), 1, pNode);
    CUGOClamp* pSymbol = AddSymbol(CDPoint(30, 30), pNode, CUGOClamp::kContactClass, 4);
    ASSERT_TRUE(pSymbol);
    std::unique_ptr<CUGOClamp> pCopy = pSymbol->Clone();
    CClampSetupDlg dialog;
    dialog.SetUGOClamp(pCopy.get());
    ASSERT_TRUE(dialog.OnInitDialog());

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Свойства разъёма"));
    EXPECT_TRUE(dialog.findChild<QGroupBox*>("kindGroup")->isHidden());
    EXPECT_TRUE(dialog.findChild<QAbstractButton*>("kindControl")->isChecked());
    EXPECT_EQ(dialog.GetHelpTopic(), CClampSetupDlg::kConnectorHelp);
    dialog.OnKind(2);
    EXPECT_EQ(dialog.GetKind(), 5) << "a connector keeps kinds 3 to 5";
}

TEST_F(UGOClampParametersTest, OkWritesTheChecksAndTheKindIntoTheCopy)
{
    CUGOClamp* pSymbol = SymbolOverTwoStrips();
    ASSERT_TRUE(pSymbol);
    std::unique_ptr<CUGOClamp> pCopy = pSymbol->Clone();
    CClampSetupDlg dialog;
    dialog.SetUGOClamp(pCopy.get());
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.OnReverse();
    auto* pGrid = dialog.findChild<QTableWidget*>("grid");
    pGrid->item(2, 1)->setCheckState(Qt::Checked); // clamp 5 shown again
    dialog.OnKind(1);
    dialog.OnOK();

    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(pCopy->GetTypeCode(), 1);
    EXPECT_EQ(pSymbol->GetTypeCode(), 0) << "the symbol itself waits for its caller";
    for (const auto& pItem : pCopy->GetView().GetItems()) {
        const bool bXT2 = pItem->HoldsClamp(Entry(*pCopy, "5")->m_nClampID);
        EXPECT_FALSE(pItem->m_bShowMark);
        EXPECT_EQ(pItem->m_bShowClamps != 0, bXT2) << "an item shows what any of its clamps shows";
    }
    EXPECT_EQ(Entry(*pCopy, "10")->m_bShowName, 0);
    EXPECT_EQ(Entry(*pCopy, "5")->m_bShowName, 1);

    dialog.OnCheckAll();
    for (int i = 0; i < pGrid->rowCount(); ++i)
        EXPECT_EQ(pGrid->item(i, 0)->checkState(), Qt::Checked);
}

// Under a strip whose numbers follow the line marking the record takes its own line, even when
// the grid's order differs from the records' order.
TEST_F(UGOClampParametersTest, AStripMarkedByWireKeepsEachRecordOnItsOwnLine)
{
    CUGOClamp* pSymbol = SymbolOverTwoStrips(true);
    ASSERT_TRUE(pSymbol);
    std::unique_ptr<CUGOClamp> pCopy = pSymbol->Clone();
    const auto& entries = pCopy->GetView().GetItems().front()->m_lstEntries;
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_EQ(entries.front().m_strName, "10") << "records in the order the clamps were made";
    CClampSetupDlg dialog;
    dialog.SetUGOClamp(pCopy.get());
    ASSERT_TRUE(dialog.OnInitDialog());
    auto* pGrid = dialog.findChild<QTableWidget*>("grid");
    ASSERT_EQ(pGrid->item(1, 1)->text(), "10");
    pGrid->item(1, 1)->setCheckState(Qt::Unchecked);
    dialog.OnOK();

    ASSERT_TRUE(Entry(*pCopy, "10"));
    ASSERT_TRUE(Entry(*pCopy, "2"));
    EXPECT_EQ(Entry(*pCopy, "10")->m_bShowName, 0);
    EXPECT_EQ(Entry(*pCopy, "2")->m_bShowName, 1);
    EXPECT_TRUE(dialog.IsModified());
}

TEST_F(UGOClampParametersTest, TheCommandEditsTheOneSelectedSymbol)
{
    CUGOClamp* pSymbol = SymbolOverTwoStrips();
    CUGOClamp* pOther = AddSymbol(CDPoint(90, 30), AddNode());
    ASSERT_TRUE(pSymbol && pOther);
    const QString sLabel = LabelOf(Macro(*pSymbol));
    ASSERT_FALSE(sLabel.isEmpty());

    m_pDoc->ClearSelection();
    Symbols().EditParameters(m_pDoc);
    m_pDoc->Select(Macro(*pSymbol), true);
    m_pDoc->Select(Macro(*pOther), true);
    Symbols().EditParameters(m_pDoc);
    EXPECT_EQ(Messages(),
              (QStringList{"Для установки параметров клеммы следует выделить клемму.",
                           "Для установки параметров клеммы следует выделить один объект."}));
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty());

    m_pDoc->ClearSelection();
    m_pDoc->Select(Macro(*pSymbol), true);
    VXWin::CDialogService::QueueAnswer({kClampCaption, {{"kindPower", "1"}}, {"Реверс", "cancel"}});
    Symbols().EditParameters(m_pDoc);
    EXPECT_EQ(pSymbol->GetTypeCode(), 0) << "cancelled: nothing applied";
    EXPECT_EQ(LabelOf(Macro(*pSymbol)), sLabel);

    VXWin::CDialogService::QueueAnswer({kClampCaption, {{"kindPower", "1"}}, {"Реверс", "ok"}});
    Symbols().EditParameters(m_pDoc);
    ASSERT_EQ(VXWin::CDialogService::Shown().size(), 2u);
    EXPECT_TRUE(VXWin::CDialogService::Shown().back().sError.isEmpty());
    EXPECT_EQ(pSymbol->GetTypeCode(), 2);
    EXPECT_EQ(Entry(*pSymbol, "5")->m_bShowName, 0);
    EXPECT_NE(LabelOf(Macro(*pSymbol)), sLabel) << "the host drawing is rebuilt";
}

} // namespace

// The choice from a list: its texts, the row OK takes, and "Авто".

#include "main/smalldlg/selectdatafromlistdlg.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/dialogservice.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class SelectFromListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VXWin::SetBatchMode(true);
        VXWin::CDialogService::Clear();
        m_dialog.m_sCaption = QStringLiteral("Выбор");
        m_dialog.m_sHeader = QStringLiteral("Клеммники");
        m_dialog.m_sPrompt = QStringLiteral("Выберите");
        m_dialog.m_items = {QStringLiteral("=A1-XT1"), QStringLiteral("=A1-XT2")};
    }
    void TearDown() override { VXWin::CDialogService::Clear(); }

    CSelectDataFromListDlg m_dialog;
};

TEST_F(SelectFromListTest, ShowsItsTextsWithTheFirstRowSelected)
{
    m_dialog.OnInitDialog();
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Выбор"));
    auto* pList = m_dialog.findChild<QTreeWidget*>(QStringLiteral("list"));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->headerItem()->text(0), QStringLiteral("Клеммники"));
    ASSERT_EQ(pList->topLevelItemCount(), 2);
    EXPECT_EQ(pList->topLevelItem(1)->text(0), QStringLiteral("=A1-XT2"));
    EXPECT_EQ(pList->currentItem(), pList->topLevelItem(0));
    EXPECT_EQ(m_dialog.findChild<QLabel*>(QStringLiteral("prompt"))->text(),
              QStringLiteral("Выберите"));
}

TEST_F(SelectFromListTest, OkTakesTheSelectedRowAndAutoNone)
{
    m_dialog.OnInitDialog();
    auto* pList = m_dialog.findChild<QTreeWidget*>(QStringLiteral("list"));
    pList->setCurrentItem(pList->topLevelItem(1));
    VXWin::CDialogService::QueueAnswer({QStringLiteral("Выбор"), {}, {QStringLiteral("ok")}});
    EXPECT_EQ(m_dialog.DoModal(), 1);
    EXPECT_EQ(m_dialog.m_nSelected, 1);

    CSelectDataFromListDlg other;
    other.m_sCaption = QStringLiteral("Выбор");
    other.m_items = m_dialog.m_items;
    VXWin::CDialogService::QueueAnswer({QStringLiteral("Выбор"), {}, {QStringLiteral("Авто")}});
    EXPECT_EQ(other.DoModal(), 2);
    EXPECT_EQ(other.m_nSelected, -1);
}

} // namespace

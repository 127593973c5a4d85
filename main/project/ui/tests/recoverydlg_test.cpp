#include "main/project/ui/recoverydlg.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(RecoveryDlg, ListsTheProjectsAndReturnsTheChoice)
{
    const CRecoveryDlgRules rules(
        {CRecoveryInfo("Первый", "/p/Первый.vxp", "/t/Первый", "/p/Первый.tmp"),
         CRecoveryInfo("Новый", "", "/t/Новый", "/t/Новый.tmp")});
    CRecoveryDlg dialog(rules);
    EXPECT_EQ(dialog.windowTitle(), "Voltrix");
    auto* pList = dialog.findChild<QTableWidget*>("list");
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->rowCount(), 2);
    EXPECT_EQ(pList->item(0, 0)->text(), "Первый");
    EXPECT_EQ(pList->item(0, 1)->text(), "/p/Первый.vxp");
    EXPECT_EQ(pList->item(1, 1)->text(), "");
    auto* pRecover = dialog.findChild<QPushButton*>("recover");
    ASSERT_NE(pRecover, nullptr);
    EXPECT_TRUE(pRecover->isEnabled());
    pRecover->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    CRecoveryDlg cancelled(rules);
    cancelled.findChild<QPushButton*>("cancel")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST(RecoveryDlg, NothingToRecoverDisablesTheButton)
{
    CRecoveryDlg dialog(CRecoveryDlgRules({}));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("recover")->isEnabled());
}

// The strip property sheet offscreen and through the dialog service: its title, its designation
// and the results of OK and Cancel.

#include "main/termdialogs/terminalpropertydlg.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/dialogservice.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class TerminalPropertyDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VXWin::SetBatchMode(true);
        VXWin::CDialogService::Clear();
    }
    void TearDown() override { VXWin::CDialogService::Clear(); }
};

TEST_F(TerminalPropertyDlgTest, OkTakesTheEditedDesignationAndCancelKeepsIt)
{
    struct SCase
    {
        const char* pszButton;
        int nResult;
        QString sExpected;
    };
    for (const SCase& c : {SCase{"ok", 1, QStringLiteral("XT7")},
                           SCase{"cancel", 2, QStringLiteral("XT1")}}) {
        CTerminalPropertyDlg dialog(nullptr, QStringLiteral("Свойства клеммника XT1"));
        dialog.Values().sDesignation = QStringLiteral("XT1");
        VXWin::CDialogService::QueueAnswer({QStringLiteral("Свойства клеммника XT1"),
                                            {{QStringLiteral("designation"), QStringLiteral(" XT7 ")}},
                                            {QString::fromLatin1(c.pszButton)}});
        EXPECT_EQ(dialog.DoModal(), c.nResult) << c.pszButton;
        EXPECT_EQ(dialog.Values().sDesignation, c.sExpected) << c.pszButton;
        ASSERT_EQ(VXWin::CDialogService::Shown().size(), 1u);
        EXPECT_EQ(VXWin::CDialogService::Shown().front().sObjectName,
                  QStringLiteral("CTerminalPropertyDlg"));
        VXWin::CDialogService::Clear();
    }
}

TEST_F(TerminalPropertyDlgTest, OpensWithTheDesignationItIsGiven)
{
    CTerminalPropertyDlg dialog(nullptr, QStringLiteral("Свойства клеммника =A1-XT3"));
    dialog.Values().sDesignation = QStringLiteral("XT3");
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Свойства клеммника =A1-XT3"));
    auto* pDesignation = dialog.findChild<QLineEdit*>(QStringLiteral("designation"));
    ASSERT_NE(pDesignation, nullptr);
    EXPECT_EQ(pDesignation->text(), QStringLiteral("XT3"));
}

} // namespace

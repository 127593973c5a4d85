#include "main/settings/messagedialogrequest.h"
#include "platform/win/batchmode.h"

#include <gtest/gtest.h>

using namespace VXWin;

namespace {

class MessageDialogBatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(IsBatchMode());
        CMessageBoxService::Clear();
    }
    void TearDown() override { CMessageBoxService::Clear(); }
};

const QString kTopic = QStringLiteral("/opt/vx/VX.chm::/Projects/ConnectionTable.htm");

} // namespace

TEST_F(MessageDialogBatch, EachButtonSetIsAskedAndAnsweredThroughTheService)
{
    const struct
    {
        int nButtons;
        EMsgResult eScript;
        EMsgButtons eAsked;
        bool bHelp;
        int nResult;
    } cases[] = {
        {kMsgDlgOk, EMsgResult::Ok, EMsgButtons::Ok, false, 0},
        {kMsgDlgOkHelp, EMsgResult::Ok, EMsgButtons::Ok, true, 0},
        {kMsgDlgOkCancel, EMsgResult::Cancel, EMsgButtons::OkCancel, false, 1},
        {kMsgDlgOkCancelHelp, EMsgResult::Ok, EMsgButtons::OkCancel, true, 0},
        {kMsgDlgYesNo, EMsgResult::Yes, EMsgButtons::YesNo, false, 0},
        {kMsgDlgYesNo, EMsgResult::No, EMsgButtons::YesNo, false, 1},
        {7, EMsgResult::Ok, EMsgButtons::Ok, false, 0}, // unknown set: "OK" alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nButtons);
        CMessageBoxService::Clear();
        CMessageBoxService::QueueAnswer(c.eScript);
        EXPECT_EQ(
            ShowMessageDialog("Текст", "Заголовок", kTopic, c.nButtons, kMsgDlgWarning, 0, false),
            c.nResult);
        const auto shown = CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].eButtons, c.eAsked);
        EXPECT_EQ(shown[0].sHelpTopic, c.bHelp ? kTopic : QString());
        EXPECT_EQ(shown[0].eAnswer, c.eScript);
        EXPECT_EQ(MessageDialogButtons(shown[0]), c.nButtons == 7 ? kMsgDlgOk : c.nButtons);
    }
}

TEST_F(MessageDialogBatch, TheRecordKeepsTextsIconAndOwner)
{
    const struct
    {
        int nIcon;
        EMsgIcon eIcon;
    } cases[] = {{0, EMsgIcon::Error},   {1, EMsgIcon::Information}, {2, EMsgIcon::Question},
                 {3, EMsgIcon::Warning}, {4, EMsgIcon::Information}, {-1, EMsgIcon::Information}};
    for (const auto& c : cases)
        ShowMessageDialog("Клемма занята.\nПродолжить?", "Трассировка", QString(), kMsgDlgOk,
                          c.nIcon, 77, false);
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(shown[i].eIcon, cases[i].eIcon) << cases[i].nIcon;
        EXPECT_EQ(shown[i].sText, "Клемма занята.\nПродолжить?");
        EXPECT_EQ(shown[i].sCaption, "Трассировка");
        EXPECT_EQ(shown[i].hOwner, 77u);
        EXPECT_FALSE(shown[i].bOfferApplyToAll);
    }
}

TEST_F(MessageDialogBatch, ApplyToAllHoldsUntilTheNextQuestion)
{
    ApplyToAllAnswer = 1;
    CMessageBoxService::QueueAnswer(EMsgResult::Yes, true);
    EXPECT_EQ(
        ShowMessageDialog("Удалить?", "Voltrix", QString(), kMsgDlgYesNo, kMsgDlgQuestion, 0, true),
        0);
    EXPECT_EQ(ApplyToAllAnswer, 1);
    EXPECT_TRUE(CMessageBoxService::Shown().back().bOfferApplyToAll);
    EXPECT_TRUE(CMessageBoxService::Shown().back().bApplyToAll);
    // The next question clears it; a tick on a box without the check box is not taken.
    CMessageBoxService::QueueAnswer(EMsgResult::No, true);
    EXPECT_EQ(ShowMessageDialog("Удалить?", "Voltrix", QString(), kMsgDlgYesNo, kMsgDlgQuestion, 0,
                                false),
              1);
    EXPECT_EQ(ApplyToAllAnswer, 0);
}

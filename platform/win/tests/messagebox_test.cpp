#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

using namespace VXWin;

namespace {

class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { CMessageBoxService::Clear(); }
    void TearDown() override
    {
        CMessageBoxService::SetPresenter(nullptr);
        SetBatchMode(true);
        CMessageBoxService::Clear();
    }
};

} // namespace

TEST_F(MessageBoxTest, BatchModeAnswersWithTheDefaultButton)
{
    ASSERT_TRUE(IsBatchMode());
    const struct
    {
        EMsgButtons eButtons;
        int nDefault;
        EMsgResult eExpected;
    } cases[] = {
        {EMsgButtons::Ok, 0, EMsgResult::Ok},
        {EMsgButtons::OkCancel, 1, EMsgResult::Cancel},
        {EMsgButtons::YesNo, 0, EMsgResult::Yes},
        {EMsgButtons::YesNoCancel, 2, EMsgResult::Cancel},
        {EMsgButtons::AbortRetryIgnore, 1, EMsgResult::Retry},
        {EMsgButtons::RetryCancel, 5, EMsgResult::Retry}, // no such button: the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMessageBoxService::Show(QStringLiteral("?"), QString(), c.eButtons,
                                           EMsgIcon::Question, c.nDefault),
                  c.eExpected);
    EXPECT_EQ(CMessageBoxService::Shown().size(), std::size(cases));
}

TEST_F(MessageBoxTest, QueuedAnswersAreTakenInOrderAndEveryBoxIsRecorded)
{
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    CMessageBoxService::QueueAnswer(EMsgResult::Yes); // not a button of an OK box
    CMessageBoxService::QueueAnswer(EMsgResult::Cancel);
    const QString sText =
        QStringLiteral("Невозможно отобразить файл на память!\n SetData. Ошибка 5.");
    EXPECT_EQ(CMessageBoxService::Show(QStringLiteral("Удалить лист?"), QStringLiteral("Voltrix"),
                                       EMsgButtons::YesNo, EMsgIcon::Question),
              EMsgResult::No);
    EXPECT_EQ(CMessageBoxService::Show(sText, QStringLiteral("VX Error"), EMsgButtons::Ok,
                                       EMsgIcon::Error, 0, 42),
              EMsgResult::Ok);
    EXPECT_EQ(
        CMessageBoxService::Show(QStringLiteral("Продолжить?"), QString(), EMsgButtons::OkCancel),
        EMsgResult::Cancel);
    EXPECT_EQ(CMessageBoxService::Show(QStringLiteral("Ещё?"), QString(), EMsgButtons::YesNo),
              EMsgResult::Yes); // queue used up
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1].sText, sText);
    EXPECT_EQ(shown[1].sCaption, QStringLiteral("VX Error"));
    EXPECT_EQ(shown[1].eIcon, EMsgIcon::Error);
    EXPECT_EQ(shown[1].eButtons, EMsgButtons::Ok);
    EXPECT_EQ(shown[1].hOwner, 42u);
    EXPECT_EQ(shown[0].eAnswer, EMsgResult::No);
    EXPECT_EQ(shown[2].eAnswer, EMsgResult::Cancel);
}

TEST_F(MessageBoxTest, PresenterIsUsedOnlyOutsideBatchMode)
{
    int nPresented = 0;
    CMessageBoxService::SetPresenter([&](const SMessageBox& box) {
        ++nPresented;
        EXPECT_EQ(box.sText, QStringLiteral("Текст"));
        return EMsgResult::No;
    });
    EXPECT_EQ(CMessageBoxService::Show(QStringLiteral("Текст"), QString(), EMsgButtons::YesNo),
              EMsgResult::Yes);
    EXPECT_EQ(nPresented, 0);
    SetBatchMode(false);
    EXPECT_EQ(CMessageBoxService::Show(QStringLiteral("Текст"), QString(), EMsgButtons::YesNo),
              EMsgResult::No);
    EXPECT_EQ(nPresented, 1);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 2u);
    EXPECT_EQ(CMessageBoxService::Shown()[1].eAnswer, EMsgResult::No);
}

TEST_F(MessageBoxTest, ApplyToAllIsTickedOnlyOnBoxesThatOfferIt)
{
    CMessageBoxService::QueueAnswer(EMsgResult::Yes, true);
    CMessageBoxService::QueueAnswer(EMsgResult::Ok, true);
    SMessageBox offering;
    offering.sText = QStringLiteral("Удалить аппарат?");
    offering.eButtons = EMsgButtons::YesNo;
    offering.sHelpTopic = QStringLiteral("/opt/vx/vx.chm::/Projects/a.htm");
    offering.bOfferApplyToAll = true;
    const SMessageBox answered = CMessageBoxService::Ask(offering);
    EXPECT_EQ(answered.eAnswer, EMsgResult::Yes);
    EXPECT_TRUE(answered.bApplyToAll);
    SMessageBox plain;
    plain.sText = QStringLiteral("Готово");
    EXPECT_FALSE(CMessageBoxService::Ask(plain).bApplyToAll);
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].sHelpTopic, offering.sHelpTopic);
    EXPECT_TRUE(shown[0].bApplyToAll);
    EXPECT_FALSE(shown[1].bApplyToAll);
}

TEST_F(MessageBoxTest, AGivenDialogReplacesThePresenterOutsideBatchMode)
{
    CMessageBoxService::SetPresenter([](const SMessageBox&) { return EMsgResult::Cancel; });
    const auto dialog = [](SMessageBox& box) {
        box.eAnswer = EMsgResult::Ok;
        box.bApplyToAll = true;
    };
    SMessageBox box;
    box.eButtons = EMsgButtons::OkCancel;
    box.nDefaultButton = 1;
    box.bOfferApplyToAll = true;
    // In batch mode neither the dialog nor the presenter is asked.
    EXPECT_EQ(CMessageBoxService::Ask(box, dialog).eAnswer, EMsgResult::Cancel);
    SetBatchMode(false);
    const SMessageBox answered = CMessageBoxService::Ask(box, dialog);
    EXPECT_EQ(answered.eAnswer, EMsgResult::Ok);
    EXPECT_TRUE(answered.bApplyToAll);
    EXPECT_EQ(CMessageBoxService::Show(QString(), QString(), EMsgButtons::OkCancel),
              EMsgResult::Cancel);
}

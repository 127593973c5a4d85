// The fastening-side choice: what each fastening kind offers, the default, the script's answer
// and its Cancel.

#include "main/wizards/e7_backsidedlg.h"

#include "platform/win/ui/dialogservice.h"
#include "testing/findchild.h"

#include <QRadioButton>

#include <gtest/gtest.h>

using VXTest::Find;

namespace {

const QString kCaption = QStringLiteral("Выберите тип крепления аппарата");

class E7BackSideDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { VXWin::CDialogService::Clear(); }
    void TearDown() override
    {
        EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
        VXWin::CDialogService::Clear();
    }
};

} // namespace

TEST_F(E7BackSideDlgTest, BothTemplatesOfferTheChoiceAndOkKeepsTheRearDefault)
{
    CE7_BackSideDlg dialog(nullptr);
    dialog.SetFasteningKind(3);
    EXPECT_EQ(dialog.windowTitle(), kCaption);
    VXWin::CDialogService::QueueAnswer({kCaption, {}, {"ok"}});
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetChoice(), CE7_BackSideDlg::kRear);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "rear")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(dialog, "front")->isEnabled());

    // The script picks the front by the radio's text; the next run starts from it.
    VXWin::CDialogService::QueueAnswer({kCaption, {{"Переднее", "1"}}, {"ok"}});
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetChoice(), CE7_BackSideDlg::kFront);
    VXWin::CDialogService::QueueAnswer({kCaption, {}, {"Отменить"}});
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_EQ(dialog.GetChoice(), CE7_BackSideDlg::kFront) << "a cancel changes nothing";
    EXPECT_TRUE(Find<QRadioButton>(dialog, "front")->isChecked());
}

TEST_F(E7BackSideDlgTest, FewerTemplatesFixTheSide)
{
    struct
    {
        std::int32_t nKind;
        std::int32_t nChoice;
    } const cases[] = {
        {0, CE7_BackSideDlg::kRear}, {1, CE7_BackSideDlg::kRear}, {2, CE7_BackSideDlg::kFront}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        CE7_BackSideDlg dialog(nullptr);
        dialog.SetFasteningKind(c.nKind);
        EXPECT_EQ(CE7_BackSideDlg::InitialChoice(c.nKind), c.nChoice);
        VXWin::CDialogService::QueueAnswer({kCaption, {}, {"ok"}});
        ASSERT_EQ(dialog.DoModal(), 1);
        EXPECT_EQ(dialog.GetChoice(), c.nChoice);
        EXPECT_FALSE(Find<QRadioButton>(dialog, "rear")->isEnabled());
        EXPECT_FALSE(Find<QRadioButton>(dialog, "front")->isEnabled());
    }
}

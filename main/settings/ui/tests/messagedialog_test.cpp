#include "main/settings/messagedialogrequest.h"
#include "main/settings/ui/messagedialog.h"
#include "platform/win/batchmode.h"
#include "platform/win/process.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kTopic = QStringLiteral("/opt/vx/VX.chm::/Projects/Message.htm");

std::unique_ptr<CMessageDialog> Make(int nButtons, const QString& sText = "Короткий текст",
                                     int nIcon = kMsgDlgQuestion, bool bApplyToAll = false)
{
    auto pDialog =
        std::make_unique<CMessageDialog>(sText, "Сообщение", kTopic, nButtons, nIcon, bApplyToAll);
    pDialog->show();
    return pDialog;
}

QImage IconImage(QStyle::StandardPixmap ePixmap)
{
    return QApplication::style()->standardIcon(ePixmap).pixmap(32, 32).toImage();
}

} // namespace

TEST(MessageDialog, EachButtonSetShowsItsButtons)
{
    const struct
    {
        int nButtons;
        bool bCancel;
        bool bHelp;
        const char* szOk;
        const char* szCancel;
    } cases[] = {
        {kMsgDlgOk, false, false, "OK", "Отмена"},
        {kMsgDlgOkHelp, false, true, "OK", "Отмена"},
        {kMsgDlgOkCancel, true, false, "OK", "Отмена"},
        {kMsgDlgOkCancelHelp, true, true, "OK", "Отмена"},
        {kMsgDlgYesNo, true, false, "Да", "Нет"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nButtons);
        const auto pDialog = Make(c.nButtons);
        EXPECT_EQ(pDialog->windowTitle(), "Сообщение");
        EXPECT_TRUE(pDialog->OkButton()->isVisible());
        EXPECT_EQ(pDialog->CancelButton()->isVisible(), c.bCancel);
        EXPECT_EQ(pDialog->HelpButton()->isVisible(), c.bHelp);
        EXPECT_FALSE(pDialog->ApplyToAllCheck()->isVisible());
        EXPECT_EQ(pDialog->OkButton()->text(), c.szOk);
        EXPECT_EQ(pDialog->CancelButton()->text(), c.szCancel);
        // The shown buttons sit in one row, centred under the text.
        const QRect ok = pDialog->OkButton()->geometry();
        QRect row = ok;
        for (QPushButton* pButton : {pDialog->CancelButton(), pDialog->HelpButton()})
            if (pButton->isVisible()) {
                EXPECT_EQ(pButton->geometry().top(), ok.top());
                row = row.united(pButton->geometry());
            }
        EXPECT_LE(std::abs(row.center().x() - pDialog->width() / 2), 1);
        EXPECT_GT(row.top(), pDialog->TextLabel()->geometry().bottom());
    }
}

TEST(MessageDialog, OkGivesZeroAndEveryOtherWayOfClosingGivesOne)
{
    const struct
    {
        int nButtons;
        const char* szHow;
        int nResult;
    } cases[] = {
        {kMsgDlgOk, "ok", 0},        {kMsgDlgOk, "esc", 1},         {kMsgDlgYesNo, "ok", 0},
        {kMsgDlgYesNo, "cancel", 1}, {kMsgDlgOkCancel, "close", 1}, {kMsgDlgOkCancelHelp, "esc", 1},
        {kMsgDlgOkHelp, "enter", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.szHow) + " " + std::to_string(c.nButtons));
        const auto pDialog = Make(c.nButtons);
        const std::string sHow = c.szHow;
        if (sHow == "ok")
            QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
        else if (sHow == "cancel")
            QTest::mouseClick(pDialog->CancelButton(), Qt::LeftButton);
        else if (sHow == "esc")
            QTest::keyClick(pDialog.get(), Qt::Key_Escape);
        else if (sHow == "enter")
            QTest::keyClick(pDialog.get(), Qt::Key_Return);
        else
            pDialog->close();
        EXPECT_FALSE(pDialog->isVisible());
        EXPECT_EQ(pDialog->GetResult(), c.nResult);
    }
}

TEST(MessageDialog, ALongTextWrapsAndTheDialogGrows)
{
    const auto pShort = Make(kMsgDlgOk);
    EXPECT_EQ(pShort->size(), QSize(CMessageDialog::kWidth, CMessageDialog::kHeight));

    QString sLong;
    for (int i = 0; i < 60; ++i)
        sLong += QStringLiteral("Соединение %1 не проложено. ").arg(i);
    const auto pLong = Make(kMsgDlgOkCancel, sLong);
    const QRect text = pLong->TextLabel()->geometry();
    EXPECT_LE(text.width(), 600) << "wrapped within 600 pixels";
    EXPECT_GT(text.height(), 3 * pLong->fontMetrics().height());
    EXPECT_GT(pLong->height(), CMessageDialog::kHeight);
    EXPECT_EQ(pLong->width(), text.right() + 1 + 10) << "10 pixels to the right edge";
    EXPECT_GE(pLong->OkButton()->geometry().top() - (text.bottom() + 1), 25);
    EXPECT_LE(pLong->OkButton()->geometry().bottom(), pLong->height());
}

TEST(MessageDialog, IconKindsShowTheSystemIcons)
{
    const struct
    {
        int nIcon;
        QStyle::StandardPixmap ePixmap;
    } cases[] = {
        {0, QStyle::SP_MessageBoxCritical},    {1, QStyle::SP_MessageBoxInformation},
        {2, QStyle::SP_MessageBoxQuestion},    {3, QStyle::SP_MessageBoxWarning},
        {9, QStyle::SP_MessageBoxInformation},
    };
    for (const auto& c : cases) {
        const auto pDialog = Make(kMsgDlgOk, "Текст", c.nIcon);
        EXPECT_EQ(pDialog->IconLabel()->pixmap().toImage(), IconImage(c.ePixmap)) << c.nIcon;
    }
}

TEST(MessageDialog, ApplyToAllIsWrittenAtOnceAndClearedByTheNextDialog)
{
    ApplyToAllAnswer = 1;
    const auto pDialog = Make(kMsgDlgYesNo, "Удалить?", kMsgDlgQuestion, true);
    EXPECT_EQ(ApplyToAllAnswer, 0);
    ASSERT_TRUE(pDialog->ApplyToAllCheck()->isVisible());
    EXPECT_EQ(pDialog->ApplyToAllCheck()->text(), "Применить ко всем");
    EXPECT_GT(pDialog->ApplyToAllCheck()->geometry().top(),
              pDialog->OkButton()->geometry().bottom());
    pDialog->ApplyToAllCheck()->click();
    EXPECT_EQ(ApplyToAllAnswer, 1);
    QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
    EXPECT_EQ(ApplyToAllAnswer, 1);
    const auto pNext = Make(kMsgDlgYesNo);
    EXPECT_EQ(ApplyToAllAnswer, 0);
}

TEST(MessageDialog, HelpAndF1OpenTheTopicWithoutClosing)
{
    VXWin::CProcess::ClearOpenedDocuments();
    const auto pDialog = Make(kMsgDlgOkCancelHelp);
    QTest::mouseClick(pDialog->HelpButton(), Qt::LeftButton);
    QTest::keyClick(pDialog.get(), Qt::Key_F1);
    EXPECT_TRUE(pDialog->isVisible());
    const QStringList opened = VXWin::CProcess::OpenedDocuments();
    ASSERT_EQ(opened.size(), 2);
    for (const QString& sOpened : opened)
        EXPECT_TRUE(sOpened.endsWith(kTopic)) << sOpened.toStdString();
    VXWin::CProcess::ClearOpenedDocuments();
}

TEST(MessageDialog, OutsideBatchModeShowMessageDialogRunsTheDialog)
{
    CMessageDialog::Install();
    VXWin::SetBatchMode(false);
    VXWin::CMessageBoxService::Clear();
    // Answers the modal dialog once it runs: ticks "Применить ко всем" and presses "Нет".
    QTimer::singleShot(0, [] {
        auto* pDialog = qobject_cast<CMessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->TextLabel()->text(), "Сохранить изменения?");
        pDialog->ApplyToAllCheck()->click();
        pDialog->CancelButton()->click();
    });
    const int nResult = ShowMessageDialog("Сохранить изменения?", "Voltrix", QString(),
                                          kMsgDlgYesNo, kMsgDlgQuestion, 0, true);
    VXWin::SetBatchMode(true);
    SetMessageDialogFace(nullptr);
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(ApplyToAllAnswer, 1);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eAnswer, VXWin::EMsgResult::No);
    EXPECT_TRUE(shown[0].bApplyToAll);
    VXWin::CMessageBoxService::Clear();
}

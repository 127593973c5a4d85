#include "platform/win/ui/messageboxdialog.h"

#include "platform/win/batchmode.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace VXWin;

TEST(MessageBoxDialogTest, ShowsTheSystemTextsAndButtons)
{
    QWidget owner;
    const HWnd hOwner =
        CreateWindowHandle(&owner, [](const SMessage&, const FnPrevious&) { return 0; });
    const SMessageBox box{QStringLiteral("Сохранить изменения в проекте?"),
                          QStringLiteral("Voltrix"),
                          EMsgButtons::YesNoCancel,
                          EMsgIcon::Question,
                          1,
                          hOwner};
    const auto pDialog = BuildMessageBox(box);
    EXPECT_EQ(pDialog->parentWidget(), &owner);
    EXPECT_EQ(pDialog->windowTitle(), box.sCaption);
    EXPECT_EQ(pDialog->text(), box.sText);
    EXPECT_EQ(pDialog->icon(), QMessageBox::Question);
    QStringList texts;
    for (QAbstractButton* pButton : pDialog->buttons())
        texts << pButton->text();
    texts.sort();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}));
    ASSERT_TRUE(pDialog->defaultButton());
    EXPECT_EQ(pDialog->defaultButton()->text(), QStringLiteral("Нет"));
    EXPECT_EQ(AnswerOf(*pDialog, box), EMsgResult::Cancel);
    auto* pNo = pDialog->findChild<QPushButton*>(QStringLiteral("button7"));
    ASSERT_TRUE(pNo);
    pNo->click();
    EXPECT_EQ(AnswerOf(*pDialog, box), EMsgResult::No);
}

TEST(MessageBoxDialogTest, ServiceShowsTheDialogOutsideBatchMode)
{
    InstallMessageBoxDialog();
    EXPECT_FALSE(IsBatchMode());
    CMessageBoxService::Clear();
    CMessageBoxService::QueueAnswer(EMsgResult::Ok); // a dialog ignores the queue
    // Press "Повтор" in the dialog once it is up.
    QTimer::singleShot(0, [] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pBox = qobject_cast<QMessageBox*>(pWidget)) {
                if (auto* pRetry = pBox->findChild<QPushButton*>(QStringLiteral("button4")))
                    pRetry->click();
            }
        }
    });
    EXPECT_EQ(CMessageBoxService::Show(QStringLiteral("Не удалось открыть файл."),
                                       QStringLiteral("VX Error"), EMsgButtons::RetryCancel,
                                       EMsgIcon::Error),
              EMsgResult::Retry);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].eAnswer, EMsgResult::Retry);
    SetBatchMode(true);
    CMessageBoxService::SetPresenter(nullptr);
}

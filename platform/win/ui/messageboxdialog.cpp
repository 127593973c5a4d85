#include "platform/win/ui/messageboxdialog.h"

#include "platform/win/batchmode.h"
#include "platform/win/beep.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace VXWin {

namespace {

QString ButtonText(EMsgResult eButton)
{
    switch (eButton) {
    case EMsgResult::Ok:
        return QStringLiteral("ОК");
    case EMsgResult::Cancel:
        return QStringLiteral("Отмена");
    case EMsgResult::Abort:
        return QStringLiteral("Прервать");
    case EMsgResult::Retry:
        return QStringLiteral("Повтор");
    case EMsgResult::Ignore:
        return QStringLiteral("Пропустить");
    case EMsgResult::Yes:
        return QStringLiteral("Да");
    case EMsgResult::No:
        return QStringLiteral("Нет");
    }
    return QString();
}

QMessageBox::ButtonRole Role(EMsgResult eButton)
{
    switch (eButton) {
    case EMsgResult::Ok:
        return QMessageBox::AcceptRole;
    case EMsgResult::Yes:
        return QMessageBox::YesRole;
    case EMsgResult::No:
        return QMessageBox::NoRole;
    case EMsgResult::Cancel:
        return QMessageBox::RejectRole;
    case EMsgResult::Abort:
        return QMessageBox::DestructiveRole;
    case EMsgResult::Retry:
    case EMsgResult::Ignore:
        return QMessageBox::ActionRole;
    }
    return QMessageBox::AcceptRole;
}

QMessageBox::Icon IconOf(EMsgIcon eIcon)
{
    switch (eIcon) {
    case EMsgIcon::None:
        return QMessageBox::NoIcon;
    case EMsgIcon::Error:
        return QMessageBox::Critical;
    case EMsgIcon::Question:
        return QMessageBox::Question;
    case EMsgIcon::Warning:
        return QMessageBox::Warning;
    case EMsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

const char* const kAnswerProperty = "vxAnswer";

} // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const SMessageBox& box)
{
    auto* pOwner = qobject_cast<QWidget*>(WindowObject(box.hOwner));
    auto pDialog = std::make_unique<QMessageBox>(pOwner);
    pDialog->setObjectName(QStringLiteral("messageBox"));
    pDialog->setWindowTitle(box.sCaption);
    pDialog->setText(box.sText);
    pDialog->setIcon(IconOf(box.eIcon));
    const std::vector<EMsgResult> buttons = CMessageBoxService::Buttons(box.eButtons);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* pButton = pDialog->addButton(ButtonText(buttons[i]), Role(buttons[i]));
        pButton->setProperty(kAnswerProperty, static_cast<int>(buttons[i]));
        pButton->setObjectName(QStringLiteral("button%1").arg(static_cast<int>(buttons[i])));
        if (static_cast<int>(i) == box.nDefaultButton)
            pDialog->setDefaultButton(pButton);
        // Escape closes with Cancel, or with the only button of a box that has no Cancel.
        if (buttons[i] == EMsgResult::Cancel || buttons.size() == 1)
            pDialog->setEscapeButton(pButton);
    }
    return pDialog;
}

EMsgResult AnswerOf(const QMessageBox& dialog, const SMessageBox& box)
{
    if (const QAbstractButton* pButton = dialog.clickedButton())
        return static_cast<EMsgResult>(pButton->property(kAnswerProperty).toInt());
    const std::vector<EMsgResult> buttons = CMessageBoxService::Buttons(box.eButtons);
    const bool bHasCancel =
        std::find(buttons.begin(), buttons.end(), EMsgResult::Cancel) != buttons.end();
    return bHasCancel ? EMsgResult::Cancel : buttons.front();
}

void InstallMessageBoxDialog()
{
    CMessageBoxService::SetPresenter([](const SMessageBox& box) {
        const auto pDialog = BuildMessageBox(box);
        pDialog->exec();
        return AnswerOf(*pDialog, box);
    });
    // The desktop's own alert sound: a tone of its own pitch is not to be had here.
    CBeepService::SetSound([](const SBeep&) { QApplication::beep(); });
    SetBatchMode(false);
}

} // namespace VXWin

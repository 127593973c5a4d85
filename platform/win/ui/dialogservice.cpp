#include "platform/win/ui/dialogservice.h"

#include "platform/win/batchmode.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QValidator>

#include <deque>
#include <optional>

namespace VXWin {

namespace {

struct SService
{
    std::deque<SDialogAnswer> answers;
    std::vector<SDialogRun> shown;
};

// Dialogs live on the UI thread only.
SService& Service()
{
    static SService service;
    return service;
}

// A label or button text as the script names it: no accelerator marks, no trailing colon.
QString PlainText(QString sText)
{
    sText.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    sText.remove(QLatin1Char('&'));
    sText.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    sText = sText.trimmed();
    if (sText.endsWith(QLatin1Char(':')))
        sText.chop(1);
    return sText.trimmed();
}

QString Describe(const QWidget* pWidget)
{
    const QString sName = pWidget->objectName();
    return sName.isEmpty() ? QString::fromLatin1(pWidget->metaObject()->className()) : sName;
}

class CAnswerer
{
public:
    CAnswerer(QWidget& dialog, const SDialogAnswer& answer, bool bMustClose = true)
        : m_dialog(dialog), m_answer(answer), m_bMustClose(bMustClose)
    {
    }

    QString Run()
    {
        bool bClosed = false;
        QMetaObject::Connection connection;
        if (auto* pDialog = qobject_cast<QDialog*>(&m_dialog))
            connection =
                QObject::connect(pDialog, &QDialog::finished, [&bClosed] { bClosed = true; });
        QString sError;
        for (const auto& [sName, sValue] : m_answer.values) {
            sError = SetValue(sName, sValue);
            if (!sError.isEmpty())
                break;
        }
        for (std::size_t i = 0; sError.isEmpty() && i < m_answer.buttons.size(); ++i) {
            if (bClosed)
                sError = Error(
                    QStringLiteral("диалог закрылся до кнопки «%1»").arg(m_answer.buttons[i]));
            else
                sError = Press(m_answer.buttons[i]);
        }
        if (sError.isEmpty() && !bClosed && m_bMustClose)
            sError = Error(
                m_answer.buttons.empty()
                    ? QStringLiteral("нет кнопки, которая закрыла бы диалог")
                    : QStringLiteral("кнопка «%1» не закрыла диалог").arg(m_answer.buttons.back()));
        QObject::disconnect(connection);
        return sError;
    }

private:
    QString Error(const QString& sWhat) const
    {
        return QStringLiteral("диалог «%1»: %2").arg(m_answer.sCaption, sWhat);
    }

    // The widgets a name stands for: by "#identifier", by object name, else by label text.
    std::vector<QWidget*> Find(const QString& sName) const
    {
        std::vector<QWidget*> found;
        const QList<QWidget*> widgets = m_dialog.findChildren<QWidget*>();
        bool bNumber = false;
        const int nId = sName.startsWith(QLatin1Char('#')) ? sName.mid(1).toInt(&bNumber) : 0;
        if (bNumber) {
            for (QWidget* pWidget : widgets) {
                const QVariant id = pWidget->property(kControlIdProperty);
                if (id.isValid() && id.toInt() == nId)
                    found.push_back(pWidget);
            }
            return found;
        }
        for (QWidget* pWidget : widgets) {
            if (pWidget->objectName() == sName)
                found.push_back(pWidget);
        }
        if (!found.empty())
            return found;
        for (QWidget* pWidget : widgets) {
            if (const auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
                if (pLabel->buddy() && PlainText(pLabel->text()) == sName)
                    found.push_back(pLabel->buddy());
            } else if (qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget)) {
                if (PlainText(static_cast<QAbstractButton*>(pWidget)->text()) == sName)
                    found.push_back(pWidget);
            }
        }
        return found;
    }

    QString SetValue(const QString& sName, const QString& sValue)
    {
        const std::vector<QWidget*> found = Find(sName);
        if (found.empty())
            return SetEntry(sName, sValue);
        if (found.size() > 1)
            return Error(QStringLiteral("«%1» называет два элемента: %2 и %3")
                             .arg(sName, Describe(found[0]), Describe(found[1])));
        QWidget* pWidget = found.front();
        if (!pWidget->isEnabled() || !Give(pWidget, sValue))
            return Error(
                QStringLiteral("элемент «%1» не принимает значение «%2»").arg(sName, sValue));
        return QString();
    }

    // A checkable menu entry of the dialog, by its object name: checked as a click would.
    QString SetEntry(const QString& sName, const QString& sValue)
    {
        QAction* pEntry = sName.isEmpty() ? nullptr : m_dialog.findChild<QAction*>(sName);
        if (!pEntry)
            return Error(QStringLiteral("нет элемента «%1»").arg(sName));
        const std::optional<bool> bOn = Flag(sValue);
        if (!pEntry->isCheckable() || !pEntry->isEnabled() || !bOn)
            return Error(
                QStringLiteral("элемент «%1» не принимает значение «%2»").arg(sName, sValue));
        if (pEntry->isChecked() != *bOn)
            pEntry->trigger();
        // An entry of an exclusive group cannot be cleared.
        if (pEntry->isChecked() != *bOn)
            return Error(
                QStringLiteral("элемент «%1» не принимает значение «%2»").arg(sName, sValue));
        return QString();
    }

    static std::optional<bool> Flag(const QString& sValue)
    {
        const QString s = sValue.toLower();
        if (s == "1" || s == "true" || s == "on" || s == "yes")
            return true;
        if (s == "0" || s == "false" || s == "off" || s == "no")
            return false;
        return std::nullopt;
    }

    // Gives the widget the value the way a user would; false when the widget refuses it.
    static bool Give(QWidget* pWidget, const QString& sValue)
    {
        if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
            return GiveText(pEdit, sValue);
        if (auto* pSpin = qobject_cast<QSpinBox*>(pWidget)) {
            bool bOk = false;
            const int n = sValue.toInt(&bOk);
            if (!bOk || n < pSpin->minimum() || n > pSpin->maximum())
                return false;
            pSpin->setValue(n);
            return true;
        }
        if (auto* pSpin = qobject_cast<QDoubleSpinBox*>(pWidget)) {
            bool bOk = false;
            const double d = sValue.toDouble(&bOk);
            if (!bOk || d < pSpin->minimum() || d > pSpin->maximum())
                return false;
            pSpin->setValue(d);
            return true;
        }
        if (qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget)) {
            auto* pButton = static_cast<QAbstractButton*>(pWidget);
            const std::optional<bool> bOn = Flag(sValue);
            if (!bOn)
                return false;
            if (pButton->isChecked() != *bOn)
                pButton->click();
            return pButton->isChecked() == *bOn; // an exclusive radio button cannot be cleared
        }
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
            return GiveItem(pCombo, sValue);
        if (auto* pTabs = qobject_cast<QTabWidget*>(pWidget))
            return GiveTab(pTabs->tabBar(), sValue);
        if (auto* pTabs = qobject_cast<QTabBar*>(pWidget))
            return GiveTab(pTabs, sValue);
        if (auto* pView = qobject_cast<QAbstractItemView*>(pWidget))
            return GivePath(pView, sValue);
        return false;
    }

    static bool GiveText(QLineEdit* pEdit, const QString& sValue)
    {
        if (pEdit->isReadOnly() || sValue.size() > pEdit->maxLength())
            return false;
        if (const QValidator* pValidator = pEdit->validator()) {
            QString sCopy = sValue;
            int nPos = 0;
            if (pValidator->validate(sCopy, nPos) == QValidator::Invalid)
                return false;
        }
        pEdit->setText(sValue);
        emit pEdit->textEdited(sValue);
        return true;
    }

    static bool GiveItem(QComboBox* pCombo, const QString& sValue)
    {
        const int nIndex = pCombo->findText(sValue, Qt::MatchExactly);
        if (nIndex < 0) {
            if (!pCombo->isEditable())
                return false;
            pCombo->setEditText(sValue);
            return true;
        }
        pCombo->setCurrentIndex(nIndex);
        emit pCombo->activated(nIndex);
        return true;
    }

    static bool GiveTab(QTabBar* pTabs, const QString& sValue)
    {
        for (int i = 0; i < pTabs->count(); ++i) {
            if (PlainText(pTabs->tabText(i)) == sValue && pTabs->isTabEnabled(i)) {
                pTabs->setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }

    // An item of a list or tree by the texts of its first column from the top, joined by "/".
    static bool GivePath(QAbstractItemView* pView, const QString& sValue)
    {
        QAbstractItemModel* pModel = pView->model();
        if (!pModel)
            return false;
        QModelIndex parent = pView->rootIndex();
        QModelIndex item;
        // A path in a window's tree may be written with backslashes, as the window shows it.
        for (const QString& sPart :
             QString(sValue).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'))) {
            item = QModelIndex();
            // A tree that loads its children lazily loads them now, as opening the item would.
            if (pModel->canFetchMore(parent))
                pModel->fetchMore(parent);
            for (int nRow = 0; nRow < pModel->rowCount(parent) && !item.isValid(); ++nRow) {
                const QModelIndex index = pModel->index(nRow, 0, parent);
                if (index.data(Qt::DisplayRole).toString() == sPart)
                    item = index;
            }
            if (!item.isValid())
                return false;
            parent = item;
        }
        if (!(pModel->flags(item) & Qt::ItemIsEnabled))
            return false;
        pView->setCurrentIndex(item);
        emit pView->clicked(item);
        return true;
    }

    QString Press(const QString& sButton)
    {
        const QString sKey = sButton.toLower();
        const bool bOk = sKey == QLatin1String("ok");
        const bool bCancel = sKey == QLatin1String("cancel");
        std::vector<QAbstractButton*> found;
        for (QAbstractButton* pButton : m_dialog.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QCheckBox*>(pButton) || qobject_cast<QRadioButton*>(pButton))
                continue;
            if (bOk || bCancel) {
                if (IsStandard(pButton, bOk ? kIdOk : kIdCancel))
                    found.push_back(pButton);
            } else if (PlainText(pButton->text()) == sButton || pButton->objectName() == sButton ||
                       (sButton.startsWith(QLatin1Char('#')) &&
                        pButton->property(kControlIdProperty).toString() == sButton.mid(1))) {
                found.push_back(pButton);
            }
        }
        if (found.size() > 1)
            return Error(QStringLiteral("«%1» называет две кнопки: %2 и %3")
                             .arg(sButton, Describe(found[0]), Describe(found[1])));
        auto* pDialog = qobject_cast<QDialog*>(&m_dialog);
        if (found.empty() && !bOk && !bCancel)
            if (QAction* pEntry = FindMenuEntry(sButton))
                return Choose(pEntry, sButton);
        if (found.empty()) {
            // A dialog without its own OK or Cancel button closes as the Enter or Escape key
            // would close it.
            if (bOk && pDialog)
                pDialog->accept();
            else if (bCancel && pDialog)
                pDialog->reject();
            else
                return Error(QStringLiteral("нет кнопки «%1»").arg(sButton));
            return QString();
        }
        QAbstractButton* pButton = found.front();
        if (!pButton->isEnabled() || !pButton->isVisibleTo(&m_dialog))
            return Error(QStringLiteral("кнопка «%1» недоступна").arg(sButton));
        pButton->click();
        return QString();
    }

    // An entry of one of the window's menus by its text or object name; null when none or two.
    QAction* FindMenuEntry(const QString& sEntry) const
    {
        QAction* pFound = nullptr;
        for (QMenu* pMenu : m_dialog.findChildren<QMenu*>())
            for (QAction* pAction : pMenu->actions()) {
                if (pAction->isSeparator() || pAction->menu())
                    continue;
                if (PlainText(pAction->text()) != sEntry && pAction->objectName() != sEntry)
                    continue;
                if (pFound && pFound != pAction)
                    return nullptr;
                pFound = pAction;
            }
        return pFound;
    }

    // Opens the menus that hold the entry, outermost first, as a person does, so that they enable
    // their entries; then chooses it.
    QString Choose(QAction* pEntry, const QString& sEntry)
    {
        std::vector<QMenu*> menus;
        for (QObject* p = pEntry->parent(); p && p != &m_dialog; p = p->parent())
            if (auto* pMenu = qobject_cast<QMenu*>(p))
                menus.insert(menus.begin(), pMenu);
        for (QMenu* pMenu : menus)
            emit pMenu->aboutToShow();
        if (!pEntry->isEnabled())
            return Error(QStringLiteral("пункт меню «%1» недоступен").arg(sEntry));
        pEntry->trigger();
        return QString();
    }

    static bool IsStandard(QAbstractButton* pButton, int nId)
    {
        const QVariant id = pButton->property(kControlIdProperty);
        if (id.isValid())
            return id.toInt() == nId;
        auto* pBox = qobject_cast<QDialogButtonBox*>(pButton->parentWidget());
        if (!pBox)
            return false;
        const QDialogButtonBox::ButtonRole eRole = pBox->buttonRole(pButton);
        return nId == kIdOk ? eRole == QDialogButtonBox::AcceptRole
                            : eRole == QDialogButtonBox::RejectRole;
    }

    QWidget& m_dialog;
    const SDialogAnswer& m_answer;
    bool m_bMustClose;
};

} // namespace

int CDialogService::Exec(QDialog& dialog)
{
    SService& service = Service();
    const std::size_t nIndex = service.shown.size();
    service.shown.push_back({dialog.windowTitle(), dialog.objectName()});
    SDialogRun run = service.shown.back();
    if (!IsBatchMode()) {
        run.bAccepted = dialog.exec() == QDialog::Accepted;
    } else {
        const auto it = std::find_if(
            service.answers.begin(), service.answers.end(),
            [&](const SDialogAnswer& answer) { return answer.sCaption == run.sCaption; });
        if (it == service.answers.end()) {
            run.sError = QStringLiteral("диалог «%1» без ответа в сценарии").arg(run.sCaption);
        } else {
            // Taken off the queue first: a button may open another dialog.
            const SDialogAnswer answer = *it;
            service.answers.erase(it);
            run.bAnswered = true;
            run.sError = Answer(dialog, answer);
            run.bAccepted = run.sError.isEmpty() && dialog.result() == QDialog::Accepted;
        }
        if (!run.sError.isEmpty())
            dialog.setResult(QDialog::Rejected);
    }
    Service().shown[nIndex] = run;
    return run.bAccepted ? QDialog::Accepted : QDialog::Rejected;
}

QString CDialogService::Answer(QDialog& dialog, const SDialogAnswer& answer)
{
    return CAnswerer(dialog, answer).Run();
}

QString CDialogService::Operate(QWidget& window, const SDialogAnswer& answer)
{
    return CAnswerer(window, answer, false).Run();
}

void CDialogService::QueueAnswer(SDialogAnswer answer)
{
    Service().answers.push_back(std::move(answer));
}

std::size_t CDialogService::PendingAnswers()
{
    return Service().answers.size();
}

std::vector<SDialogRun> CDialogService::Shown()
{
    return Service().shown;
}

void CDialogService::Clear()
{
    Service().answers.clear();
    Service().shown.clear();
}

} // namespace VXWin

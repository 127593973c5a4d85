#include "main/projmanager/ui/projectdialogs.h"

#include "main/entry/host/cda.h"
#include "main/projmanager/ui/dialogframe.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace PMNames {

QString RemoveForbidden(const QString& sText, int nCursor, int& nBeforeCursor)
{
    static const QString kForbidden = QStringLiteral("/\\:?*<>\"|");
    QString sClean;
    nBeforeCursor = 0;
    for (int i = 0; i < sText.size(); ++i) {
        if (kForbidden.contains(sText[i])) {
            if (i < nCursor)
                ++nBeforeCursor;
            continue;
        }
        sClean += sText[i];
    }
    return sClean;
}

void Filter(QLineEdit* pEdit)
{
    QObject::connect(pEdit, &QLineEdit::textChanged, pEdit, [pEdit](const QString& sText) {
        int nRemoved = 0;
        const int nCursor = pEdit->cursorPosition();
        const QString sClean = RemoveForbidden(sText, nCursor, nRemoved);
        if (sClean == sText)
            return;
        pEdit->setText(sClean);
        pEdit->setCursorPosition(nCursor - nRemoved);
    });
}

} // namespace PMNames

namespace {

QLineEdit* AddEdit(QFormLayout* pForm, const QString& sLabel, const char* szName, int nId)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(QString::fromLatin1(szName));
    pEdit->setProperty(VXWin::kControlIdProperty, nId);
    pForm->addRow(sLabel, pEdit);
    return pEdit;
}

QDialogButtonBox* AddOkCancel(QDialog* pDialog, QLayout* pLayout)
{
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pButtons->button(QDialogButtonBox::Ok)->setProperty(VXWin::kControlIdProperty, VXWin::kIdOk);
    pButtons->button(QDialogButtonBox::Cancel)
        ->setProperty(VXWin::kControlIdProperty, VXWin::kIdCancel);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, pDialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, pDialog, &QDialog::reject);
    pLayout->addWidget(pButtons);
    return pButtons;
}

} // namespace

CProjectSettingsDlg::CProjectSettingsDlg(int nRequest, const QString& sName, QWidget* pParent)
    : QDialog(pParent), m_pName(new QLineEdit(sName)), m_pLabel(new QLabel)
{
    setObjectName(QStringLiteral("ProjectSettingsDlg"));
    if (nRequest == 1) {
        setWindowTitle(QStringLiteral("Запрос"));
        m_pLabel->setText(QStringLiteral("Введите имя проекта"));
    }
    m_pName->setObjectName(QStringLiteral("name"));
    m_pName->setProperty(VXWin::kControlIdProperty, 8093);
    m_pLabel->setBuddy(m_pName);
    PMNames::Filter(m_pName);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLabel);
    pLayout->addWidget(m_pName);
    AddOkCancel(this, pLayout);
    KeepPlacement(*this, QStringLiteral("ProjectSettingsDlg"));
}

QString CProjectSettingsDlg::Name() const
{
    return m_pName->text();
}

void CProjectSettingsDlg::accept()
{
    if (m_pName->text().isEmpty()) {
        VXWin::CMessageBoxService::Show(QStringLiteral("Требуется ввести имя проекта"),
                                        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning);
        return;
    }
    QDialog::accept();
}

CPM_ProjectProperty::CPM_ProjectProperty(const SValues& values, QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("PM_ProjectProperty"));
    setWindowTitle(QStringLiteral("Свойства проекта"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pLayout->addLayout(pForm);
    m_pLocation = AddEdit(pForm, QStringLiteral("Расположение:"), "location", 8012);
    m_pLocation->setReadOnly(true);
    m_pName = AddEdit(pForm, QStringLiteral("Имя:"), "name", 8081);
    PMNames::Filter(m_pName);
    m_pDesignation = AddEdit(pForm, QStringLiteral("Обозначение:"), "designation", 8156);
    m_pProductName = AddEdit(pForm, QStringLiteral("Наименование изделия:"), "productName", 8157);
    m_pLeadDeveloper =
        AddEdit(pForm, QStringLiteral("Ведущий разработчик:"), "leadDeveloper", 8016);
    m_pDate = new QDateEdit;
    m_pDate->setObjectName(QStringLiteral("date"));
    m_pDate->setProperty(VXWin::kControlIdProperty, 8158);
    m_pDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    pForm->addRow(QStringLiteral("Дата разработки:"), m_pDate);
    AddHelp(*this, *AddOkCancel(this, pLayout), QStringLiteral("::/MMTR/DlgClampSelection.html"));
    KeepPlacement(*this, QStringLiteral("PM_ProjectProperty"));
    m_pLocation->setText(values.sLocation);
    m_pName->setText(values.sName);
    m_pDesignation->setText(values.sDesignation);
    m_pProductName->setText(values.sProductName);
    m_pLeadDeveloper->setText(values.sLeadDeveloper);
    m_pDate->setDate(values.date.isValid() ? values.date.date() : QDate::currentDate());
}

CPM_ProjectProperty::SValues CPM_ProjectProperty::Values() const
{
    return {m_pLocation->text(),    m_pName->text(),          m_pDesignation->text(),
            m_pProductName->text(), m_pLeadDeveloper->text(), QDateTime(m_pDate->date(), QTime())};
}

CCopyFileDlg::CCopyFileDlg(const SFiles& files, QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("CopyFileDlg"));
    setWindowTitle(QStringLiteral("Подтверждение замены файла"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(
        new QLabel(QStringLiteral("Папка уже содержит файл < %1 >").arg(files.sName)));
    pLayout->addWidget(new QLabel(QStringLiteral("Заменить имеющийся файл %1, дата изменения: %2")
                                      .arg(files.sOldSize, files.sOldDate)));
    pLayout->addWidget(new QLabel(QStringLiteral("следующим файлом ? %1, дата изменения: %2")
                                      .arg(files.sNewSize, files.sNewDate)));
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
    pButtons->button(QDialogButtonBox::Yes)->setText(QStringLiteral("Да"));
    pButtons->button(QDialogButtonBox::Yes)->setProperty(VXWin::kControlIdProperty, VXWin::kIdOk);
    pButtons->button(QDialogButtonBox::No)->setText(QStringLiteral("Нет"));
    pButtons->button(QDialogButtonBox::No)
        ->setProperty(VXWin::kControlIdProperty, VXWin::kIdCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

CApparsWithoutTypeDlg::CApparsWithoutTypeDlg(const STexts& texts, QWidget* pParent)
    : QDialog(pParent)
{
    setObjectName(QStringLiteral("ApparsWithoutTypeDlg"));
    setWindowTitle(texts.sTitle);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(texts.sFirstLine));
    auto* pOwner = new QLineEdit(texts.sOwnerName);
    pOwner->setObjectName(QStringLiteral("owner"));
    pOwner->setReadOnly(true);
    pLayout->addWidget(pOwner);
    pLayout->addWidget(new QLabel(texts.sSecondLine));
    auto* pList = new QPlainTextEdit(texts.sList);
    pList->setObjectName(QStringLiteral("list"));
    pList->setReadOnly(true);
    pLayout->addWidget(pList);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok);
    pButtons->button(QDialogButtonBox::Ok)->setProperty(VXWin::kControlIdProperty, VXWin::kIdOk);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    pLayout->addWidget(pButtons);
}

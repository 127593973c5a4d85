#include "main/compdb/ui/getdbpassword.h"

#include "libs/shared/ui/controlid.h"
#include "main/compdb/ui/serverandpathdlg.h"
#include "platform/win/ui/dialogservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using VX_Shared::Named;

CGet_DBPassWord::CGet_DBPassWord(SLoginValues& values, CDBConnectionSettings* pSettings,
                                 QWidget* pParent)
    : QDialog(pParent), m_values(values), m_rules(values, pSettings)
{
    setObjectName(QStringLiteral("CGet_DBPassWord"));
    setWindowTitle(values.sCaption);
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pLayout->addLayout(pForm);

    m_pDBMS = Named(new QComboBox(this), "dbms", 8065);
    for (const char* szItem : kDBMSItems)
        m_pDBMS->addItem(QString::fromLatin1(szItem));
    pForm->addRow(QStringLiteral("Тип СУБД:"), m_pDBMS);
    m_pUser = Named(new QLineEdit(this), "user", 8012);
    m_pUser->setReadOnly(values.bUserLocked);
    pForm->addRow(Named(new QLabel(values.sUserLabel, this), "userLabel", 8095), m_pUser);
    m_pPassword = Named(new QLineEdit(this), "password", 8081);
    m_pPassword->setEchoMode(QLineEdit::Password);
    pForm->addRow(Named(new QLabel(values.sPasswordLabel, this), "passwordLabel", 8120),
                  m_pPassword);
    m_pRemember =
        Named(new QCheckBox(QStringLiteral("Запомнить учетные данные"), this), "remember", 8054);
    pLayout->addWidget(m_pRemember);
    auto* pDatabase = Named(new QPushButton(QStringLiteral("База данных"), this), "database", 8009);
    pLayout->addWidget(pDatabase);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    pLayout->addWidget(pButtons);

    Refresh();
    // Typed letters are kept in upper case.
    connect(m_pUser, &QLineEdit::textEdited, this, [this](const QString& sText) {
        const int nCursor = m_pUser->cursorPosition();
        m_pUser->setText(CLoginRules::NormalizeUser(sText));
        m_pUser->setCursorPosition(nCursor);
    });
    connect(m_pDBMS, &QComboBox::currentIndexChanged, this, [this](int nIndex) {
        ReadControls();
        m_rules.SelectDBMS(nIndex);
        Refresh();
    });
    connect(pDatabase, &QPushButton::clicked, this, &CGet_DBPassWord::ChooseDatabase);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CGet_DBPassWord::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CGet_DBPassWord::reject);
    m_pPassword->setFocus();
    m_pPassword->selectAll();
}

bool CGet_DBPassWord::Run(SLoginValues& values, CDBConnectionSettings* pSettings)
{
    CGet_DBPassWord dialog(values, pSettings);
    return VXWin::CDialogService::Exec(dialog) == QDialog::Accepted;
}

void CGet_DBPassWord::ReadControls()
{
    m_values.sUser = m_pUser->text();
    m_values.sPassword = m_pPassword->text();
    m_values.bRemember = m_pRemember->isChecked();
}

void CGet_DBPassWord::Refresh()
{
    const QSignalBlocker block(m_pDBMS);
    m_pDBMS->setCurrentIndex(m_values.nDBMS);
    m_pUser->setText(CLoginRules::NormalizeUser(m_values.sUser));
    m_pPassword->setText(m_values.sPassword);
    m_pRemember->setChecked(m_values.bRemember);
}

void CGet_DBPassWord::ChooseDatabase()
{
    ReadControls();
    if (!m_rules.CanChooseDatabase())
        return;
    SServerValues server{m_values.nDBMS, m_values.sServer, m_values.sDatabase};
    CServerAndPath_Dlg dialog(server, this);
    if (VXWin::CDialogService::Exec(dialog) != QDialog::Accepted)
        return;
    m_values.sServer = server.sServer;
    m_values.sDatabase = server.sDatabase;
}

void CGet_DBPassWord::accept()
{
    ReadControls();
    m_values.sUser = CLoginRules::NormalizeUser(m_values.sUser);
    if (m_rules.CanAccept())
        QDialog::accept();
}

#include "main/compdb/ui/serverandpathdlg.h"

#include "platform/win/ui/dialogservice.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CServerAndPath_Dlg::CServerAndPath_Dlg(SServerValues& values, QWidget* pParent)
    : QDialog(pParent), m_values(values)
{
    setObjectName(QStringLiteral("CServerAndPath_Dlg"));
    setWindowTitle(QStringLiteral("Выбор базы данных"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pLayout->addLayout(pForm);
    m_pServer = new QLineEdit(values.sServer, this);
    m_pServer->setObjectName(QStringLiteral("server"));
    m_pServer->setProperty(VXWin::kControlIdProperty, 8012);
    m_pServer->setEnabled(CServerRules::IsServerEnabled(values.nDBMS));
    pForm->addRow(CServerRules::ServerLabel(values.nDBMS), m_pServer);
    m_pDatabase = new QLineEdit(values.sDatabase, this);
    m_pDatabase->setObjectName(QStringLiteral("database"));
    m_pDatabase->setProperty(VXWin::kControlIdProperty, 8081);
    auto* pBrowse = new QPushButton(QStringLiteral("..."), this);
    pBrowse->setObjectName(QStringLiteral("browse"));
    pBrowse->setEnabled(CServerRules::IsBrowseEnabled(values.nDBMS));
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pDatabase);
    pRow->addWidget(pBrowse);
    pForm->addRow(CServerRules::DatabaseLabel(values.nDBMS), pRow);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pOk = pButtons->button(QDialogButtonBox::Ok);
    m_pOk->setText(QStringLiteral("OK"));
    pButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    pLayout->addWidget(pButtons);
    m_pOk->setEnabled(CServerRules::IsOkEnabledOnShow(values));

    connect(m_pDatabase, &QLineEdit::textChanged, this, [this](const QString& sText) {
        m_values.sDatabase = sText;
        m_pOk->setEnabled(CServerRules::IsOkEnabled(m_values));
    });
    connect(m_pServer, &QLineEdit::textChanged, this,
            [this](const QString& sText) { m_values.sServer = sText; });
    connect(pBrowse, &QPushButton::clicked, this, &CServerAndPath_Dlg::Browse);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CServerAndPath_Dlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CServerAndPath_Dlg::reject);
}

void CServerAndPath_Dlg::Browse()
{
    QString sFilter = CServerRules::InitialFilter(m_values.nDBMS);
    const QString sPath = QFileDialog::getOpenFileName(this, QString(), m_values.sDatabase,
                                                       CServerRules::BrowseFilter(), &sFilter);
    if (!sPath.isEmpty())
        m_pDatabase->setText(sPath);
}

void CServerAndPath_Dlg::accept()
{
    if (!m_pOk->isEnabled())
        return;
    m_values.sServer = m_pServer->text();
    m_values.sDatabase = m_pDatabase->text();
    CServerRules::Accept(m_values);
    QDialog::accept();
}

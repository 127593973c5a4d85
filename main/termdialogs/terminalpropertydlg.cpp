#include "main/termdialogs/terminalpropertydlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CTerminalPropertyDlg::CTerminalPropertyDlg(CProject* pProject, const QString& sTitle,
                                           QWidget* pParent)
    : CResizeDialog(pParent), m_pProject(pProject), m_pDesignation(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CTerminalPropertyDlg"));
    setWindowTitle(sTitle);
    VX_Shared::Named(m_pDesignation, "designation", 8010);
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Обозначение"), m_pDesignation);
    pLayout->addLayout(pForm);
    VX_Shared::AddOkCancelButtons(this, pLayout);
}

bool CTerminalPropertyDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_pDesignation->setText(m_values.sDesignation);
    return true;
}

void CTerminalPropertyDlg::accept()
{
    m_values.sDesignation = m_pDesignation->text().trimmed();
    CResizeDialog::accept();
}

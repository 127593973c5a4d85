#include "main/termdialogs/terminalpropertydlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/termdialogs/terminalspecificationpage.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

CTerminalPropertyDlg::CTerminalPropertyDlg(CProject* pProject, const QString& sTitle,
                                           QWidget* pParent)
    : CResizeDialog(pParent), m_pProject(pProject), m_pPages(new QTabWidget(this)),
      m_pDesignation(new QLineEdit)
{
    setObjectName(QStringLiteral("CTerminalPropertyDlg"));
    setWindowTitle(sTitle);
    VX_Shared::Named(m_pPages, "pages", VX_Shared::kIdTabControl);
    VX_Shared::Named(m_pDesignation, "designation", 8010);
    auto* pDesignationPage = new QWidget;
    auto* pForm = new QFormLayout(pDesignationPage);
    pForm->addRow(QStringLiteral("Обозначение"), m_pDesignation);
    m_pPages->addTab(pDesignationPage, QStringLiteral("БЦО"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPages);
    VX_Shared::AddOkCancelButtons(this, pLayout);
}

bool CTerminalPropertyDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_pDesignation->setText(m_values.sDesignation);
    // A view of the strip has pages of its own, which this sheet does not offer.
    if (m_pTerminal && m_nMode != kViewMode && !m_pSpecification) {
        m_pSpecification = new CTerminalSpecificationPage(m_pTerminal, this);
        m_pPages->addTab(m_pSpecification, QStringLiteral("Спецификация"));
    }
    return true;
}

void CTerminalPropertyDlg::accept()
{
    m_values.sDesignation = m_pDesignation->text().trimmed();
    CResizeDialog::accept();
}

void CTerminalPropertyDlg::reject()
{
    if (m_pSpecification)
        m_pSpecification->RestoreOpeningTypes();
    CResizeDialog::reject();
}

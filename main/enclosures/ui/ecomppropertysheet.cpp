#include "main/enclosures/ui/ecomppropertysheet.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/ecomppage31dlg.h"
#include "platform/win/ui/dialogservice.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <class T>
CECompPropertyValues ValuesOf(const T& object)
{
    CECompPropertyValues values;
    values.sName = object.m_sName;
    values.sPLMDesignation = object.m_sPLMDesignation;
    values.sDesignation = object.m_sDesignation;
    values.sSpecName = object.m_sSpecName;
    values.sFormat = object.m_sFormat;
    values.sNotes = object.m_sNotes;
    values.catalogueRecord = object.m_catalogueRecord;
    values.sCatalogueText = object.m_sCatalogueText;
    values.nProductItemID = object.m_nProductItemID;
    values.nProductKind = object.m_nProductKind;
    return values;
}

} // namespace

CECompPropertySheet::CECompPropertySheet(CProject* pProject, const QString& sTitle,
                                         QWidget* pParent, int nMode)
    : CResizeDialog(pParent), m_pProject(pProject), m_nMode(nMode), m_pName(new QLineEdit(this)),
      m_pPLMDesignation(new QLineEdit(this)), m_pDesignation(new QLineEdit(this)),
      m_pSpecName(new QLineEdit(this)), m_pFormat(new QLineEdit(this)),
      m_pNotes(new QLineEdit(this)), m_pPages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("CECompPropertySheet"));
    setWindowTitle(sTitle);
    VX_Shared::Named(m_pName, "name", 8001);
    VX_Shared::Named(m_pPLMDesignation, "plmdesignation", 8002);
    VX_Shared::Named(m_pDesignation, "designation", 8003);
    VX_Shared::Named(m_pSpecName, "specname", 8004);
    VX_Shared::Named(m_pFormat, "format", 8005);
    VX_Shared::Named(m_pNotes, "notes", 8006);
    VX_Shared::Named(m_pPages, "pages", VX_Shared::kIdTabControl);
    auto* pSpecification = new QWidget(m_pPages);
    auto* pLayout = new QVBoxLayout(pSpecification);
    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Наименование"), m_pName);
    pForm->addRow(QStringLiteral("Обозначение PDM"), m_pPLMDesignation);
    pForm->addRow(QStringLiteral("Обозначение"), m_pDesignation);
    pForm->addRow(QStringLiteral("Наименование в спецификации"), m_pSpecName);
    pForm->addRow(QStringLiteral("Формат"), m_pFormat);
    pForm->addRow(QStringLiteral("Примечание"), m_pNotes);
    pLayout->addLayout(pForm);
    if (m_nMode == kSurfaceMode) {
        m_pTerminals = VX_Shared::Named(
            new QCheckBox(QStringLiteral("Наличие клеммника/разъёма на поверхности"), this),
            "terminals", 8007);
        m_pLink = VX_Shared::Named(
            new QCheckBox(QStringLiteral("Связь с поверхностью другой оболочки"), this), "link",
            8008);
        pLayout->addWidget(m_pTerminals);
        pLayout->addWidget(m_pLink);
    }
    pLayout->addStretch();
    m_pPages->addTab(pSpecification, QStringLiteral("Спецификация"));
    if (m_nMode == kSurfaceMode) {
        m_pViewsPage = new CECompPage31Dlg(*this, m_pPages);
        m_pPages->addTab(m_pViewsPage, QStringLiteral("Проекционные виды и зоны"));
    }
    auto* pSheetLayout = new QVBoxLayout(this);
    pSheetLayout->addWidget(m_pPages);
    QDialogButtonBox* pButtons = VX_Shared::AddOkCancelButtons(this, pSheetLayout);
    m_pCancel = pButtons->findChild<QPushButton*>(QStringLiteral("cancel"));
}

void CECompPropertySheet::SetBox(CEBox* pBox)
{
    if (pBox)
        m_values = ValuesOf(*pBox);
}

void CECompPropertySheet::SetSurface(CESurface* pSurface)
{
    m_pSurface = pSurface;
    if (!pSurface)
        return;
    m_values = ValuesOf(*pSurface);
    m_values.bTerminals = pSurface->m_bTerminals;
    m_values.bExternalLink = pSurface->m_bExternalLink;
}

bool CECompPropertySheet::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_initial = m_values;
    m_pName->setText(m_values.sName);
    m_pPLMDesignation->setText(m_values.sPLMDesignation);
    m_pDesignation->setText(m_values.sDesignation);
    m_pSpecName->setText(m_values.sSpecName);
    m_pFormat->setText(m_values.sFormat);
    m_pNotes->setText(m_values.sNotes);
    if (m_pTerminals) {
        m_pTerminals->setChecked(m_values.bTerminals);
        m_pLink->setChecked(m_values.bExternalLink);
    }
    return true;
}

int CECompPropertySheet::DoModal()
{
    m_bChanged = false;
    for (;;) {
        if (m_pViewsPage)
            m_pViewsPage->Fill(m_pSurface);
        m_pPages->setCurrentIndex(m_nPage);
        m_nPickRow = -1;
        const int nRun = CResizeDialog::DoModal();
        // A pick ends the run with its own code, which the run's OK/Cancel answer does not carry.
        const int nCode = nRun == VX_Shared::kIdOk ? nRun : result();
        m_nPage = m_pPages->currentIndex();
        QWidget* pManager = parentWidget();
        const bool bManagerShown = pManager && pManager->isVisible();
        if (bManagerShown)
            pManager->hide();
        if (nCode == CECompPage31Dlg::kPickInstallationZone)
            PickInstallationZone(m_nPickRow);
        if (bManagerShown)
            pManager->show();
        if (nCode != CECompPage31Dlg::kPickInstallationZone)
            return nRun;
    }
}

void CECompPropertySheet::SetNotCancellable()
{
    if (m_pCancel)
        m_pCancel->setText(QStringLiteral("Закрыть"));
}

void CECompPropertySheet::EndForPick(int nCode, int nRow)
{
    m_nPickRow = nRow;
    SetNotCancellable();
    done(nCode);
}

void CECompPropertySheet::ApplyPages()
{
    m_values.sName = m_pName->text().trimmed();
    m_values.sPLMDesignation = m_pPLMDesignation->text();
    m_values.sDesignation = m_pDesignation->text();
    m_values.sSpecName = m_pSpecName->text();
    m_values.sFormat = m_pFormat->text();
    m_values.sNotes = m_pNotes->text();
    if (m_pTerminals) {
        m_values.bTerminals = m_pTerminals->isChecked();
        m_values.bExternalLink = m_pLink->isChecked();
    }
}

void CECompPropertySheet::accept()
{
    ApplyPages();
    // An empty name names nothing: the sheet stays open.
    if (m_values.sName.isEmpty())
        return;
    m_bOtherChanged = m_values.sPLMDesignation != m_initial.sPLMDesignation ||
                      m_values.sDesignation != m_initial.sDesignation ||
                      m_values.sSpecName != m_initial.sSpecName ||
                      m_values.sFormat != m_initial.sFormat || m_values.sNotes != m_initial.sNotes;
    CResizeDialog::accept();
}

#include "main/propdialogs/ugopropertiesdlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/entry/host/cda.h"
#include "main/items/apparatus.h"
#include "main/items/ugoe4container.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "platform/draxon/iapplication.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

} // namespace

CUGOPropertiesDlg::CUGOPropertiesDlg(CProject* pProject, QWidget* pParent, bool bInsertOther,
                                     bool bSelectMode, bool bNoTextEdit)
    : CResizeDialog(pParent), m_bInsertOther(bInsertOther), m_bSelectMode(bSelectMode),
      m_bNoTextEdit(bNoTextEdit), m_pProject(pProject), m_pCode(new QLineEdit(this)),
      m_pComponent(new QComboBox(this))
{
    setObjectName(QStringLiteral("CUGOPropertiesDlg"));
    setWindowTitle(QStringLiteral("Свойства аппарата"));
    VX_Shared::Named(m_pCode, "designation", 8010);
    VX_Shared::Named(m_pComponent, "component", 8011);
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("БЦО"), m_pCode);
    pForm->addRow(QStringLiteral("Тип изделия"), m_pComponent);
    pLayout->addLayout(pForm);
    VX_Shared::AddOkCancelButtons(this, pLayout);
}

bool CUGOPropertiesDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    if (m_pApparatus)
        m_pCode->setText(m_pApparatus->GetBCO().GetCode());
    if (m_pConnectionSymbol && m_pConnectionSymbol->GetApparatus())
        m_pCode->setText(m_pConnectionSymbol->GetApparatus()->GetBCO().GetCode());
    if (!m_pSymbol)
        return true;
    m_values = UGOProperties::Read(*m_pSymbol);
    m_pCode->setText(m_values.sCode);
    m_pComponent->clear();
    m_pComponent->addItem(QString()); // no component
    for (const SUGOComponent& component : m_values.components)
        m_pComponent->addItem(component.sName);
    m_pComponent->setCurrentIndex(m_values.nComponent + 1);
    return true;
}

void CUGOPropertiesDlg::accept()
{
    if (m_pApparatus && !m_pSymbol) {
        CBCO bco = m_pApparatus->GetBCO();
        bco.SetCodes(m_pCode->text().trimmed(), bco.GetSecondCode());
        m_pApparatus->SetBCO(bco);
        if (m_bNewApparatus && m_pProject)
            m_pProject->GetAppContainer().Add(*m_pApparatus);
    }
    if (m_pConnectionSymbol) {
        if (CApparatus* pApparatus = m_pConnectionSymbol->GetApparatus()) {
            CBCO bco = pApparatus->GetBCO();
            bco.SetCodes(m_pCode->text().trimmed(), bco.GetSecondCode());
            bco.Update();
            pApparatus->SetBCO(bco);
        }
        m_pConnectionSymbol->RefreshTexts();
        if (Draxon::IDocument* pDocument = ActiveDocument())
            m_pConnectionSymbol->Rebuild(pDocument);
    }
    if (m_pSymbol) {
        m_values.sCode = m_pCode->text().trimmed();
        m_values.nComponent = m_pComponent->currentIndex() - 1;
        if (!UGOProperties::Apply(ActiveDocument(), *m_pSymbol, m_values))
            return;
    }
    CResizeDialog::accept();
}

void CUGOPropertiesDlg::reject()
{
    if (m_pSymbol && m_bNewInsertion) {
        UGOProperties::UndoInsertion(ActiveDocument(), *m_pSymbol);
        m_pSymbol = nullptr;
    }
    if (m_pConnectionSymbol && m_bNewInsertion) {
        // Its apparatus has no other symbol and goes with it.
        if (CUGOE4Container* pOwner = m_pConnectionSymbol->GetOwner())
            pOwner->DeleteUGO(m_pConnectionSymbol->GetID(), true);
        m_pConnectionSymbol = nullptr;
    }
    CResizeDialog::reject();
}

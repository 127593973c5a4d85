#include "main/enclosures/ui/ecompmoveappardlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CECompMoveApparDlg::CECompMoveApparDlg(CEComponents& components, CESurface* pSource,
                                       QWidget* pParent)
    : CResizeDialog(pParent), m_components(components), m_pSource(pSource),
      m_pApparatus(new QListWidget(this)), m_pSurface(new QComboBox(this)),
      m_pReturn(new QCheckBox(QStringLiteral("Возврат в диалог"), this))
{
    setObjectName(QStringLiteral("CECompMoveApparDlg"));
    setWindowTitle(QStringLiteral("Перемещение аппарата на другую поверхность"));
    VX_Shared::Named(m_pApparatus, "apparatus", 8001);
    VX_Shared::Named(m_pSurface, "surface", 8002);
    VX_Shared::Named(m_pReturn, "back", 8003);
    // Each item the script names is added to or taken from the choice.
    m_pApparatus->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(QStringLiteral("Аппараты:"), this));
    pLayout->addWidget(m_pApparatus);
    pLayout->addWidget(new QLabel(QStringLiteral("Поверхность:"), this));
    pLayout->addWidget(m_pSurface);
    pLayout->addWidget(m_pReturn);
    QDialogButtonBox* pButtons = VX_Shared::AddOkCancelButtons(this, pLayout);
    if (auto* pOk = pButtons->findChild<QPushButton*>(QStringLiteral("ok")))
        pOk->setText(QStringLiteral("Переместить"));
}

bool CECompMoveApparDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_pApparatus->clear();
    for (CApparatus* pApparatus : m_offered) {
        auto* pItem = new QListWidgetItem(pApparatus->GetDisplayBCOText(), m_pApparatus);
        pItem->setSelected(pApparatus == m_pSelected);
    }
    m_targets.clear();
    m_pSurface->clear();
    std::vector<CESurface*> surfaces;
    m_components.GetAllSurfaces(surfaces);
    for (CESurface* pSurface : surfaces) {
        if (pSurface == m_pSource)
            continue;
        m_targets.push_back(pSurface);
        m_pSurface->addItem(pSurface->GetBox()->m_sName + QLatin1Char('\\') + pSurface->m_sName);
        if (pSurface == m_pLastTarget)
            m_pSurface->setCurrentIndex(m_pSurface->count() - 1);
    }
    return true;
}

void CECompMoveApparDlg::accept()
{
    const int nTarget = m_pSurface->currentIndex();
    m_chosen.clear();
    for (int i = 0; i < m_pApparatus->count(); ++i)
        if (m_pApparatus->item(i)->isSelected())
            m_chosen.push_back(m_offered[std::size_t(i)]);
    // Nothing to move or nowhere to go: the dialog stays.
    if (nTarget < 0 || m_chosen.empty())
        return;
    m_pTarget = m_targets[std::size_t(nTarget)];
    m_bReturn = m_pReturn->isChecked();
    CResizeDialog::accept();
}

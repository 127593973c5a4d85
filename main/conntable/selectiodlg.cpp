#include "main/conntable/selectiodlg.h"

#include "libs/shared/sorting.h"
#include "libs/shared/ui/controlid.h"
#include "main/items/cable.h"
#include "main/items/cablecontainer.h"
#include "main/items/cabledescription.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

CSelectIODlg::CSelectIODlg(CProject* pProject, QWidget* pParent)
    : CResizeDialog(pParent), m_pProject(pProject), m_pList(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CSelectIODlg"));
    m_sPlacementSection = QStringLiteral("SaveSettingForSelectIODlg");
    VX_Shared::Named(m_pList, "markings", 8053);
    m_pList->setRootIsDecorated(false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pList);
    auto* pButtons = new QDialogButtonBox(this);
    VX_Shared::Named(pButtons->addButton(QDialogButtonBox::Ok), "ok", VX_Shared::kIdOk);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole),
                     "cancel", VX_Shared::kIdCancel);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CSelectIODlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CSelectIODlg::reject);
    // A click on a row, or on its mark, chooses it.
    connect(m_pList, &QTreeWidget::clicked, this,
            [this](const QModelIndex& index) { CheckOnly(m_pList->topLevelItem(index.row())); });
    connect(m_pList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* pItem, int) { CheckOnly(pItem); });
}

bool CSelectIODlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Выбор кабелей (жгутов)"));
    m_pList->setHeaderLabels({QStringLiteral("Маркировка кабеля (жгута)")});
    QStringList rows = m_lstMarkings;
    std::stable_sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) {
        return CSorting::Cmp_AsInt(a, b) > 0;
    });
    const QSignalBlocker block(m_pList);
    m_pList->clear();
    for (const QString& sRow : rows) {
        auto* pItem = new QTreeWidgetItem(m_pList, {sRow});
        pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool bChecked =
            m_strMarking.isEmpty() ? m_pList->topLevelItemCount() == 1 : sRow == m_strMarking;
        pItem->setCheckState(0, bChecked ? Qt::Checked : Qt::Unchecked);
    }
    return true;
}

void CSelectIODlg::CheckOnly(QTreeWidgetItem* pItem)
{
    if (!pItem)
        return;
    const QSignalBlocker block(m_pList);
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pRow = m_pList->topLevelItem(i);
        pRow->setCheckState(0, pRow == pItem ? Qt::Checked : Qt::Unchecked);
    }
}

void CSelectIODlg::accept()
{
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pRow = m_pList->topLevelItem(i);
        if (pRow->checkState(0) != Qt::Checked)
            continue;
        m_nSelectedID = -1;
        m_strMarking = pRow->text(0);
        if (!m_pProject)
            break;
        if (m_nMode == kHopMode) {
            for (const CTraceSurface& hop : m_pProject->GetTraceSurfaceContainer())
                if (hop.GetName() == m_strMarking) {
                    m_nSelectedID = int(hop.GetID());
                    break;
                }
        } else if (m_nMode == kCableMode) {
            if (const CCable* pCable = m_pProject->GetCableContainer().FindByNumber(m_strMarking)) {
                m_nSelectedID = int(pCable->GetID());
                m_strDescription =
                    pCable->GetDescription() ? pCable->GetDescription()->GetName() : QString();
            }
        }
        break;
    }
    CResizeDialog::accept();
}

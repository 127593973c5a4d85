#include "main/smalldlg/selectdatafromlistdlg.h"

#include "libs/shared/ui/controlid.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CSelectDataFromListDlg::CSelectDataFromListDlg(QWidget* pParent)
    : CResizeDialog(pParent), m_pPrompt(new QLabel(this)), m_pList(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CSelectDataFromListDlg"));
    VX_Shared::Named(m_pPrompt, "prompt", 8095);
    VX_Shared::Named(m_pList, "list", 8053);
    m_pPrompt->setWordWrap(true);
    m_pList->setRootIsDecorated(false);
    m_pList->setColumnCount(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPrompt);
    pLayout->addWidget(m_pList);
    auto* pButtons = new QDialogButtonBox(this);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "ok",
                     VX_Shared::kIdOk);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("Авто"), QDialogButtonBox::RejectRole),
                     "auto", VX_Shared::kIdCancel);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CSelectDataFromListDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CSelectDataFromListDlg::reject);
}

bool CSelectDataFromListDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    setWindowTitle(m_sCaption);
    m_pPrompt->setText(m_sPrompt);
    m_pList->clear();
    m_pList->setHeaderLabels({m_sHeader});
    for (const QString& sItem : m_items)
        m_pList->addTopLevelItem(new QTreeWidgetItem({sItem}));
    if (!m_items.isEmpty())
        m_pList->setCurrentItem(m_pList->topLevelItem(0));
    return true;
}

void CSelectDataFromListDlg::accept()
{
    const int nRow = m_pList->indexOfTopLevelItem(m_pList->currentItem());
    if (nRow < 0 || nRow >= m_items.size())
        return;
    m_nSelected = nRow;
    CResizeDialog::accept();
}

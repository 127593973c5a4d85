#include "main/projmanager/ui/selecttypedocument.h"

#include "main/projmanager/newdocument.h"
#include "main/projmanager/ui/dialogframe.h"
#include "main/settings/regappsettings.h"
#include "platform/win/ui/dialogservice.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

CSelectTypeDocument::CSelectTypeDocument(CProject* pProject, QWidget* pParent)
    : QDialog(pParent), m_pProject(pProject), m_pTabs(new QTabBar), m_pList(new QListWidget),
      m_filter(pProject), m_pTree(new QTreeView)
{
    setObjectName(QStringLiteral("SelectTypeDocument"));
    setWindowTitle(QStringLiteral("Новый документ"));
    m_pTabs->setObjectName(QStringLiteral("tabs"));
    m_pTabs->setProperty(VXWin::kControlIdProperty, 8064);
    m_pTabs->addTab(QStringLiteral("Системные"));
    m_pTabs->addTab(QStringLiteral("Пользовательские"));
    m_pList->setObjectName(QStringLiteral("kind"));
    m_pList->setProperty(VXWin::kControlIdProperty, 8016);
    m_pTree->setObjectName(QStringLiteral("objects"));
    m_pTree->setProperty(VXWin::kControlIdProperty, 8019);
    m_pTree->setHeaderHidden(true);
    m_pTree->setModel(&m_filter.Model());
    m_pTree->installEventFilter(this);
    connect(m_pTree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        m_filter.OnUserToggle(m_filter.Model().itemFromIndex(index));
    });
    m_filter.m_onCheckChanged = [this] { UpdateOk(); };

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pList);
    auto* pRight = new QVBoxLayout;
    pRight->addWidget(new QLabel(QStringLiteral("Создать для:")));
    pRight->addWidget(m_pTree);
    pRow->addLayout(pRight);
    pLayout->addLayout(pRow);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_pOk = pButtons->button(QDialogButtonBox::Ok);
    m_pOk->setProperty(VXWin::kControlIdProperty, VXWin::kIdOk);
    pButtons->button(QDialogButtonBox::Cancel)
        ->setProperty(VXWin::kControlIdProperty, VXWin::kIdCancel);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AddHelp(*this, *pButtons, QStringLiteral("::/Projects/DialogNewDocum.html"));
    pLayout->addWidget(pButtons);
    KeepPlacement(*this, QStringLiteral("SelectTypeDocument"));

    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int nTab) {
        if (nTab == m_nTab)
            return;
        m_nTab = nTab;
        FillList();
    });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] {
        RebuildChoices();
        UpdateOk();
    });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_pOk->isEnabled())
            accept();
    });
    FillList();
}

void CSelectTypeDocument::FillList()
{
    m_pList->clear();
    if (m_nTab == 0) {
        const bool bPlc = CRegAppSettings::Current().GetProfileInt(
                              QStringLiteral("Редактор документации ПЛК"),
                              QStringLiteral("Создавать документы ПЛК"), 0) != 0;
        for (const PMNewDocument::SKind& kind : PMNewDocument::SystemKinds(bPlc)) {
            auto* pItem = new QListWidgetItem(kind.sName, m_pList);
            pItem->setData(Qt::UserRole, kind.nType);
        }
        m_pList->setCurrentRow(0);
    }
    // The user report forms come from the component database's form store, which the library
    // does not hold yet: the tab stays empty.
    if (m_pList->count() == 0)
        RebuildChoices();
    UpdateOk();
}

void CSelectTypeDocument::RebuildChoices()
{
    m_filter.ClearParams();
    const QListWidgetItem* pItem = m_pList->currentItem();
    if (m_nTab == 0 && pItem) {
        auto pParam = std::make_unique<CFilterTreeCtrl::CFilterParam>();
        for (const int nKey : PMNewDocument::FilterKeys(pItem->data(Qt::UserRole).toInt()))
            pParam->SetKey(nKey, true);
        if (pParam->HasKeys())
            m_filter.AddParam(std::move(pParam));
    }
    m_filter.Fill();
    for (QStandardItem* pExpanded : m_filter.ExpandedItems())
        m_pTree->expand(pExpanded->index());
}

void CSelectTypeDocument::UpdateOk()
{
    if (!m_filter.HasParams()) {
        m_pOk->setEnabled(m_pList->currentRow() >= 0);
        return;
    }
    bool bChosen = false;
    for (const CFilterTreeCtrl::CItem* pItem : m_filter.GetCheckedItems())
        bChosen = bChosen || pItem->nType != CFilterTreeCtrl::kGroupItem;
    m_pOk->setEnabled(bChosen);
}

bool CSelectTypeDocument::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pTree && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Space) {
        m_filter.OnUserToggle(m_filter.Model().itemFromIndex(m_pTree->currentIndex()));
        return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

std::vector<CFilterTreeCtrl::CItem> CSelectTypeDocument::Chosen(int nItemType) const
{
    std::vector<CFilterTreeCtrl::CItem> chosen;
    for (const CFilterTreeCtrl::CItem& item : m_chosen)
        if (item.nType == nItemType)
            chosen.push_back(item);
    return chosen;
}

void CSelectTypeDocument::accept()
{
    const QListWidgetItem* pItem = m_pList->currentItem();
    if (!pItem)
        return;
    m_nDocumentType = pItem->data(Qt::UserRole).toInt();
    m_chosen.clear();
    for (const CFilterTreeCtrl::CItem* pChosen : m_filter.GetCheckedItems())
        if (pChosen->nType != CFilterTreeCtrl::kGroupItem)
            m_chosen.push_back(*pChosen);
    QDialog::accept();
}

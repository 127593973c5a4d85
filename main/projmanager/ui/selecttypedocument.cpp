#include "main/projmanager/ui/selecttypedocument.h"

#include "libs/report/reportform.h"
#include "main/compdb/ugodbsave.h"
#include "main/compdb/userreportforms.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/ui/dialogframe.h"
#include "main/settings/regappsettings.h"
#include "main/settings/syssettings.h"
#include "platform/win/ui/dialogservice.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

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
    // The user report forms of the component database, by name.
    if (CUGODBSave::Instance().IsConnected()) {
        CUserReportForms(&CUGODBSave::Instance().Database()).GetList(m_forms);
        std::sort(m_forms.begin(), m_forms.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }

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
    } else {
        for (std::size_t i = 0; i < m_forms.size(); ++i) {
            auto* pItem = new QListWidgetItem(m_forms[i].first, m_pList);
            pItem->setData(Qt::UserRole, int(i));
        }
        m_pList->setCurrentRow(0);
    }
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
    } else if (pItem) {
        AddFormParams(m_forms[std::size_t(pItem->data(Qt::UserRole).toInt())].second);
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

void CSelectTypeDocument::AddFormParams(const QUuid& form)
{
    // The form travels through a file of its own in the temporary folder.
    const QString sPath = CSysSettings().GetTempFolder() + QStringLiteral("~vx_rf.xml");
    QByteArray buffer;
    if (!CUserReportForms(&CUGODBSave::Instance().Database()).ExportXml(form, sPath, buffer))
        return;
    VX_Report::CReportForm reportForm;
    const bool bLoaded = reportForm.Load(sPath);
    QFile::remove(sPath);
    if (!bLoaded)
        return;
    for (auto& pParam : PMNewDocument::FormFilterParams(reportForm))
        m_filter.AddParam(std::move(pParam));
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
    if (m_nTab == 0) {
        m_nDocumentType = pItem->data(Qt::UserRole).toInt();
    } else {
        const auto& [sName, id] = m_forms[std::size_t(pItem->data(Qt::UserRole).toInt())];
        m_nDocumentType = 31;
        m_formID = id;
        m_sFormName = sName;
    }
    m_chosen.clear();
    for (const CFilterTreeCtrl::CItem* pChosen : m_filter.GetCheckedItems())
        if (pChosen->nType != CFilterTreeCtrl::kGroupItem)
            m_chosen.push_back(*pChosen);
    QDialog::accept();
}

#include "main/wizards/selectugodlg.h"

#include "libs/shared/ui/controlid.h"
#include "main/compdb/ugodbsave.h"
#include "main/symbols/ugoe3description.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The folder selected last, selected again when a dialog opens; it outlives the dialogs.
std::int32_t g_nLastFolder = 0;

constexpr int kFolderRole = Qt::UserRole;
constexpr int kSymbolRole = Qt::UserRole;

} // namespace

CSelectUGODlg::CSelectUGODlg(int nKind, QWidget* pParent)
    : CResizeDialog(pParent), m_pFolders(new QTreeWidget(this)), m_pSymbols(new QListWidget(this)),
      m_pDescription(new QLineEdit(this)), m_pAngle(new QComboBox(this)),
      m_pKeepOpen(new QCheckBox(QStringLiteral("Возврат в диалог"), this)),
      m_pOk(new QPushButton(QStringLiteral("OK"), this)),
      m_pConditional(new QPushButton(QStringLiteral("Условная вставка"), this))
{
    m_values.nKind = nKind;
    setObjectName(QStringLiteral("CSelectUGODlg"));
    setWindowTitle(QStringLiteral("Выбор УГО"));
    m_sPlacementSection = QStringLiteral("SaveSettingForSelectUGODlg");
    VX_Shared::Named(m_pFolders, "folders", 8019);
    VX_Shared::Named(m_pSymbols, "symbols", 8016);
    VX_Shared::Named(m_pDescription, "description", 8012);
    VX_Shared::Named(m_pAngle, "angle", 8065);
    VX_Shared::Named(m_pKeepOpen, "keepOpen", 8147);
    VX_Shared::Named(m_pOk, "ok", VX_Shared::kIdOk);
    VX_Shared::Named(m_pConditional, "conditional", 8245);
    auto* pClose = VX_Shared::Named(new QPushButton(QStringLiteral("Закрыть"), this), "cancel",
                                    VX_Shared::kIdCancel);
    m_pFolders->setHeaderHidden(true);
    m_pDescription->setReadOnly(true);

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(m_pFolders, 0, 0, 3, 1);
    auto* pAngleRow = new QHBoxLayout;
    pAngleRow->addWidget(VX_Shared::Named(new QLabel(QStringLiteral("Угол поворота УГО:"), this),
                                          "angleLabel", 8095));
    pAngleRow->addWidget(m_pAngle, 1);
    pLayout->addLayout(pAngleRow, 0, 1);
    pLayout->addWidget(m_pSymbols, 1, 1);
    pLayout->addWidget(m_pDescription, 2, 1);
    auto* pButtons = new QVBoxLayout;
    for (QWidget* pButton : std::initializer_list<QWidget*>{m_pOk, m_pConditional, pClose})
        pButtons->addWidget(pButton);
    pButtons->addWidget(m_pKeepOpen);
    pButtons->addStretch();
    pLayout->addLayout(pButtons, 0, 2, 3, 1);
    pLayout->setColumnStretch(1, 1);

    connect(m_pFolders, &QTreeWidget::currentItemChanged, this, [this] { OnFolderChanged(); });
    connect(m_pSymbols, &QListWidget::currentRowChanged, this, [this] { OnSymbolChanged(); });
    connect(m_pSymbols, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_pOk->isEnabled())
            Choose(false);
    });
    connect(m_pAngle, &QComboBox::currentIndexChanged, this, [this] { OnAngleChanged(); });
    connect(m_pKeepOpen, &QCheckBox::toggled, this, [this](bool bOn) {
        m_values.bKeepOpen = bOn;
        SelectUGO::WriteSettings(m_values);
    });
    // The button that ends the dialog says whether the insertion is conditional, so a
    // conditional choice never carries over into the next run.
    connect(m_pOk, &QPushButton::clicked, this, [this] { Choose(false); });
    connect(m_pConditional, &QPushButton::clicked, this, [this] { Choose(true); });
    connect(pClose, &QPushButton::clicked, this, &CSelectUGODlg::reject);
}

CSelectUGODlg::~CSelectUGODlg() = default;

bool CSelectUGODlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    if (!m_bLoaded) {
        m_root.Clear();
        CUGODBSave& holder = CUGODBSave::Instance();
        holder.LoadFolderTree(&m_root, m_values.nKind, 0);
        holder.m_pRootFolder = nullptr; // the tree is the dialog's
        m_bLoaded = true;
    }
    SelectUGO::ReadSettings(m_values);
    {
        const QSignalBlocker block(m_pKeepOpen);
        m_pKeepOpen->setChecked(m_values.bKeepOpen);
    }
    FillAngles(SelectUGO::AllowedRotations(nullptr));

    m_pFolders->clear();
    auto* pRoot = new QTreeWidgetItem(m_pFolders, {m_root.m_strName});
    pRoot->setData(0, kFolderRole, m_root.m_nId);
    FillTree(pRoot, m_root);
    pRoot->setExpanded(true);
    QTreeWidgetItem* pLast = nullptr;
    for (QTreeWidgetItemIterator it(m_pFolders); *it && !pLast; ++it)
        if ((*it)->data(0, kFolderRole).toInt() == g_nLastFolder)
            pLast = *it;
    m_pFolders->setCurrentItem(pLast ? pLast : pRoot);
    EnableChoice();
    return true;
}

void CSelectUGODlg::FillTree(QTreeWidgetItem* pItem, const CUGOFolderNode& folder)
{
    for (const auto& pChild : folder.m_Children) {
        auto* pChildItem = new QTreeWidgetItem(pItem, {pChild->m_strName});
        pChildItem->setData(0, kFolderRole, pChild->m_nId);
        FillTree(pChildItem, *pChild);
    }
}

const CUGOFolderNode* CSelectUGODlg::FindFolder(const CUGOFolderNode& folder,
                                                std::int32_t nId) const
{
    if (folder.m_nId == nId)
        return &folder;
    for (const auto& pChild : folder.m_Children)
        if (const CUGOFolderNode* pFound = FindFolder(*pChild, nId))
            return pFound;
    return nullptr;
}

void CSelectUGODlg::OnFolderChanged()
{
    m_pSymbols->clear();
    m_values.chosen = QUuid();
    m_pDescription->clear();
    if (QTreeWidgetItem* pItem = m_pFolders->currentItem()) {
        g_nLastFolder = pItem->data(0, kFolderRole).toInt();
        if (const CUGOFolderNode* pFolder = FindFolder(m_root, g_nLastFolder))
            for (const auto& [sName, guid] : pFolder->m_Symbols) {
                auto* pRow = new QListWidgetItem(sName, m_pSymbols);
                pRow->setData(kSymbolRole, guid);
            }
    }
    EnableChoice();
}

void CSelectUGODlg::OnSymbolChanged()
{
    QListWidgetItem* pRow = m_pSymbols->currentItem();
    m_values.chosen = pRow ? pRow->data(kSymbolRole).toUuid() : QUuid();
    if (pRow) {
        CUGODBSave& holder = CUGODBSave::Instance();
        CUGOE3Description description;
        if (holder.LoadUGO(m_values.chosen, description) == 0)
            FillAngles(SelectUGO::AllowedRotations(&description));
        QString sText;
        if (holder.GetSymbolDescription(m_values.chosen, sText))
            m_pDescription->setText(sText);
    }
    EnableChoice();
}

void CSelectUGODlg::FillAngles(const std::vector<std::int32_t>& rows)
{
    const std::int32_t nWanted = m_values.nRotation;
    {
        const QSignalBlocker block(m_pAngle);
        m_pAngle->clear();
        for (const std::int32_t nRow : rows)
            m_pAngle->addItem(SelectUGO::RotationTexts().at(nRow));
    }
    const int nIndex = m_pAngle->findText(SelectUGO::RotationTexts().value(nWanted));
    m_pAngle->setCurrentIndex(nIndex >= 0 ? nIndex : 0);
    OnAngleChanged();
}

void CSelectUGODlg::OnAngleChanged()
{
    const std::int32_t nRow = SelectUGO::RotationOfText(m_pAngle->currentText());
    if (nRow < 0)
        return;
    m_values.nRotation = nRow;
    SelectUGO::WriteSettings(m_values);
}

void CSelectUGODlg::EnableChoice()
{
    const bool bChosen = m_pSymbols->currentItem() != nullptr && !m_values.chosen.isNull();
    m_pOk->setEnabled(bChosen);
    m_pConditional->setEnabled(bChosen);
}

void CSelectUGODlg::Choose(bool bConditional)
{
    m_values.bConditional = bConditional;
    accept();
}

void CSelectUGODlg::accept()
{
    if (m_values.chosen.isNull())
        return;
    OnAngleChanged();
    CResizeDialog::accept();
}

void CSelectUGODlg::reject()
{
    m_values.bConditional = false;
    CResizeDialog::reject();
}

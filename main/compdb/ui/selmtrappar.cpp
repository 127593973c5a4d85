#include "main/compdb/ui/selmtrappar.h"

#include "libs/shared/profile.h"
#include "libs/shared/sorting.h"
#include "libs/shared/ui/controlid.h"
#include "main/compdb/ui/catalogmodel.h"
#include "main/controls/grid.h"
#include "platform/win/messagebox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTreeView>

using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

using VX_Shared::Dlu;
using VX_Shared::Named;

namespace {

constexpr char kSection[] = "SaveSettingForSelMTRAppar";
constexpr int kImageTable = 8;
constexpr int kImagePlaceholder = 10;
constexpr int kMinQuantity = 1;
constexpr int kMaxQuantity = 9999;

constexpr int kFilterIds[kFilterFieldCount] = {8666, 8667, 8668, 8669, 8670};
constexpr const char* kFilterNames[kFilterFieldCount] = {"groupFilter", "nameFilter", "gostFilter",
                                                         "supplierFilter", "okpFilter"};
constexpr const char* kFilterLabels[kFilterFieldCount] = {
    "Группа:", "Наименование:", "ГОСТ; ТУ;...:", "Поставщик:", "ОКП:"};
constexpr int kFilterLabelIds[kFilterFieldCount] = {8554, 8672, 8673, 8674, 8675};

// Stand-ins for the library's icons, by the index the tree and the list give them.
std::vector<QIcon> TreeImages(const QStyle& style)
{
    const QIcon folder = style.standardIcon(QStyle::SP_DirIcon);
    const QIcon open = style.standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon table = style.standardIcon(QStyle::SP_FileDialogDetailedView);
    const QIcon info = style.standardIcon(QStyle::SP_MessageBoxInformation);
    return {folder, open, folder, open, folder, open, folder, open, table, table, info};
}

} // namespace

CSelMTRAppar::CListItemData::CListItemData(const QUuid& id, int nColumns) : m_id(id)
{
    m_texts.reserve(nColumns);
}

int CSelMTRAppar::CListItemData::Compare(const CListCtrlEx::CListItemData& other, int nColumn) const
{
    const auto* pOther = dynamic_cast<const CListItemData*>(&other);
    if (!pOther || nColumn < 0 || nColumn >= m_texts.size() || nColumn >= pOther->m_texts.size())
        return 0;
    return CSorting::Cmp_AsInt(m_texts[nColumn], pOther->m_texts[nColumn]);
}

CSelMTRAppar::CSelMTRAppar(VX_DB::CDatabaseMng* db, const std::vector<QUuid>* symbolFilter,
                           int mode, bool checkAllowed, QWidget* pParent)
    : CResizeDialog(pParent), m_rules(m_values, db, symbolFilter)
{
    m_values.mode = mode;
    m_values.checkAllowed = checkAllowed;
    m_sPlacementSection = QLatin1String(kSection);
    setObjectName(QStringLiteral("CSelMTRAppar"));
    VX_Shared::SetControlId(this, 8049);
    BuildControls();
    if (checkAllowed)
        m_rules.CollectAllowedRecords();
}

CSelMTRAppar::~CSelMTRAppar() = default;

void CSelMTRAppar::BuildControls()
{
    setWindowTitle(QStringLiteral("Выбор типа изделия"));
    setSizeGripEnabled(false);
    resize(Dlu(0, 0, 482, 320).size());
    m_treeImages = TreeImages(*style());
    m_listImages = {style()->standardIcon(QStyle::SP_DialogApplyButton),
                    style()->standardIcon(QStyle::SP_MessageBoxWarning)};

    m_pCatalogModel = new CCatalogModel(this);
    m_pCatalogTree = Named(new QTreeView(this), "catalogue", 8019);
    m_pCatalogTree->setModel(m_pCatalogModel);
    m_pCatalogTree->setHeaderHidden(true);
    m_pCatalogTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pCatalogTree->setGeometry(Dlu(6, 6, 224, 179));
    m_pCatalogModel->SetFetcher([this](const QModelIndex& index) { ExpandNode(index); });

    m_pRecordList = Named(new CListCtrlEx(this), "record", 8016);
    m_pRecordList->setGeometry(Dlu(234, 6, 242, 179));
    m_pRecordList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pRecordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pDocumentGrid = Named(new CGrid(this), "documents", 8017);
    m_pDocumentGrid->setGeometry(Dlu(234, 189, 242, 86));

    m_pOkButton = Named(new QPushButton(QStringLiteral("OK"), this), "ok", 1);
    m_pOkButton->setGeometry(Dlu(320, 298, 50, 14));
    m_pOkButton->setDefault(true);
    auto* pCancel = Named(new QPushButton(QStringLiteral("Отмена"), this), "cancel", 2);
    pCancel->setGeometry(Dlu(373, 298, 50, 14));
    m_pViewButton = Named(new QPushButton(QStringLiteral("Просмотр..."), this), "view", 8009);
    m_pViewButton->setGeometry(Dlu(426, 282, 50, 14));
    m_pViewButton->setVisible(false);
    m_pQuantityLabel =
        Named(new QLabel(QStringLiteral("Количество:"), this), "quantityLabel", 8095);
    m_pQuantityLabel->setGeometry(Dlu(234, 300, 44, 8));
    m_pQuantity = Named(new QSpinBox(this), "quantity", 8012);
    m_pQuantity->setGeometry(Dlu(279, 298, 34, 14));
    m_pQuantity->setRange(kMinQuantity, kMaxQuantity);
    m_pQuantityLabel->setEnabled(false);
    m_pQuantity->setEnabled(false);

    auto* pGroup = Named(new QGroupBox(QStringLiteral("Фильтр"), this), "filterGroup", 8120);
    pGroup->setGeometry(Dlu(6, 185, 224, 127));
    const QPoint origin = pGroup->geometry().topLeft();
    const auto place = [&](QWidget* pWidget, int x, int y, int cx, int cy) {
        pWidget->setParent(pGroup);
        pWidget->setGeometry(Dlu(x, y, cx, cy).translated(-origin));
    };
    m_pHideEmpty = Named(new QCheckBox(QStringLiteral("Скрывать каталоги без подходящих записей")),
                         "hideEmpty", 8333);
    place(m_pHideEmpty, 9, 199, 218, 8);
    m_pBySymbols =
        Named(new QCheckBox(QStringLiteral("Выбирать аппарат по УГО")), "bySymbols", 8332);
    place(m_pBySymbols, 9, 213, 106, 8);
    for (int i = 0; i < kFilterFieldCount; ++i) {
        auto* pLabel =
            Named(new QLabel(QString::fromUtf8(kFilterLabels[i])), "", kFilterLabelIds[i]);
        place(pLabel, 9, 228 + 14 * i, 50, 8);
        QComboBox* pCombo = Named(new QComboBox, kFilterNames[i], kFilterIds[i]);
        pCombo->setEditable(true);
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        place(pCombo, 65, 226 + 14 * i, 162, 12);
        pLabel->setBuddy(pCombo);
        m_filterCombos[std::size_t(i)] = pCombo;
    }
    m_pContactFilter = Named(new QCheckBox(QStringLiteral("Количество контактов перемычки")),
                             "contactFilter", 8574);
    place(m_pContactFilter, 9, 300, 130, 10);
    m_pCompare = Named(new QComboBox, "contactCompare", 8572);
    m_pCompare->addItems(CSelMTRApparRules::ContactComparisonTexts());
    place(m_pCompare, 148, 298, 50, 12);
    m_pContactCount = Named(new QLineEdit, "contactCount", 8573);
    m_pContactCount->setValidator(new QIntValidator(0, 999999, m_pContactCount));
    place(m_pContactCount, 202, 298, 25, 12);

    connect(m_pCatalogTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnTreeSelection(current); });
    connect(m_pCatalogTree, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { ExpandNode(index); });
    connect(m_pRecordList, &QTreeWidget::itemSelectionChanged, this,
            [this] { OnRecordSelection(); });
    connect(m_pRecordList, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_pRecordList->header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_bUpdating)
            SaveColumnWidths();
    });
    connect(m_pDocumentGrid, &CSuperGridCtrl::buttonClicked, this, [this] { OpenDocument(); });
    connect(m_pDocumentGrid, &QAbstractItemView::doubleClicked, this, [this] { OpenDocument(); });
    connect(m_pDocumentGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_pViewButton->setEnabled(m_pDocumentGrid->GetSelectedRow() >= 0); });
    connect(m_pViewButton, &QPushButton::clicked, this, [this] { OpenDocument(); });
    connect(m_pOkButton, &QPushButton::clicked, this, &CSelMTRAppar::accept);
    connect(pCancel, &QPushButton::clicked, this, &CSelMTRAppar::reject);
    for (QCheckBox* pCheck : {m_pContactFilter, m_pBySymbols, m_pHideEmpty})
        connect(pCheck, &QCheckBox::clicked, this,
                [this, pCheck] { OnOptionChanged(VX_Shared::ControlId(pCheck)); });
    connect(m_pCompare, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bUpdating)
            OnOptionChanged(8572);
    });
    connect(m_pContactCount, &QLineEdit::textChanged, this, [this] {
        if (!m_bUpdating)
            OnOptionChanged(8573);
    });
    for (int i = 0; i < kFilterFieldCount; ++i) {
        QComboBox* pCombo = m_filterCombos[std::size_t(i)];
        pCombo->installEventFilter(this);
        pCombo->view()->installEventFilter(this);
        connect(pCombo->lineEdit(), &QLineEdit::textEdited, this,
                [this, i](const QString& sText) { OnFilterTextChanged(i, sText); });
    }
    connect(m_filterCombos[kFilterGroup], &QComboBox::activated, this, [this](int nIndex) {
        m_values.filters[kFilterGroup] = m_filterCombos[kFilterGroup]->itemText(nIndex);
    });
}

bool CSelMTRAppar::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_rules.LoadFilterSettings();
    WriteControls();
    if (m_values.companionMode)
        setWindowTitle(QStringLiteral("Выбор сопутствующего элемента"));
    if (m_values.quantityEnabled) {
        m_pQuantity->setEnabled(true);
        m_pQuantityLabel->setEnabled(true);
        m_pQuantity->setRange(kMinQuantity, 100000);
    }
    m_pOkButton->setEnabled(false);
    m_values.chosenClass = 0;
    m_pQuantity->setValue(m_values.quantity);
    UpdateControlStates();

    m_pRecordList->EnableMarkSortedColumn(true);
    const int nWidth =
        (m_pRecordList->viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / 4;
    for (const char* szTitle : {"Группа", "Наименование", "ГОСТ; ТУ", "Документ"})
        m_pRecordList->InsertColumn(m_pRecordList->columnCount(), QString::fromUtf8(szTitle),
                                    nWidth);
    m_pDocumentGrid->SetGridLines(true);
    m_pDocumentGrid->InsertColumn(0, QStringLiteral("Наименование раздела справочной информации"));
    m_pDocumentGrid->InsertColumn(1, QString());
    m_pDocumentGrid->SetColumnKind(1, kCellButton);
    m_pDocumentGrid->SetListColumnWidths(std::array{70, 30, -1});

    m_initialTableId = m_values.tableId;
    ReloadCatalog();
    m_pViewButton->setEnabled(false);
    if (!m_values.catalogPath.isEmpty())
        SelectCatalogPath(m_values.catalogPath);

    SetResize(8016, 0, 0, 1, 1);
    SetResize(8017, 0, 1, 1, 1);
    for (const int nId : {1, 2, 8009})
        SetResize(nId, 1, 1, 1, 1);
    SetResize(8095, 0, 1, 0, 1);
    SetResize(8012, 0, 1, 1, 1);
    SetResize(8019, 0, 0, 0, 1);
    SetResize(8120, 0, 1, 0, 1);
    LoadPlacement(QLatin1String(kSection));
    return true;
}

// Data exchange: the controls into the members.
void CSelMTRAppar::ReadControls()
{
    m_values.bySymbols = m_pBySymbols->isChecked();
    m_values.hideEmpty = m_pHideEmpty->isChecked();
    m_values.contactFilterOn = m_pContactFilter->isChecked();
    m_values.compareIndex = m_pCompare->currentIndex();
    m_values.contactCountEdit = m_pContactCount->text().toInt();
    for (int i = 0; i < kFilterFieldCount; ++i)
        m_values.filters[std::size_t(i)] = m_filterCombos[std::size_t(i)]->currentText();
}

void CSelMTRAppar::WriteControls()
{
    m_bUpdating = true;
    m_pBySymbols->setChecked(m_values.bySymbols);
    m_pHideEmpty->setChecked(m_values.hideEmpty);
    m_pContactFilter->setChecked(m_values.contactFilterOn);
    m_pCompare->setCurrentIndex(m_values.compareIndex);
    if (m_pContactCount->text().toInt() != m_values.contactCountEdit ||
        m_pContactCount->text().isEmpty())
        m_pContactCount->setText(QString::number(m_values.contactCountEdit));
    for (int i = 0; i < kFilterFieldCount; ++i)
        if (m_filterCombos[std::size_t(i)]->currentText() != m_values.filters[std::size_t(i)])
            m_filterCombos[std::size_t(i)]->setEditText(m_values.filters[std::size_t(i)]);
    m_bUpdating = false;
}

void CSelMTRAppar::UpdateControlStates()
{
    ReadControls();
    const SFilterControlStates states = m_rules.UpdateControlStates();
    m_pContactFilter->setEnabled(states.bContactCheckEnabled);
    m_pCompare->setEnabled(states.bCompareEnabled);
    m_pBySymbols->setEnabled(states.bBySymbolsEnabled);
    m_pHideEmpty->setEnabled(states.bHideEmptyEnabled);
    WriteControls();
}

void CSelMTRAppar::ReselectPath()
{
    if (!m_values.catalogPath.isEmpty())
        SelectCatalogPath(m_values.catalogPath);
}

void CSelMTRAppar::OnOptionChanged(int nControl)
{
    switch (nControl) {
    case 8574:
        ReadControls();
        m_rules.SaveFilterSettings();
        ReloadCatalog();
        UpdateControlStates();
        ReselectPath();
        break;
    case 8332:
        ReadControls();
        m_rules.SaveFilterSettings();
        UpdateControlStates();
        ReloadCatalog();
        ReselectPath();
        break;
    case 8333:
        ReadControls();
        m_values.hideEmptyPreference = m_values.hideEmpty;
        m_rules.SaveFilterSettings();
        UpdateControlStates();
        ReloadCatalog();
        ReselectPath();
        break;
    case 8572:
        ReadControls();
        m_rules.SaveFilterSettings();
        UpdateControlStates();
        ReloadCatalog();
        break;
    case 8573:
        ReadControls();
        m_values.contactCount = m_values.contactCountEdit;
        if (m_values.contactFilterOn) {
            m_rules.SaveFilterSettings();
            UpdateControlStates();
            ReloadCatalog();
        }
        break;
    default:
        break;
    }
}

// ---- the catalogue tree ----

SCatalogNode* CSelMTRAppar::NodeOf(const QModelIndex& index) const
{
    return m_pCatalogModel->NodeOf(index);
}

QStandardItem* CSelMTRAppar::AddNodeItem(QStandardItem* pParent, SCatalogNode* pNode, int nRow,
                                         int nImage, int nSelectedImage)
{
    QIcon icon;
    icon.addPixmap(m_treeImages[std::size_t(nImage)].pixmap(16), QIcon::Normal);
    icon.addPixmap(m_treeImages[std::size_t(nSelectedImage)].pixmap(16), QIcon::Selected);
    auto* pItem = new QStandardItem(icon, pNode->name);
    m_pCatalogModel->SetNode(pItem, pNode, nImage, nSelectedImage);
    pParent->insertRow(nRow < 0 ? pParent->rowCount() : nRow, pItem);
    return pItem;
}

void CSelMTRAppar::ReloadCatalog()
{
    m_bUpdating = true;
    m_pCatalogModel->Clear();
    m_bUpdating = false;
    m_rules.ClearNodes();
    m_pRecordList->DeleteAllItems();
    m_pDocumentGrid->DeleteAll();
    m_pOkButton->setEnabled(false);
    m_values.tableId = m_initialTableId;
    QStandardItem* pRoot = m_pCatalogModel->invisibleRootItem();
    bool bOk = true;
    switch (m_rules.WhichTree()) {
    case CSelMTRApparRules::ETree::None:
        break;
    case CSelMTRApparRules::ETree::Catalog: {
        std::vector<SCatalogNode*> roots;
        bOk = m_rules.LoadCatalogTree(roots);
        for (SCatalogNode* pNode : roots) {
            QStandardItem* pItem = AddNodeItem(pRoot, pNode, -1, 0, 1);
            pItem->appendRow(
                m_pCatalogModel->Placeholder(QStringLiteral("1"), m_treeImages[kImagePlaceholder]));
        }
        break;
    }
    case CSelMTRApparRules::ETree::SingleTable: {
        SCatalogNode* pNode = nullptr;
        bOk = m_rules.LoadSingleTable(m_values.tableId, pNode);
        if (pNode)
            AddNodeItem(pRoot, pNode, -1, kImageTable, kImageTable + 1);
        break;
    }
    }
    if (!bOk)
        ShowNumberedDatabaseError(19);
}

void CSelMTRAppar::ExpandNode(const QModelIndex& index)
{
    SCatalogNode* pNode = NodeOf(index);
    QStandardItem* pItem = m_pCatalogModel->itemFromIndex(index);
    if (!pNode || !pItem)
        return;
    const SCatalogExpansion expansion = m_rules.Expand(*pNode);
    if (expansion.bRemovePlaceholder && pItem->rowCount() > 0 &&
        !m_pCatalogModel->NodeOf(pItem->child(0)->index()))
        pItem->removeRow(0);
    for (SCatalogNode* pChild : expansion.children) {
        if (pChild->isTable) {
            AddNodeItem(pItem, pChild, -1, kImageTable, kImageTable + 1);
            continue;
        }
        QStandardItem* pSection = AddNodeItem(pItem, pChild, -1, 4, 5);
        pSection->appendRow(m_pCatalogModel->Placeholder(
            QStringLiteral("Нет элементов, удовлетворяющих условиям поиска"),
            m_treeImages[kImagePlaceholder]));
    }
}

bool CSelMTRAppar::SelectCatalogPath(const QString& sPath)
{
    const QStringList parts = CSelMTRApparRules::PathParts(sPath);
    if (parts.isEmpty())
        return false;
    QModelIndex current;
    for (const QString& sPart : parts) {
        if (current.isValid()) {
            ExpandNode(current);
            m_pCatalogTree->expand(current);
        }
        QModelIndex found;
        for (int nRow = 0; nRow < m_pCatalogModel->rowCount(current) && !found.isValid(); ++nRow) {
            const QModelIndex child = m_pCatalogModel->index(nRow, 0, current);
            if (child.data(Qt::DisplayRole).toString() == sPart)
                found = child;
        }
        if (!found.isValid())
            return false;
        current = found;
    }
    m_pCatalogTree->setCurrentIndex(current);
    return true;
}

QString CSelMTRAppar::GetCatalogPath(const QModelIndex& item) const
{
    QStringList texts;
    for (QModelIndex index = item; index.isValid(); index = index.parent())
        texts.prepend(index.data(Qt::DisplayRole).toString());
    return CSelMTRApparRules::MakePath(texts);
}

void CSelMTRAppar::OnTreeSelection(const QModelIndex& current)
{
    if (m_bUpdating)
        return;
    if (const SCatalogNode* pNode = NodeOf(current))
        FillRecordList(pNode->id);
    if (!m_values.recordId.isNull()) {
        SelectRecordById(m_values.recordId);
        m_values.recordId = QUuid();
    }
}

// ---- the record list ----

void CSelMTRAppar::FillRecordList(int nId)
{
    m_bUpdating = true;
    m_pRecordList->setUpdatesEnabled(false);
    m_pRecordList->DeleteAllItems();
    m_pDocumentGrid->DeleteAll();
    const QModelIndex selected = m_pCatalogTree->currentIndex();
    if (m_pCatalogModel->ImageOf(selected) == kImageTable) {
        m_values.tableId = nId;
        if (m_pRecordList->columnCount() > 0)
            SaveSort();
        m_pRecordList->setColumnCount(0);
        std::vector<SRecordRow> rows;
        bool bValuesFailed = false;
        if (!m_rules.SetupRecordColumns(nId, m_columns)) {
            ShowNumberedDatabaseError(14);
        } else {
            for (int i = 0; i < m_columns.titles.size(); ++i)
                m_pRecordList->InsertColumn(i, m_columns.titles[i],
                                            m_columns.widths[std::size_t(i)]);
            m_rules.ReadRecordRows(nId, m_columns, rows, bValuesFailed);
            if (bValuesFailed)
                ShowNumberedDatabaseError(14);
        }
        const int nColumns = int(m_columns.titles.size());
        std::vector<CListCtrlEx::SNewRow> newRows;
        newRows.reserve(rows.size());
        for (SRecordRow& row : rows) {
            auto pData = std::make_unique<CListItemData>(row.id, nColumns);
            pData->m_texts = row.texts;
            newRows.push_back({std::move(row.texts), m_listImages[row.bAvailable ? 0 : 1],
                               !row.bAvailable, std::move(pData)});
        }
        m_pRecordList->AppendItems(std::move(newRows));
        RestoreColumnWidths();
        RestoreSort();
    }
    m_pRecordList->setUpdatesEnabled(true);
    m_bUpdating = false;
}

bool CSelMTRAppar::SelectRecordById(const QUuid& id)
{
    for (int nRow = 0; nRow < m_pRecordList->GetItemCount(); ++nRow) {
        const auto* pData = dynamic_cast<const CListItemData*>(m_pRecordList->GetItemData(nRow));
        if (pData && pData->m_id == id) {
            m_pRecordList->setCurrentItem(m_pRecordList->topLevelItem(nRow));
            return true;
        }
    }
    return false;
}

bool CSelMTRAppar::SaveColumnWidths()
{
    VX_Shared::IProfile* pProfile = VX_Shared::Profile();
    if (!pProfile)
        return false;
    bool bOk = true;
    for (int i = 0; i < m_pRecordList->columnCount(); ++i)
        bOk =
            pProfile->WriteProfileInt(QLatin1String(kSection), m_pRecordList->headerItem()->text(i),
                                      m_pRecordList->columnWidth(i)) &&
            bOk;
    return bOk;
}

void CSelMTRAppar::RestoreColumnWidths()
{
    const int nColumns = m_pRecordList->columnCount();
    if (nColumns == 0)
        return;
    const int nDefault = (width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                          style()->pixelMetric(QStyle::PM_DefaultFrameWidth)) /
                         nColumns;
    VX_Shared::IProfile* pProfile = VX_Shared::Profile();
    for (int i = 0; i < nColumns; ++i) {
        const int nWidth =
            pProfile ? pProfile->GetProfileInt(QLatin1String(kSection),
                                               m_pRecordList->headerItem()->text(i), nDefault)
                     : nDefault;
        m_pRecordList->setColumnWidth(i, std::int16_t(nWidth));
    }
}

void CSelMTRAppar::SaveSort()
{
    VX_Shared::IProfile* pProfile = VX_Shared::Profile();
    const int nColumn = m_pRecordList->GetSortColumn();
    if (!pProfile || nColumn < 0 || nColumn >= m_pRecordList->columnCount())
        return;
    pProfile->WriteProfileString(QLatin1String(kSection), QStringLiteral("SortColumn"),
                                 m_pRecordList->headerItem()->text(nColumn));
    pProfile->WriteProfileInt(QLatin1String(kSection), QStringLiteral("SortOrder"),
                              m_pRecordList->IsAscending() ? 1 : 0);
}

void CSelMTRAppar::RestoreSort()
{
    VX_Shared::IProfile* pProfile = VX_Shared::Profile();
    const QString sColumn =
        pProfile ? pProfile->GetProfileString(QLatin1String(kSection), QStringLiteral("SortColumn"),
                                              QString())
                 : QString();
    const int nOrder =
        pProfile ? pProfile->GetProfileInt(QLatin1String(kSection), QStringLiteral("SortOrder"), 1)
                 : 1;
    int nColumn = 0;
    for (int i = 0; i < m_pRecordList->columnCount(); ++i)
        if (!sColumn.isEmpty() && m_pRecordList->headerItem()->text(i) == sColumn) {
            nColumn = i;
            break;
        }
    if (m_pRecordList->columnCount() > 0)
        m_pRecordList->Sort(nColumn, nOrder != 0, false);
}

int CSelMTRAppar::SelectedRecordRow() const
{
    const QList<QTreeWidgetItem*> selected = m_pRecordList->selectedItems();
    return selected.isEmpty() ? -1 : m_pRecordList->indexOfTopLevelItem(selected.front());
}

void CSelMTRAppar::OnRecordSelection()
{
    const int nRow = SelectedRecordRow();
    const auto* pData =
        nRow < 0 ? nullptr : dynamic_cast<const CListItemData*>(m_pRecordList->GetItemData(nRow));
    if (!pData) {
        m_pOkButton->setEnabled(false);
        return;
    }
    if (!FillDocuments(m_values.tableId, pData->m_id))
        ShowNumberedDatabaseError(18);
    m_pOkButton->setEnabled(true);
}

// ---- the reference documents ----

bool CSelMTRAppar::FillDocuments(int nTableId, const QUuid& recordId)
{
    m_pDocumentGrid->DeleteAll();
    std::vector<SReferenceDocument> docs;
    const bool bOk = m_rules.ReadDocuments(nTableId, recordId, docs, m_documentCountOfTable);
    for (const SReferenceDocument& doc : docs) {
        const int nRow = m_pDocumentGrid->AddRootRow(m_pDocumentGrid->GetRowCount(), doc.sText);
        m_pDocumentGrid->SetCellText(nRow, 1, QStringLiteral("Просмотр"));
        m_pDocumentGrid->SetRowData(nRow, std::uintptr_t(doc.id), true);
    }
    return bOk;
}

void CSelMTRAppar::OpenDocument()
{
    const int nRow = m_pDocumentGrid->GetSelectedRow();
    if (nRow < 0)
        return;
    const int nId = int(m_pDocumentGrid->GetRowData(nRow, true));
    m_rules.OpenDocument(nId, nRow + 1 <= m_documentCountOfTable);
}

// ---- the filter fields ----

void CSelMTRAppar::LoadAllValueLists()
{
    for (int i = 0; i < kFilterFieldCount; ++i)
        FillValueList(i, CSelMTRApparRules::AllValuesStatement(i));
    m_bValueListsLoaded = true;
}

void CSelMTRAppar::RebuildValueList(int nField)
{
    FillValueList(nField, m_rules.ValueListStatement(nField));
}

void CSelMTRAppar::FillValueList(int nField, const SStatement& statement)
{
    QComboBox* pCombo = m_filterCombos[std::size_t(nField)];
    std::set<QString>& values = m_valueSets[std::size_t(nField)];
    m_bUpdating = true;
    pCombo->clear();
    pCombo->setEditText(m_values.filters[std::size_t(nField)]);
    m_rules.ReadValueList(nField, statement, values);
    for (const QString& sValue : values)
        pCombo->addItem(sValue);
    pCombo->setCurrentIndex(-1);
    pCombo->setEditText(m_values.filters[std::size_t(nField)]);
    m_bUpdating = false;
}

void CSelMTRAppar::OnFilterTextChanged(int nField, const QString& sText)
{
    if (m_bUpdating)
        return;
    QComboBox* pCombo = m_filterCombos[std::size_t(nField)];
    m_values.filters[std::size_t(nField)] = sText;
    m_bUpdating = true;
    pCombo->clear();
    pCombo->addItem(sText);
    for (const QString& sValue : m_valueSets[std::size_t(nField)])
        if (sValue.contains(sText))
            pCombo->addItem(sValue);
    pCombo->setCurrentIndex(0);
    pCombo->setEditText(sText);
    pCombo->lineEdit()->setCursorPosition(int(sText.size()));
    m_bUpdating = false;
    if (pCombo->isVisible() && !pCombo->view()->isVisible())
        pCombo->showPopup();
}

// The field's text becomes its filter, typed or taken from the list; a typed text that is no
// known value filters as it stands.
void CSelMTRAppar::OnFilterCloseUp(int nField)
{
    QComboBox* pCombo = m_filterCombos[std::size_t(nField)];
    const QString sText = pCombo->currentText();
    m_values.filters[std::size_t(nField)] = sText;
    UpdateControlStates();
    ReloadCatalog();
    for (int i = 0; i < kFilterFieldCount; ++i)
        if (i != nField)
            RebuildValueList(i);
}

bool CSelMTRAppar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    for (int i = 0; i < kFilterFieldCount; ++i) {
        QComboBox* pCombo = m_filterCombos[std::size_t(i)];
        if (pWatched == pCombo && pEvent->type() == QEvent::FocusIn && !m_bValueListsLoaded)
            LoadAllValueLists();
        if (pWatched != pCombo->view())
            continue;
        bool& bShown = m_popupShown[std::size_t(i)];
        if (pEvent->type() == QEvent::Show) {
            bShown = true;
        } else if (pEvent->type() == QEvent::Hide && bShown && !m_bUpdating) {
            bShown = false;
            OnFilterCloseUp(i);
        }
    }
    return CResizeDialog::eventFilter(pWatched, pEvent);
}

// ---- OK and closing ----

void CSelMTRAppar::accept()
{
    ReadControls();
    m_rules.SaveFilterSettings();
    m_values.catalogPath = GetCatalogPath(m_pCatalogTree->currentIndex());
    const auto recordOf = [this](QTreeWidgetItem* pItem) {
        const int nRow = pItem ? m_pRecordList->indexOfTopLevelItem(pItem) : -1;
        const auto* pData =
            nRow < 0 ? nullptr
                     : dynamic_cast<const CListItemData*>(m_pRecordList->GetItemData(nRow));
        return pData ? pData->m_id : QUuid();
    };
    m_values.recordId = recordOf(m_pRecordList->currentItem());
    if (m_values.checkAllowed && !m_values.recordId.isNull() &&
        !m_rules.IsAllowed(m_values.recordId)) {
        CMessageBoxService::Show(QStringLiteral("Выбранная комплектующая не соответствует "
                                                "вставленному УГО!"),
                                 QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error);
        return;
    }
    const int nRow = SelectedRecordRow();
    if (nRow < 0)
        return;
    QTreeWidgetItem* pSelected = m_pRecordList->topLevelItem(nRow);
    if (m_pRecordList->IsItemCut(nRow) &&
        CMessageBoxService::Show(
            QStringLiteral("Данное изделие не входит в применяемость вашего предприятия.\r\nВы "
                           "действительно хотите применить это изделие в данном проекте ?"),
            QStringLiteral("Вопрос"), EMsgButtons::YesNo, EMsgIcon::Question) != EMsgResult::Yes)
        return;
    m_values.chosenRecordId = recordOf(pSelected);
    m_rules.ReadChosen(m_values.chosenRecordId);
    const int nQuantity = m_pQuantity->value();
    if (nQuantity < kMinQuantity || nQuantity > kMaxQuantity) {
        CMessageBoxService::Show(
            QStringLiteral("Введите целое число от %1 до %2.").arg(kMinQuantity).arg(kMaxQuantity),
            QStringLiteral("Voltrix"), EMsgButtons::Ok, EMsgIcon::Warning);
        m_pQuantity->setFocus();
        return;
    }
    m_values.quantity = nQuantity;
    CResizeDialog::accept();
}

void CSelMTRAppar::done(int nResult)
{
    SaveColumnWidths();
    SaveSort();
    SavePlacement(QLatin1String(kSection));
    CResizeDialog::done(nResult);
}

void CSelMTRAppar::resizeEvent(QResizeEvent* pEvent)
{
    CResizeDialog::resizeEvent(pEvent);
    if (m_pDocumentGrid && m_pDocumentGrid->GetColumnCount() == 2)
        m_pDocumentGrid->SetListColumnWidths(std::array{70, 30, -1});
}

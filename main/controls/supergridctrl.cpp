#include "main/controls/supergridctrl.h"

#include "main/controls/celleditorevents.h"
#include "main/controls/columnwidths.h"
#include "main/controls/gridconfirmhook.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kRowDataRole = Qt::UserRole + 1;
constexpr int kTreeDataRole = Qt::UserRole + 2;
constexpr int kValueRole = Qt::UserRole + 3;
constexpr int kKindRole = Qt::UserRole + 4;
constexpr int kChoicesRole = Qt::UserRole + 5;

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

Qt::Alignment AlignmentOfFormat(int nFormat)
{
    switch (nFormat & 3) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool IsCheckKind(int nKind)
{
    return nKind == kCellCheck || nKind == kCellCheckText;
}

} // namespace

// Draws what the kinds add to a cell: the "..." button, the parent's icon, grid lines, the
// column's alignment.
class CSuperGridDelegate : public QStyledItemDelegate
{
public:
    explicit CSuperGridDelegate(CSuperGridCtrl* pGrid) : QStyledItemDelegate(pGrid), m_pGrid(pGrid)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(pOption, index);
        const auto nColumn = static_cast<std::size_t>(index.column());
        if (nColumn < m_pGrid->m_alignments.size())
            pOption->displayAlignment = m_pGrid->m_alignments[nColumn];
        const int nRow = m_pGrid->RowOfIndex(index);
        if (IsCheckKind(m_pGrid->GetCellKind(nRow, index.column()))) {
            pOption->features |= QStyleOptionViewItem::HasCheckIndicator;
            pOption->checkState =
                m_pGrid->GetCellValue(nRow, index.column()) ? Qt::Checked : Qt::Unchecked;
        }
    }

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int nRow = m_pGrid->RowOfIndex(index);
        const int nKind = m_pGrid->GetCellKind(nRow, index.column());
        if (nKind == kCellIcon) {
            QIcon icon;
            emit m_pGrid->iconRequest(nRow, index.column(), &icon);
            QStyleOptionViewItem iconOption(option);
            initStyleOption(&iconOption, index);
            iconOption.text.clear();
            iconOption.icon = icon;
            iconOption.features |= QStyleOptionViewItem::HasDecoration;
            const int nSide = m_pGrid->style()->pixelMetric(QStyle::PM_SmallIconSize);
            iconOption.decorationSize = QSize(nSide, nSide);
            m_pGrid->style()->drawControl(QStyle::CE_ItemViewItem, &iconOption, pPainter, m_pGrid);
        } else {
            QStyledItemDelegate::paint(pPainter, option, index);
        }
        if (nKind == kCellButton) {
            QStyleOptionButton button;
            button.rect = m_pGrid->ButtonRect(option.rect);
            button.text = QStringLiteral("...");
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            m_pGrid->style()->drawControl(QStyle::CE_PushButton, &button, pPainter, m_pGrid);
        }
        if (m_pGrid->m_bGridLines) {
            pPainter->save();
            pPainter->setPen(option.palette.color(QPalette::Mid));
            pPainter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            pPainter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            pPainter->restore();
        }
    }

private:
    CSuperGridCtrl* m_pGrid;
};

CSuperGridCtrl::CSuperGridCtrl(QWidget* pParent) : QTreeView(pParent)
{
    setModel(&m_model);
    setItemDelegate(new CSuperGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);

    const auto invalidate = [this] { InvalidateRows(); };
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, invalidate);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, invalidate);
    connect(&m_model, &QAbstractItemModel::rowsMoved, this, invalidate);
    connect(&m_model, &QAbstractItemModel::modelReset, this, invalidate);
    connect(&m_model, &QAbstractItemModel::layoutChanged, this, invalidate);
    connect(this, &QTreeView::expanded, this, invalidate);
    connect(this, &QTreeView::collapsed, this, invalidate);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                for (const QModelIndex& index : selected.indexes()) {
                    if (index.column() == 0)
                        emit itemChanged(RowOfIndex(index));
                }
            });
}

CSuperGridCtrl::~CSuperGridCtrl() = default;

int CSuperGridCtrl::InsertColumn(int nColumn, const QString& sTitle, int nFormat, int nWidth)
{
    nColumn = std::clamp(nColumn, 0, m_model.columnCount());
    m_model.insertColumn(nColumn);
    m_model.setHorizontalHeaderItem(nColumn, new QStandardItem(sTitle));
    const auto at = static_cast<std::ptrdiff_t>(nColumn);
    m_columnKinds.insert(m_columnKinds.begin() + at, kCellReadOnly);
    m_alignments.insert(m_alignments.begin() + at, AlignmentOfFormat(nFormat));
    m_columnChoices.insert(m_columnChoices.begin() + at, std::vector<SGridChoice>());
    if (nWidth >= 0)
        header()->resizeSection(nColumn, nWidth);
    return nColumn;
}

int CSuperGridCtrl::GetColumnCount() const
{
    return m_model.columnCount();
}

void CSuperGridCtrl::SetColumnKind(int nColumn, int nKind)
{
    if (nColumn >= 0 && nColumn < GetColumnCount())
        m_columnKinds[static_cast<std::size_t>(nColumn)] = nKind;
    viewport()->update();
}

int CSuperGridCtrl::GetColumnKind(int nColumn) const
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return kCellReadOnly;
    return m_columnKinds[static_cast<std::size_t>(nColumn)];
}

void CSuperGridCtrl::SetCellKind(int nRow, int nColumn, int nKind)
{
    if (QStandardItem* pItem = MakeCellItem(nRow, nColumn))
        pItem->setData(nKind, kKindRole);
}

int CSuperGridCtrl::GetCellKind(int nRow, int nColumn) const
{
    if (const QStandardItem* pItem = CellItem(nRow, nColumn)) {
        const QVariant kind = pItem->data(kKindRole);
        if (kind.isValid())
            return kind.toInt();
    }
    return GetColumnKind(nColumn);
}

void CSuperGridCtrl::SetGridLines(bool bOn)
{
    m_bGridLines = bOn;
    viewport()->update();
}

void CSuperGridCtrl::SetColumnWidthsPercent(int nCount, const int* pPercents)
{
    ::SetColumnWidthsPercent(*this, *header(),
                             std::span<const int>(pPercents, static_cast<std::size_t>(nCount)));
}

void CSuperGridCtrl::SetGridColumnWidths(int nCount, const int* pPercents)
{
    SetGridLines(true);
    SetColumnWidthsPercent(nCount, pPercents);
}

int CSuperGridCtrl::SetListColumnWidths(std::span<const int> percents)
{
    const auto end = std::find(percents.begin(), percents.end(), -1);
    const int nRead = static_cast<int>(end - percents.begin());
    ::SetColumnWidthsPercent(*this, *header(), percents.first(static_cast<std::size_t>(nRead)));
    return nRead;
}

QList<QStandardItem*> CSuperGridCtrl::NewRowItems(const QString& sText) const
{
    QList<QStandardItem*> items;
    const int nColumns = std::max(1, m_model.columnCount());
    for (int i = 0; i < nColumns; ++i) {
        auto* pItem = new QStandardItem(i == 0 ? sText : QString());
        pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        items.append(pItem);
    }
    return items;
}

int CSuperGridCtrl::AddRootRow(int nIndex, const QString& sText)
{
    if (nIndex < 0 || nIndex > m_model.rowCount())
        nIndex = m_model.rowCount();
    m_model.insertRow(nIndex, NewRowItems(sText));
    return RowOfIndex(m_model.index(nIndex, 0));
}

int CSuperGridCtrl::AddChildRow(int nParentRow, const QString& sText)
{
    QStandardItem* pParent = CellItem(nParentRow, 0);
    if (!pParent)
        return -1;
    pParent->appendRow(NewRowItems(sText));
    expand(pParent->index());
    return RowOfIndex(pParent->child(pParent->rowCount() - 1)->index());
}

int CSuperGridCtrl::DeleteRow(int nRow)
{
    QStandardItem* pItem = CellItem(nRow, 0);
    if (!pItem)
        return 0;
    if (m_pEditor && m_editIndex.sibling(m_editIndex.row(), 0) == pItem->index())
        FinishEdit(false);
    m_model.removeRow(pItem->row(), pItem->index().parent());
    return 1;
}

void CSuperGridCtrl::DeleteAll()
{
    if (m_pEditor)
        FinishEdit(false);
    m_model.removeRows(0, m_model.rowCount());
}

int CSuperGridCtrl::GetRowCount() const
{
    RebuildRows();
    return static_cast<int>(m_rows.size());
}

void CSuperGridCtrl::Expand(int nRow)
{
    if (const QStandardItem* pItem = CellItem(nRow, 0))
        expand(pItem->index());
}

void CSuperGridCtrl::Collapse(int nRow)
{
    if (const QStandardItem* pItem = CellItem(nRow, 0))
        collapse(pItem->index());
}

QString CSuperGridCtrl::GetCellText(int nRow, int nColumn) const
{
    const QStandardItem* pItem = CellItem(nRow, nColumn);
    return pItem ? pItem->text() : QString();
}

void CSuperGridCtrl::SetCellText(int nRow, int nColumn, const QString& sText)
{
    if (QStandardItem* pItem = MakeCellItem(nRow, nColumn))
        pItem->setText(sText);
}

int CSuperGridCtrl::GetCellValue(int nRow, int nColumn) const
{
    const QStandardItem* pItem = CellItem(nRow, nColumn);
    return pItem ? pItem->data(kValueRole).toInt() : 0;
}

void CSuperGridCtrl::SetCellValue(int nRow, int nColumn, int nValue)
{
    QStandardItem* pItem = MakeCellItem(nRow, nColumn);
    if (!pItem)
        return;
    pItem->setData(nValue, kValueRole);
}

std::uintptr_t CSuperGridCtrl::GetRowData(int nRow, bool bTree) const
{
    const QStandardItem* pItem = CellItem(nRow, 0);
    if (!pItem)
        return 0;
    return pItem->data(bTree ? kTreeDataRole : kRowDataRole).value<std::uintptr_t>();
}

void CSuperGridCtrl::SetRowData(int nRow, std::uintptr_t nData, bool bTree)
{
    if (QStandardItem* pItem = CellItem(nRow, 0))
        pItem->setData(QVariant::fromValue(nData), bTree ? kTreeDataRole : kRowDataRole);
}

int CSuperGridCtrl::GetSelectedRow() const
{
    int nFirst = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        const int nRow = RowOfIndex(index);
        if (nRow >= 0 && (nFirst < 0 || nRow < nFirst))
            nFirst = nRow;
    }
    return nFirst;
}

void CSuperGridCtrl::SetRowChoices(int nRow, std::vector<SGridChoice> choices)
{
    if (QStandardItem* pItem = CellItem(nRow, 0))
        pItem->setData(QVariant::fromValue(std::move(choices)), kChoicesRole);
}

void CSuperGridCtrl::SetColumnChoices(int nColumn, std::vector<SGridChoice> choices)
{
    if (nColumn >= 0 && nColumn < GetColumnCount())
        m_columnChoices[static_cast<std::size_t>(nColumn)] = std::move(choices);
}

int CSuperGridCtrl::RowOfIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    RebuildRows();
    const QModelIndex first = index.sibling(index.row(), 0);
    const auto found = m_rowOfItem.find(m_model.itemFromIndex(first));
    return found == m_rowOfItem.end() ? -1 : found->second;
}

QModelIndex CSuperGridCtrl::IndexOfRow(int nRow, int nColumn) const
{
    const QStandardItem* pItem = CellItem(nRow, 0);
    if (!pItem || nColumn < 0 || nColumn >= m_model.columnCount())
        return {};
    return pItem->index().siblingAtColumn(nColumn);
}

QStandardItem* CSuperGridCtrl::CellItem(int nRow, int nColumn) const
{
    RebuildRows();
    if (nRow < 0 || nRow >= static_cast<int>(m_rows.size()) || nColumn < 0)
        return nullptr;
    QStandardItem* pFirst = m_rows[static_cast<std::size_t>(nRow)];
    if (nColumn == 0)
        return pFirst;
    QStandardItem* pParent = pFirst->parent() ? pFirst->parent() : m_model.invisibleRootItem();
    return pParent->child(pFirst->row(), nColumn);
}

QStandardItem* CSuperGridCtrl::MakeCellItem(int nRow, int nColumn)
{
    if (QStandardItem* pItem = CellItem(nRow, nColumn))
        return pItem;
    QStandardItem* pFirst = CellItem(nRow, 0);
    if (!pFirst || nColumn >= m_model.columnCount())
        return nullptr;
    auto* pItem = new QStandardItem;
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QStandardItem* pParent = pFirst->parent() ? pFirst->parent() : m_model.invisibleRootItem();
    pParent->setChild(pFirst->row(), nColumn, pItem);
    return pItem;
}

void CSuperGridCtrl::InvalidateRows()
{
    m_bRowsValid = false;
}

void CSuperGridCtrl::RebuildRows() const
{
    if (m_bRowsValid)
        return;
    m_rows.clear();
    m_rowOfItem.clear();
    std::vector<QStandardItem*> pending;
    for (int i = m_model.rowCount() - 1; i >= 0; --i)
        pending.push_back(m_model.item(i));
    while (!pending.empty()) {
        QStandardItem* pItem = pending.back();
        pending.pop_back();
        m_rowOfItem.emplace(pItem, static_cast<int>(m_rows.size()));
        m_rows.push_back(pItem);
        if (pItem->hasChildren() && isExpanded(pItem->index())) {
            for (int i = pItem->rowCount() - 1; i >= 0; --i)
                pending.push_back(pItem->child(i));
        }
    }
    m_bRowsValid = true;
}

QRect CSuperGridCtrl::CheckRect(const QRect& cell) const
{
    const int nSide = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
                      2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2;
    return QRect(cell.left(), cell.top(), nSide, cell.height());
}

QRect CSuperGridCtrl::ButtonRect(const QRect& cell) const
{
    const int nWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QRect(cell.right() - nWidth + 1, cell.top(), nWidth, cell.height());
}

void CSuperGridCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    const QModelIndex index = indexAt(pEvent->position().toPoint());
    const bool bWasCurrent = index.isValid() && currentIndex().isValid() &&
                             currentIndex().siblingAtColumn(0) == index.siblingAtColumn(0);
    QTreeView::mousePressEvent(pEvent);
    if (!index.isValid() || pEvent->button() != Qt::LeftButton)
        return;
    const int nRow = RowOfIndex(index);
    const int nColumn = index.column();
    m_nLastClickColumn = nColumn;
    emit cellClicked(nRow, nColumn);
    const QPoint pos = pEvent->position().toPoint();
    if (Activate(nRow, nColumn, &pos))
        return;
    const int nKind = GetCellKind(nRow, nColumn);
    if (bWasCurrent && (nKind == kCellText || nKind == kCellTextChoice || nKind == kCellChoice ||
                        nKind == kCellCheckText))
        EditCell(nRow, nColumn);
}

void CSuperGridCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    const int nRow = RowOfIndex(currentIndex());
    const int nColumn = currentIndex().isValid() ? currentIndex().column() : -1;
    switch (pEvent->key()) {
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!CGridConfirmHook::Confirm(this) && nRow >= 0 && !Activate(nRow, nColumn, nullptr))
            EditCell(nRow, nColumn);
        return;
    case Qt::Key_Space:
        if (nRow >= 0 && Activate(nRow, nColumn, nullptr))
            return;
        break;
    default:
        break;
    }
    QTreeView::keyPressEvent(pEvent);
}

bool CSuperGridCtrl::Activate(int nRow, int nColumn, const QPoint* pPos)
{
    const int nKind = GetCellKind(nRow, nColumn);
    const QRect cell = visualRect(IndexOfRow(nRow, nColumn));
    switch (nKind) {
    case kCellCheck:
        ToggleCheck(nRow, nColumn);
        return true;
    case kCellCheckText:
        if (pPos && !CheckRect(cell).contains(*pPos))
            return false;
        ToggleCheck(nRow, nColumn);
        return true;
    case kCellButton:
        if (pPos && !ButtonRect(cell).contains(*pPos))
            return false;
        emit buttonClicked(nRow, nColumn, GetCellText(nRow, nColumn));
        return true;
    case kCellYesNo:
    case kCellYesEmpty:
        ToggleYes(nRow, nColumn, nKind);
        return true;
    default:
        return false;
    }
}

void CSuperGridCtrl::ToggleCheck(int nRow, int nColumn)
{
    SetCellValue(nRow, nColumn, GetCellValue(nRow, nColumn) ? 0 : 1);
    emit cellChanged(nRow, nColumn, GetCellText(nRow, nColumn));
}

void CSuperGridCtrl::ToggleYes(int nRow, int nColumn, int nKind)
{
    const bool bOn = GetCellText(nRow, nColumn) != kYes;
    const QString sNew = bOn ? kYes : (nKind == kCellYesNo ? kNo : QString(""));
    CommitText(nRow, nColumn, sNew);
}

void CSuperGridCtrl::CommitText(int nRow, int nColumn, const QString& sText)
{
    int nAccept = 1;
    emit endLabelEdit(nRow, nColumn, sText, &nAccept);
    if (nAccept)
        SetCellText(nRow, nColumn, sText);
}

std::vector<SGridChoice> CSuperGridCtrl::ChoicesFor(int nRow, int nColumn)
{
    emit choiceListRequest(nRow, nColumn, GetCellText(nRow, nColumn));
    if (!m_choices.empty())
        return m_choices;
    if (const QStandardItem* pItem = CellItem(nRow, 0)) {
        auto rowChoices = pItem->data(kChoicesRole).value<std::vector<SGridChoice>>();
        if (!rowChoices.empty())
            return rowChoices;
    }
    return m_columnChoices[static_cast<std::size_t>(nColumn)];
}

bool CSuperGridCtrl::EditCell(int nRow, int nColumn)
{
    const QModelIndex index = IndexOfRow(nRow, nColumn);
    const int nKind = GetCellKind(nRow, nColumn);
    const bool bText = nKind == kCellText || nKind == kCellCheckText;
    const bool bChoice = nKind == kCellTextChoice || nKind == kCellChoice;
    if (!index.isValid() || (!bText && !bChoice))
        return false;
    if (m_pEditor)
        FinishEdit(true);
    const QString sText = GetCellText(nRow, nColumn);
    int nRefuse = 0;
    emit beginLabelEdit(nRow, nColumn, sText, &nRefuse);
    if (nRefuse)
        return false;

    scrollTo(index);
    QRect rect = visualRect(index);
    if (nKind == kCellCheckText)
        rect.setLeft(CheckRect(rect).right() + 1);
    if (bText) {
        auto* pEdit = new QLineEdit(sText, viewport());
        pEdit->setObjectName(QStringLiteral("gridCellEdit"));
        pEdit->selectAll();
        m_pEditor = pEdit;
    } else {
        auto* pCombo = new QComboBox(viewport());
        pCombo->setObjectName(QStringLiteral("gridCellCombo"));
        pCombo->setEditable(nKind == kCellTextChoice);
        const std::vector<SGridChoice> choices = ChoicesFor(nRow, nColumn);
        for (const SGridChoice& choice : choices)
            pCombo->addItem(choice.sText, QVariant::fromValue(choice.nData));
        pCombo->setCurrentIndex(pCombo->findText(sText, Qt::MatchExactly));
        if (pCombo->isEditable())
            pCombo->setEditText(sText);
        connect(pCombo, &QComboBox::activated, this, [this] { FinishEdit(true); });
        m_pEditor = pCombo;
    }
    m_editIndex = index;
    m_pEditor->setGeometry(rect);
    m_pEditor->installEventFilter(this);
    m_pEditor->show();
    m_pEditor->setFocus();
    return true;
}

bool CSuperGridCtrl::IsEditing() const
{
    return m_pEditor != nullptr;
}

bool CSuperGridCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pEditor &&
        FilterCellEditorEvent(m_pEditor, pEvent, [this](bool bCommit) { FinishEdit(bCommit); }))
        return true;
    return QTreeView::eventFilter(pWatched, pEvent);
}

void CSuperGridCtrl::FinishEdit(bool bCommit)
{
    QWidget* pEditor = std::exchange(m_pEditor, nullptr);
    if (!pEditor)
        return;
    pEditor->removeEventFilter(this);
    pEditor->hide();
    // Deleted later: this may run inside the editor's own key or choice handler.
    pEditor->setParent(nullptr);
    pEditor->deleteLater();
    const int nRow = RowOfIndex(m_editIndex);
    const int nColumn = m_editIndex.column();
    if (nRow < 0)
        return;
    if (bCommit) {
        QString sText;
        if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor))
            sText = pEdit->text();
        else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
            sText = pCombo->currentText();
        CommitText(nRow, nColumn, sText);
    }
    setFocus();
    emit labelEditDone(nRow);
}

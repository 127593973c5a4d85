#include "main/controls/ctgridctrl.h"

#include "main/controls/celleditorevents.h"
#include "main/controls/gridconfirmhook.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <functional>

namespace CTGrid {

CCTRow* CCTRow::GetChild(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetChildCount())
        return nullptr;
    return m_children[static_cast<std::size_t>(nIndex)].get();
}

// The rows as Qt's views see them; the grid owns the tree, the model only answers.
class CCTGridCtrl::CModel : public QAbstractItemModel
{
public:
    explicit CModel(CCTGridCtrl& grid) : m_grid(grid) {}

    using QAbstractItemModel::beginInsertRows;
    using QAbstractItemModel::beginRemoveRows;
    using QAbstractItemModel::beginResetModel;
    using QAbstractItemModel::changePersistentIndexList;
    using QAbstractItemModel::endInsertRows;
    using QAbstractItemModel::endRemoveRows;
    using QAbstractItemModel::endResetModel;
    using QAbstractItemModel::persistentIndexList;

    static CCTRow* RowOf(const QModelIndex& index)
    {
        return index.isValid() ? static_cast<CCTRow*>(index.internalPointer()) : nullptr;
    }
    QModelIndex IndexOf(const CCTRow* pRow, int nColumn) const
    {
        return pRow ? createIndex(pRow->GetIndex(), nColumn, const_cast<CCTRow*>(pRow))
                    : QModelIndex();
    }
    void RowChanged(const CCTRow* pRow, const QList<int>& roles = {})
    {
        emit dataChanged(IndexOf(pRow, 0), IndexOf(pRow, columnCount({}) - 1), roles);
    }
    // One notice for all the children of a row (of the roots for nullptr), and below them.
    void SubtreeChanged(const CCTRow* pParent)
    {
        const auto& children = m_grid.Children(pParent);
        if (children.empty())
            return;
        emit dataChanged(IndexOf(children.front().get(), 0),
                         IndexOf(children.back().get(), columnCount({}) - 1));
        for (const auto& pChild : children)
            SubtreeChanged(pChild.get());
    }
    void ColumnsReset()
    {
        beginResetModel();
        endResetModel();
    }
    void LayoutAboutToChange() { emit layoutAboutToBeChanged(); }
    void LayoutChanged() { emit layoutChanged(); }

    QModelIndex index(int nRow, int nColumn, const QModelIndex& parent) const override
    {
        const auto& children = m_grid.Children(RowOf(parent));
        if (nRow < 0 || nRow >= static_cast<int>(children.size()) || nColumn < 0 ||
            nColumn >= columnCount({}))
            return {};
        return createIndex(nRow, nColumn, children[static_cast<std::size_t>(nRow)].get());
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        const CCTRow* pRow = RowOf(child);
        return pRow ? IndexOf(pRow->GetParent(), 0) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        if (parent.column() > 0)
            return 0;
        return static_cast<int>(m_grid.Children(RowOf(parent)).size());
    }
    int columnCount(const QModelIndex&) const override
    {
        return std::max(1, m_grid.GetColumnCount());
    }
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override
    {
        if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole ||
            nSection >= m_grid.GetColumnCount())
            return {};
        return m_grid.m_titles[static_cast<std::size_t>(nSection)];
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const CCTRow* pRow = RowOf(index);
        if (pRow && index.column() == 0 && pRow->GetItem()->IsCheckable())
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }
    QVariant data(const QModelIndex& index, int nRole) const override
    {
        const CCTRow* pRow = RowOf(index);
        if (!pRow)
            return {};
        const CCTItemInfo& item = *pRow->GetItem();
        const int nColumn = index.column();
        switch (nRole) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return item.GetColumnText(nColumn);
        case Qt::CheckStateRole:
            if (nColumn == 0 && item.IsCheckable())
                return item.IsMarked() ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::ForegroundRole: {
            const QColor color = item.GetSubItemTextColor(nColumn);
            return color.isValid() ? QVariant(color) : QVariant();
        }
        case Qt::DecorationRole: {
            if (nColumn != 0)
                return {};
            int nImage = item.GetImage();
            if (nImage < 0)
                nImage = m_grid.isExpanded(index) ? 1 : 0;
            const auto& images = m_grid.m_images.empty() ? BuiltInImages() : m_grid.m_images;
            if (static_cast<std::size_t>(nImage) >= images.size())
                return {};
            return images[static_cast<std::size_t>(nImage)];
        }
        default:
            return {};
        }
    }
    bool setData(const QModelIndex& index, const QVariant& value, int nRole) override
    {
        if (nRole != Qt::CheckStateRole)
            return false;
        return m_grid.SetMark(RowOf(index), value.value<Qt::CheckState>() == Qt::Checked);
    }

private:
    CCTGridCtrl& m_grid;
};

std::size_t CCTGridCtrl::SIdKeyHash::operator()(const SIdKey& key) const noexcept
{
    return std::hash<const void*>()(key.pParent) ^
           (std::hash<std::int32_t>()(key.nId) * 0x9E3779B97F4A7C15ull);
}

CCTGridCtrl::CCTGridCtrl(QWidget* pParent)
    : QTreeView(pParent), m_pModel(std::make_unique<CModel>(*this))
{
    setModel(m_pModel.get());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int nColumn) {
        SortByColumn(nColumn, nColumn == m_nSortColumn ? !m_bSortAscending : true);
    });
    const auto imageChanged = [this](const QModelIndex& index) {
        ListChanged();
        emit m_pModel->dataChanged(index, index, {Qt::DecorationRole});
    };
    connect(m_pModel.get(), &QAbstractItemModel::modelReset, this, [this] { ListChanged(); });
    connect(m_pModel.get(), &QAbstractItemModel::layoutChanged, this, [this] { ListChanged(); });
    connect(this, &QTreeView::expanded, this, imageChanged);
    connect(this, &QTreeView::collapsed, this, imageChanged);
}

CCTGridCtrl::~CCTGridCtrl()
{
    // The view lets go of the model before the rows it reads go.
    setModel(nullptr);
}

int CCTGridCtrl::InsertColumn(int nColumn, const QString& sTitle, int nWidth)
{
    nColumn = std::clamp(nColumn, 0, GetColumnCount());
    m_titles.insert(m_titles.begin() + nColumn, sTitle);
    m_pModel->ColumnsReset();
    if (nWidth >= 0)
        header()->resizeSection(nColumn, nWidth);
    return nColumn;
}

void CCTGridCtrl::SetImageList(std::vector<QIcon> images)
{
    m_images = std::move(images);
    m_pModel->SubtreeChanged(nullptr);
}

namespace {

QIcon DrawnImage(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

const std::vector<QIcon>& CCTGridCtrl::BuiltInImages()
{
    static const std::vector<QIcon> images{
        DrawnImage([](QPainter& painter) { // closed group
            painter.setPen(QColor(150, 110, 20));
            painter.setBrush(QColor(240, 200, 80));
            painter.drawRect(1, 4, 13, 10);
        }),
        DrawnImage([](QPainter& painter) { // open group
            painter.setPen(QColor(150, 110, 20));
            painter.setBrush(QColor(250, 225, 140));
            painter.drawRect(1, 4, 13, 10);
            painter.drawPolygon(
                QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(13, 14), QPoint(1, 14)}));
        }),
        DrawnImage([](QPainter& painter) { // wire
            painter.setPen(QPen(QColor(200, 40, 40), 2));
            painter.drawLine(1, 12, 14, 3);
        }),
        DrawnImage([](QPainter& painter) { // cable
            painter.setPen(QPen(Qt::darkGray, 1));
            painter.setBrush(Qt::lightGray);
            painter.drawRoundedRect(1, 5, 14, 6, 3, 3);
            painter.setPen(QPen(QColor(40, 40, 200), 1));
            painter.drawLine(3, 8, 13, 8);
        }),
        DrawnImage([](QPainter& painter) { // potential node
            painter.setPen(Qt::black);
            painter.setBrush(QColor(60, 160, 60));
            painter.drawEllipse(3, 3, 10, 10);
        }),
    };
    return images;
}

std::vector<std::unique_ptr<CCTRow>>& CCTGridCtrl::Children(CCTRow* pParent)
{
    return pParent ? pParent->m_children : m_roots;
}

const std::vector<std::unique_ptr<CCTRow>>& CCTGridCtrl::Children(const CCTRow* pParent) const
{
    return pParent ? pParent->m_children : m_roots;
}

CCTRow* CCTGridCtrl::GetRoot(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetRootCount())
        return nullptr;
    return m_roots[static_cast<std::size_t>(nIndex)].get();
}

void CCTGridCtrl::Attach(std::unique_ptr<CCTRow> pRow, CCTRow* pParent, int nPosition)
{
    auto& children = Children(pParent);
    if (nPosition < 0 || nPosition > static_cast<int>(children.size()))
        nPosition = static_cast<int>(children.size());
    m_pModel->beginInsertRows(m_pModel->IndexOf(pParent, 0), nPosition, nPosition);
    pRow->m_pParent = pParent;
    CCTRow* pAttached = pRow.get();
    children.insert(children.begin() + nPosition, std::move(pRow));
    for (std::size_t i = static_cast<std::size_t>(nPosition); i < children.size(); ++i)
        children[i]->m_nIndex = static_cast<int>(i);
    Index(pAttached);
    ListChanged();
    m_pModel->endInsertRows();
}

std::unique_ptr<CCTRow> CCTGridCtrl::Detach(CCTRow* pRow)
{
    auto& children = Children(pRow->m_pParent);
    const int nPosition = pRow->m_nIndex;
    m_pModel->beginRemoveRows(m_pModel->IndexOf(pRow->m_pParent, 0), nPosition, nPosition);
    Unindex(pRow);
    ListChanged();
    std::unique_ptr<CCTRow> pDetached = std::move(children[static_cast<std::size_t>(nPosition)]);
    children.erase(children.begin() + nPosition);
    for (std::size_t i = static_cast<std::size_t>(nPosition); i < children.size(); ++i)
        children[i]->m_nIndex = static_cast<int>(i);
    m_pModel->endRemoveRows();
    return pDetached;
}

void CCTGridCtrl::Index(CCTRow* pRow)
{
    ++m_nRows;
    if (!pRow->m_pParent) {
        pRow->m_sIndexedText = pRow->m_pItem->GetItemText();
        m_rootsByText.emplace(pRow->m_sIndexedText, pRow);
    }
    m_rowsById.emplace(SIdKey{pRow->m_pParent, pRow->m_pItem->GetRowId()}, pRow);
}

void CCTGridCtrl::Unindex(CCTRow* pRow)
{
    --m_nRows;
    const auto erase = [pRow](auto& index, const auto& key) {
        const auto [first, last] = index.equal_range(key);
        const auto found =
            std::find_if(first, last, [pRow](const auto& entry) { return entry.second == pRow; });
        if (found != last)
            index.erase(found);
    };
    if (!pRow->m_pParent)
        erase(m_rootsByText, pRow->m_sIndexedText);
    erase(m_rowsById, SIdKey{pRow->m_pParent, pRow->m_pItem->GetRowId()});
}

CCTRow* CCTGridCtrl::InsertRow(CCTRow* pParent, std::unique_ptr<CCTItemInfo> pItem, int nPosition)
{
    auto pRow = std::make_unique<CCTRow>();
    pRow->m_pItem = std::move(pItem);
    CCTRow* pInserted = pRow.get();
    Attach(std::move(pRow), pParent, nPosition);
    return pInserted;
}

CCTRow* CCTGridCtrl::InsertChildRow(CCTRow* pParent, std::unique_ptr<CCTItemInfo> pItem, bool bShow,
                                    bool bRedraw)
{
    CCTRow* pRow = InsertRow(pParent, std::move(pItem), -1);
    if (bShow && pParent)
        expand(IndexOfRow(pParent));
    if (bRedraw)
        viewport()->repaint();
    return pRow;
}

CCTRow* CCTGridCtrl::AppendRootRow(std::unique_ptr<CCTItemInfo> pItem)
{
    return InsertRow(nullptr, std::move(pItem), -1);
}

void CCTGridCtrl::DeleteRow(CCTRow* pRow)
{
    if (!pRow)
        return;
    for (const CCTRow* pUp = m_pEditRow; pUp; pUp = pUp->m_pParent) {
        if (pUp == pRow) {
            FinishEdit(false);
            break;
        }
    }
    std::unique_ptr<CCTRow> pDetached = Detach(pRow);
    // The rows below leave the indexes and the marks with it.
    std::vector<CCTRow*> pending{pDetached.get()};
    while (!pending.empty()) {
        CCTRow* pGone = pending.back();
        pending.pop_back();
        if (pGone != pDetached.get())
            Unindex(pGone);
        if (pGone->m_pItem->m_bMarked)
            std::erase(m_marked, pGone);
        for (const auto& pChild : pGone->m_children)
            pending.push_back(pChild.get());
    }
}

void CCTGridCtrl::DeleteRowWithParent(CCTRow* pRow)
{
    if (!pRow)
        return;
    CCTRow* pParent = pRow->m_pParent;
    DeleteRow(pRow);
    if (pParent && pParent->m_children.empty())
        DeleteRow(pParent);
}

void CCTGridCtrl::DeleteAllRows()
{
    FinishEdit(false);
    setUpdatesEnabled(false);
    m_pModel->beginResetModel();
    m_roots.clear();
    m_rootsByText.clear();
    m_rowsById.clear();
    m_marked.clear();
    m_nRows = 0;
    ListChanged();
    m_pModel->endResetModel();
    setUpdatesEnabled(true);
}

void CCTGridCtrl::MoveRow(CCTRow* pRow, CCTRow* pNewParent)
{
    for (const CCTRow* pUp = pNewParent; pUp; pUp = pUp->m_pParent) {
        if (pUp == pRow)
            return; // a row cannot go below itself
    }
    Attach(Detach(pRow), pNewParent, -1);
}

void CCTGridCtrl::MoveChildrenUp(CCTRow* pRow, CCTRow* pNewParent)
{
    CollapseRow(pRow);
    while (!pRow->m_children.empty())
        MoveRow(pRow->m_children.front().get(), pNewParent);
    DeleteRow(pRow);
}

bool CCTGridCtrl::ExchangeWithPrevious(CCTRow* pRow)
{
    if (!pRow || pRow->m_nIndex == 0)
        return false;
    CCTRow* pOther = Children(pRow->m_pParent)[static_cast<std::size_t>(pRow->m_nIndex - 1)].get();
    return ExchangeWithNext(pOther);
}

bool CCTGridCtrl::ExchangeWithNext(CCTRow* pRow)
{
    if (!pRow)
        return false;
    const auto& siblings = Children(pRow->m_pParent);
    const auto nNext = static_cast<std::size_t>(pRow->m_nIndex) + 1;
    if (nNext >= siblings.size())
        return false;
    CCTRow* pOther = siblings[nNext].get();
    Unindex(pRow);
    Unindex(pOther);
    std::swap(pRow->m_pItem, pOther->m_pItem);
    Index(pRow);
    Index(pOther);
    for (CCTRow*& pMarked : m_marked) {
        if (pMarked == pRow || pMarked == pOther)
            pMarked = pMarked == pRow ? pOther : pRow;
    }
    m_pModel->RowChanged(pRow);
    m_pModel->RowChanged(pOther);
    return true;
}

CCTRow* CCTGridCtrl::FindRootRow(const QString& sText) const
{
    const auto [first, last] = m_rootsByText.equal_range(sText);
    CCTRow* pFound = nullptr;
    for (auto it = first; it != last; ++it) {
        if (!pFound || it->second->m_nIndex < pFound->m_nIndex)
            pFound = it->second;
    }
    return pFound;
}

CCTRow* CCTGridCtrl::FindChildRow(const CCTRow* pParent, std::int32_t nId, const QString& sText,
                                  int nRowType) const
{
    const auto [first, last] = m_rowsById.equal_range(SIdKey{pParent, nId});
    CCTRow* pFound = nullptr;
    for (auto it = first; it != last; ++it) {
        const CCTItemInfo& item = *it->second->m_pItem;
        if (item.GetItemText() == sText && item.GetRowType() == nRowType &&
            (!pFound || it->second->m_nIndex < pFound->m_nIndex))
            pFound = it->second;
    }
    return pFound;
}

void CCTGridCtrl::ExpandRow(CCTRow* pRow, int /*nListIndex*/)
{
    expand(IndexOfRow(pRow));
}

void CCTGridCtrl::CollapseRow(CCTRow* pRow)
{
    collapse(IndexOfRow(pRow));
}

bool CCTGridCtrl::IsCollapsed(const CCTRow* pRow) const
{
    return !isExpanded(IndexOfRow(pRow));
}

void CCTGridCtrl::SelectRow(CCTRow* pRow)
{
    if (!pRow)
        return;
    for (CCTRow* pUp = pRow->m_pParent; pUp; pUp = pUp->m_pParent)
        expand(IndexOfRow(pUp));
    const QModelIndex index = IndexOfRow(pRow);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    setFocus();
    scrollTo(index);
}

CCTRow* CCTGridCtrl::GetSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : RowOfIndex(rows.front());
}

int CCTGridCtrl::GetListRowCount() const
{
    BuildList();
    return static_cast<int>(m_listRows.size());
}

CCTRow* CCTGridCtrl::GetListRow(int nListIndex) const
{
    BuildList();
    if (nListIndex < 0 || nListIndex >= static_cast<int>(m_listRows.size()))
        return nullptr;
    return m_listRows[static_cast<std::size_t>(nListIndex)];
}

CCTItemInfo* CCTGridCtrl::GetListItemData(int nListIndex) const
{
    const CCTRow* pRow = GetListRow(nListIndex);
    return pRow ? pRow->GetItem() : nullptr;
}

int CCTGridCtrl::GetListIndex(const CCTRow* pRow) const
{
    BuildList();
    return pRow && pRow->m_nListGeneration == m_nListGeneration ? pRow->m_nListIndex : -1;
}

std::vector<CCTRow*> CCTGridCtrl::GetSelectedRows() const
{
    std::vector<CCTRow*> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(RowOfIndex(index));
    std::sort(rows.begin(), rows.end(), [this](const CCTRow* pA, const CCTRow* pB) {
        return GetListIndex(pA) < GetListIndex(pB);
    });
    return rows;
}

void CCTGridCtrl::BuildList() const
{
    if (!m_bListDirty)
        return;
    m_bListDirty = false;
    ++m_nListGeneration;
    m_listRows.clear();
    m_listRows.reserve(m_nRows);
    // Depth first, in display order, without recursion: deep trees stay safe.
    std::vector<const std::vector<std::unique_ptr<CCTRow>>*> levels{&m_roots};
    std::vector<std::size_t> positions{0};
    while (!levels.empty()) {
        const auto& children = *levels.back();
        if (positions.back() == children.size()) {
            levels.pop_back();
            positions.pop_back();
            continue;
        }
        CCTRow* pRow = children[positions.back()++].get();
        pRow->m_nListIndex = static_cast<int>(m_listRows.size());
        pRow->m_nListGeneration = m_nListGeneration;
        m_listRows.push_back(pRow);
        if (!pRow->m_children.empty() && isExpanded(IndexOfRow(pRow))) {
            levels.push_back(&pRow->m_children);
            positions.push_back(0);
        }
    }
}

void CCTGridCtrl::DropUncheckableMarks()
{
    std::erase_if(m_marked, [](CCTRow* pRow) {
        if (pRow->m_pItem->IsCheckable())
            return false;
        pRow->m_pItem->m_bMarked = false;
        return true;
    });
}

void CCTGridCtrl::RefreshRow(CCTRow* pRow)
{
    if (!pRow)
        return;
    DropUncheckableMarks();
    if (!pRow->m_pParent && pRow->m_sIndexedText != pRow->m_pItem->GetItemText()) {
        Unindex(pRow);
        Index(pRow);
    }
    m_pModel->RowChanged(pRow);
}

void CCTGridCtrl::RefreshAllRows()
{
    DropUncheckableMarks();
    for (const auto& pRoot : m_roots) {
        if (pRoot->m_sIndexedText != pRoot->m_pItem->GetItemText()) {
            Unindex(pRoot.get());
            Index(pRoot.get());
        }
    }
    m_pModel->SubtreeChanged(nullptr);
}

void CCTGridCtrl::RedrawSubtree(CCTRow* pRow, bool bNow)
{
    if (!pRow)
        return;
    m_pModel->RowChanged(pRow);
    m_pModel->SubtreeChanged(pRow);
    if (bNow)
        viewport()->repaint();
}

void CCTGridCtrl::SortByColumn(int nColumn, bool bAscending)
{
    m_nSortColumn = nColumn;
    m_bSortAscending = bAscending;
    header()->setSortIndicator(nColumn, bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    Resort();
}

void CCTGridCtrl::SortChildren(std::vector<std::unique_ptr<CCTRow>>& children)
{
    std::stable_sort(children.begin(), children.end(), [this](const auto& pA, const auto& pB) {
        const int nOrder = pA->m_pItem->Compare(*pB->m_pItem, m_nSortColumn);
        return m_bSortAscending ? nOrder < 0 : nOrder > 0;
    });
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->m_nIndex = static_cast<int>(i);
        SortChildren(children[i]->m_children);
    }
}

void CCTGridCtrl::Resort()
{
    if (m_nSortColumn < 0)
        return;
    m_pModel->LayoutAboutToChange();
    const QModelIndexList before = m_pModel->persistentIndexList();
    SortChildren(m_roots);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(IndexOfRow(CModel::RowOf(index), index.column()));
    m_pModel->changePersistentIndexList(before, after);
    m_pModel->LayoutChanged();
}

bool CCTGridCtrl::SetMark(CCTRow* pRow, bool bMark)
{
    if (!pRow || !pRow->m_pItem->IsCheckable())
        return false;
    CCTItemInfo& item = *pRow->m_pItem;
    if (item.m_bMarked == bMark)
        return true;
    if (bMark) {
        if (!m_marked.empty() && m_marked.front()->m_pParent != pRow->m_pParent)
            return false;
        m_marked.push_back(pRow);
    } else {
        std::erase(m_marked, pRow);
    }
    item.m_bMarked = bMark;
    const QModelIndex index = IndexOfRow(pRow);
    emit m_pModel->dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void CCTGridCtrl::ClearMarks()
{
    for (CCTRow* pRow : std::exchange(m_marked, {})) {
        pRow->m_pItem->m_bMarked = false;
        const QModelIndex index = IndexOfRow(pRow);
        emit m_pModel->dataChanged(index, index, {Qt::CheckStateRole});
    }
}

CCTRow* CCTGridCtrl::RowOfIndex(const QModelIndex& index) const
{
    return CModel::RowOf(index);
}

QModelIndex CCTGridCtrl::IndexOfRow(const CCTRow* pRow, int nColumn) const
{
    return m_pModel->IndexOf(pRow, nColumn);
}

void CCTGridCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    const QModelIndex index = indexAt(pEvent->position().toPoint());
    const bool bWasCurrent = index.isValid() && currentIndex().isValid() &&
                             currentIndex().siblingAtColumn(0) == index.siblingAtColumn(0);
    QTreeView::mousePressEvent(pEvent);
    CCTRow* pRow = RowOfIndex(index);
    if (pRow && bWasCurrent && pEvent->button() == Qt::LeftButton &&
        pRow->m_pItem->GetCellEditKind(index.column()) != kEditNone)
        EditCell(pRow, index.column());
}

void CCTGridCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CGridConfirmHook::Confirm(this);
        return;
    default:
        QTreeView::keyPressEvent(pEvent);
    }
}

bool CCTGridCtrl::EditCell(CCTRow* pRow, int nColumn)
{
    const int nKind = pRow ? pRow->m_pItem->GetCellEditKind(nColumn) : kEditNone;
    if (nKind != kEditText && nKind != kEditList)
        return false;
    FinishEdit(true);
    const QString sText = pRow->m_pItem->GetColumnText(nColumn);
    if (nKind == kEditText) {
        auto* pEdit = new QLineEdit(sText, viewport());
        pEdit->setObjectName(QStringLiteral("ctCellEdit"));
        pEdit->selectAll();
        m_pEditor = pEdit;
    } else {
        auto* pCombo = new QComboBox(viewport());
        pCombo->setObjectName(QStringLiteral("ctCellCombo"));
        pCombo->addItems(pRow->m_pItem->GetCellChoices(nColumn));
        pCombo->setCurrentIndex(pCombo->findText(sText, Qt::MatchExactly));
        connect(pCombo, &QComboBox::activated, this, [this] { FinishEdit(true); });
        m_pEditor = pCombo;
    }
    m_pEditRow = pRow;
    m_nEditColumn = nColumn;
    const QModelIndex index = IndexOfRow(pRow, nColumn);
    scrollTo(index);
    m_pEditor->setGeometry(visualRect(index));
    m_pEditor->installEventFilter(this);
    m_pEditor->show();
    m_pEditor->setFocus();
    return true;
}

bool CCTGridCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pEditor &&
        FilterCellEditorEvent(m_pEditor, pEvent, [this](bool bCommit) { FinishEdit(bCommit); }))
        return true;
    return QTreeView::eventFilter(pWatched, pEvent);
}

void CCTGridCtrl::FinishEdit(bool bCommit)
{
    QWidget* pEditor = std::exchange(m_pEditor, nullptr);
    if (!pEditor)
        return;
    CCTRow* pRow = std::exchange(m_pEditRow, nullptr);
    pEditor->removeEventFilter(this);
    pEditor->hide();
    // Deleted later: this may run inside the editor's own key or choice handler.
    pEditor->setParent(nullptr);
    pEditor->deleteLater();
    QString sText;
    if (bCommit) {
        if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor))
            sText = pEdit->text();
        else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
            sText = pCombo->currentText();
        if (sText.isNull())
            sText = QStringLiteral("");
    }
    setFocus();
    emit endLabelEdit(pRow, m_nEditColumn, sText);
}

} // namespace CTGrid

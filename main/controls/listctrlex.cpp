#include "main/controls/listctrlex.h"

#include <QHeaderView>

#include <algorithm>

class CListCtrlEx::CRow : public QTreeWidgetItem
{
public:
    CRow() = default;
    explicit CRow(const QStringList& texts) : QTreeWidgetItem(texts) {}

    std::unique_ptr<CListItemData> m_pData;
    bool m_bCut = false;
};

int CListCtrlEx::CListItemData::Compare(const CListItemData&, int) const
{
    return 0;
}

CListCtrlEx::CListCtrlEx(QWidget* pParent) : QTreeWidget(pParent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSortIndicatorShown(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int nColumn) {
        Sort(nColumn, nColumn == GetSortColumn() ? !IsAscending() : true);
    });
}

int CListCtrlEx::InsertColumn(int nColumn, const QString& sTitle, int nWidth)
{
    nColumn = std::clamp(nColumn, 0, columnCount());
    QStringList titles;
    for (int i = 0; i < columnCount(); ++i)
        titles << headerItem()->text(i);
    titles.insert(nColumn, sTitle);
    setColumnCount(static_cast<int>(titles.size()));
    setHeaderLabels(titles);
    if (nWidth >= 0)
        header()->resizeSection(nColumn, nWidth);
    return nColumn;
}

int CListCtrlEx::InsertItem(int nRow, const QString& sText)
{
    if (nRow < 0 || nRow > topLevelItemCount())
        nRow = topLevelItemCount();
    auto* pRow = new CRow;
    pRow->setText(0, sText);
    insertTopLevelItem(nRow, pRow);
    return nRow;
}

void CListCtrlEx::SetItemText(int nRow, int nColumn, const QString& sText)
{
    if (CRow* pRow = Row(nRow))
        pRow->setText(nColumn, sText);
}

QString CListCtrlEx::GetItemText(int nRow, int nColumn) const
{
    const CRow* pRow = Row(nRow);
    return pRow ? pRow->text(nColumn) : QString();
}

int CListCtrlEx::GetItemCount() const
{
    return topLevelItemCount();
}

void CListCtrlEx::SetItemData(int nRow, std::unique_ptr<CListItemData> pData)
{
    if (CRow* pRow = Row(nRow))
        pRow->m_pData = std::move(pData);
}

CListCtrlEx::CListItemData* CListCtrlEx::GetItemData(int nRow) const
{
    const CRow* pRow = Row(nRow);
    return pRow ? pRow->m_pData.get() : nullptr;
}

bool CListCtrlEx::DeleteItem(int nRow)
{
    std::unique_ptr<QTreeWidgetItem> pRow(takeTopLevelItem(nRow));
    return pRow != nullptr;
}

void CListCtrlEx::AppendItems(std::vector<SNewRow> rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    const QBrush dimmed = palette().brush(QPalette::Disabled, QPalette::Text);
    for (SNewRow& row : rows) {
        auto* pRow = new CRow(row.texts);
        pRow->setIcon(0, row.icon);
        pRow->m_pData = std::move(row.pData);
        pRow->m_bCut = row.bCut;
        if (row.bCut)
            for (int i = 0; i < row.texts.size(); ++i)
                pRow->setForeground(i, dimmed);
        items.append(pRow);
    }
    addTopLevelItems(items);
}

bool CListCtrlEx::IsItemCut(int nRow) const
{
    const CRow* pRow = Row(nRow);
    return pRow && pRow->m_bCut;
}

void CListCtrlEx::DeleteAllItems()
{
    clear();
}

void CListCtrlEx::Sort(int nColumn, bool bAscending, bool bAdd)
{
    const auto known =
        std::find_if(m_sortKeys.begin(), m_sortKeys.end(),
                     [nColumn](const SSortKey& key) { return key.nColumn == nColumn; });
    if (!bAdd)
        m_sortKeys = {{nColumn, bAscending}};
    else if (known != m_sortKeys.end())
        known->bAscending = bAscending;
    else
        m_sortKeys.push_back({nColumn, bAscending});
    header()->setSortIndicator(GetSortColumn(),
                               IsAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);

    QTreeWidgetItem* pCurrent = currentItem();
    std::vector<CRow*> rows;
    rows.reserve(static_cast<std::size_t>(topLevelItemCount()));
    while (topLevelItemCount() > 0)
        rows.push_back(static_cast<CRow*>(takeTopLevelItem(0)));
    // A row without data has no key: comparing it equal to every row would be no order at all.
    const auto firstWithout = std::stable_partition(
        rows.begin(), rows.end(), [](const CRow* pRow) { return pRow->m_pData != nullptr; });
    std::stable_sort(rows.begin(), firstWithout, [this](const CRow* pA, const CRow* pB) {
        for (const SSortKey& key : m_sortKeys) {
            const int nOrder = pA->m_pData->Compare(*pB->m_pData, key.nColumn);
            if (nOrder != 0)
                return key.bAscending ? nOrder < 0 : nOrder > 0;
        }
        return false;
    });
    QList<QTreeWidgetItem*> items(rows.begin(), rows.end());
    addTopLevelItems(items);
    if (pCurrent)
        setCurrentItem(pCurrent);
}

void CListCtrlEx::EnableMarkSortedColumn(bool bMark)
{
    header()->setSortIndicatorShown(bMark);
}

CListCtrlEx::CRow* CListCtrlEx::Row(int nRow) const
{
    return static_cast<CRow*>(topLevelItem(nRow));
}

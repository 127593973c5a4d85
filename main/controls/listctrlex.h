#pragma once

// A report-style list whose rows may carry an item-data object that holds their sort keys. The
// list owns the objects: deleting a row deletes its data.

#include <QIcon>
#include <QTreeWidget>

#include <memory>
#include <vector>

class CListCtrlEx : public QTreeWidget
{
    Q_OBJECT
public:
    // The base of a row's item data; a derived class compares its own sort keys.
    class CListItemData
    {
    public:
        virtual ~CListItemData() = default;
        // Negative, zero or positive as this row sorts before, with or after other by column.
        virtual int Compare(const CListItemData& other, int nColumn) const;
    };

    // A row to append: its cell texts, the icon of its first cell, the cut state (drawn dimmed)
    // and its data.
    struct SNewRow
    {
        QStringList texts;
        QIcon icon;
        bool bCut = false;
        std::unique_ptr<CListItemData> pData;
    };

    explicit CListCtrlEx(QWidget* pParent = nullptr);

    int InsertColumn(int nColumn, const QString& sTitle, int nWidth = -1);
    // Inserts a row at nRow (appends when out of range); returns its index.
    int InsertItem(int nRow, const QString& sText);
    void SetItemText(int nRow, int nColumn, const QString& sText);
    QString GetItemText(int nRow, int nColumn) const;
    int GetItemCount() const;
    void SetItemData(int nRow, std::unique_ptr<CListItemData> pData);
    // The row's data, nullptr when it has none or the row does not exist.
    CListItemData* GetItemData(int nRow) const;
    // Appends the rows at once, far cheaper than one insertion per row.
    void AppendItems(std::vector<SNewRow> rows);
    bool IsItemCut(int nRow) const;
    bool DeleteItem(int nRow);
    void DeleteAllItems();

    // Sorts by a column: rows with data by their Compare, stably; rows without data keep their
    // order after them. With bAdd the column joins the sort keys after those already there (or
    // changes its direction when it is one): rows equal by the earlier keys go by the later.
    void Sort(int nColumn, bool bAscending = true, bool bAdd = false);
    // The first sort key; -1 before any sort.
    int GetSortColumn() const { return m_sortKeys.empty() ? -1 : m_sortKeys.front().nColumn; }
    bool IsAscending() const { return m_sortKeys.empty() || m_sortKeys.front().bAscending; }
    int GetSortKeyCount() const { return static_cast<int>(m_sortKeys.size()); }
    // Shows the sort mark on the sorted column's header.
    void EnableMarkSortedColumn(bool bMark = true);

private:
    class CRow;
    CRow* Row(int nRow) const;

    struct SSortKey
    {
        int nColumn;
        bool bAscending;
    };
    std::vector<SSortKey> m_sortKeys;
};

#pragma once

// A report-style list whose rows may carry an item-data object that holds their sort keys. The
// list owns the objects: deleting a row deletes its data.

#include <QTreeWidget>

#include <memory>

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
    bool DeleteItem(int nRow);
    void DeleteAllItems();

    // Sorts by a column: rows with data by their Compare, stably; rows without data keep their
    // order after them. With bAdd the column joins the sort instead of replacing it; only the
    // last column sorted counts here, the earlier order stays as the stable base.
    void Sort(int nColumn, bool bAscending = true, bool bAdd = false);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsAscending() const { return m_bAscending; }
    // Shows the sort mark on the sorted column's header.
    void EnableMarkSortedColumn(bool bMark = true);

private:
    class CRow;
    CRow* Row(int nRow) const;

    int m_nSortColumn = -1;
    bool m_bAscending = true;
};

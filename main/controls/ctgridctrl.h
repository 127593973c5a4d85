#pragma once

// The tree grid of the connection-table pages: root rows with child rows, each row holding a
// CCTItemInfo, marks limited to rows of one parent, in-place editors, and lookups of rows by
// text and id through indexes, so that tens of thousands of rows stay quick.

#include "main/controls/ctiteminfo.h"

#include <QTreeView>

#include <memory>
#include <unordered_map>
#include <vector>

namespace CTGrid {

class CCTGridCtrl;

// A row of the tree: its item, its parent (nullptr for a root) and its children.
class CCTRow
{
public:
    CCTRow* GetParent() const { return m_pParent; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    CCTRow* GetChild(int nIndex) const;
    CCTItemInfo* GetItem() const { return m_pItem.get(); }
    // Position among its parent's children.
    int GetIndex() const { return m_nIndex; }

private:
    friend class CCTGridCtrl;

    CCTRow* m_pParent = nullptr;
    std::vector<std::unique_ptr<CCTRow>> m_children;
    std::unique_ptr<CCTItemInfo> m_pItem;
    int m_nIndex = 0;
    QString m_sIndexedText; // the text a root row is indexed under
};

class CCTGridCtrl : public QTreeView
{
    Q_OBJECT
public:
    explicit CCTGridCtrl(QWidget* pParent = nullptr);
    ~CCTGridCtrl() override;

    int InsertColumn(int nColumn, const QString& sTitle, int nWidth = -1);
    int GetColumnCount() const { return static_cast<int>(m_titles.size()); }
    // Images of the rows; an item's image -1 takes 0 when collapsed and 1 when expanded.
    void SetImageList(std::vector<QIcon> images);

    // Adds a row as the last child of pParent (nullptr: the last root).
    CCTRow* InsertChildRow(CCTRow* pParent, std::unique_ptr<CCTItemInfo> pItem, bool bShow = true,
                           bool bRedraw = true);
    CCTRow* AppendRootRow(std::unique_ptr<CCTItemInfo> pItem);
    // Inserts a row at a position among pParent's children (appends when out of range).
    CCTRow* InsertRow(CCTRow* pParent, std::unique_ptr<CCTItemInfo> pItem, int nPosition);
    void DeleteRow(CCTRow* pRow);
    // Deletes the row, and its parent too when that is left without children.
    void DeleteRowWithParent(CCTRow* pRow);
    void DeleteAllRows();
    // Moves a row, with its children, to the end of pNewParent's children (nullptr: the roots).
    void MoveRow(CCTRow* pRow, CCTRow* pNewParent);
    // Collapses the row, moves its children under pNewParent and deletes the row.
    void MoveChildrenUp(CCTRow* pRow, CCTRow* pNewParent);
    // Exchanges the row's item with that of its previous or next sibling; false when none.
    bool ExchangeWithPrevious(CCTRow* pRow);
    bool ExchangeWithNext(CCTRow* pRow);

    int GetRootCount() const { return static_cast<int>(m_roots.size()); }
    CCTRow* GetRoot(int nIndex) const;
    std::size_t GetRowCount() const { return m_nRows; }
    // The root row with that text, nullptr when none.
    CCTRow* FindRootRow(const QString& sText) const;
    // The first child of pParent (nullptr: the first root) whose item has that id, text and
    // row type; nullptr when none.
    CCTRow* FindChildRow(const CCTRow* pParent, std::int32_t nId, const QString& sText,
                         int nRowType) const;

    void ExpandRow(CCTRow* pRow, int nListIndex = -1);
    void CollapseRow(CCTRow* pRow);
    bool IsCollapsed(const CCTRow* pRow) const;
    // Expands the row's ancestors, selects and focuses it and brings it into view.
    void SelectRow(CCTRow* pRow);
    CCTRow* GetSelectedRow() const;

    // Shows the item's texts anew (and indexes a root under its new text).
    void RefreshRow(CCTRow* pRow);
    void RefreshAllRows();
    void RedrawSubtree(CCTRow* pRow, bool bNow);
    // Sorts every level by a column; Resort sorts again by the current one.
    void SortByColumn(int nColumn, bool bAscending);
    void Resort();

    // Marks a row: the first mark goes anywhere, later ones only to rows of the same parent;
    // unmarking removes it. The check box and the item's flag follow. False when refused.
    bool SetMark(CCTRow* pRow, bool bMark);
    // Marked rows in the order they were marked.
    const std::vector<CCTRow*>& GetMarkedRows() const { return m_marked; }
    void ClearMarks();

    // Opens the in-place editor of a cell whose item gives the column an edit kind.
    bool EditCell(CCTRow* pRow, int nColumn);

    CCTRow* RowOfIndex(const QModelIndex& index) const;
    QModelIndex IndexOfRow(const CCTRow* pRow, int nColumn = 0) const;

signals:
    // LVN_ENDLABELEDIT: the entered text, null when the user pressed Escape.
    void endLabelEdit(CTGrid::CCTRow* pRow, int nColumn, const QString& sText);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    class CModel;
    friend class CModel;

    struct SIdKey
    {
        const CCTRow* pParent;
        std::int32_t nId;
        bool operator==(const SIdKey&) const = default;
    };
    struct SIdKeyHash
    {
        std::size_t operator()(const SIdKey& key) const noexcept;
    };

    std::vector<std::unique_ptr<CCTRow>>& Children(CCTRow* pParent);
    const std::vector<std::unique_ptr<CCTRow>>& Children(const CCTRow* pParent) const;
    std::unique_ptr<CCTRow> Detach(CCTRow* pRow);
    void Attach(std::unique_ptr<CCTRow> pRow, CCTRow* pParent, int nPosition);
    void Index(CCTRow* pRow);
    void Unindex(CCTRow* pRow);
    void SortChildren(std::vector<std::unique_ptr<CCTRow>>& children);
    void FinishEdit(bool bCommit);

    std::unique_ptr<CModel> m_pModel;
    std::vector<QString> m_titles;
    std::vector<QIcon> m_images;
    std::vector<std::unique_ptr<CCTRow>> m_roots;
    std::size_t m_nRows = 0;
    std::unordered_multimap<QString, CCTRow*> m_rootsByText;
    std::unordered_multimap<SIdKey, CCTRow*, SIdKeyHash> m_rowsById;
    std::vector<CCTRow*> m_marked;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;

    QWidget* m_pEditor = nullptr;
    CCTRow* m_pEditRow = nullptr;
    int m_nEditColumn = -1;
};

// The grid of the connection-table pages is this control.
using CCTGrid = CCTGridCtrl;

} // namespace CTGrid

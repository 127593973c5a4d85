#pragma once

// The tree-grid list control of the dialogs: root rows with child rows, columns of a kind that
// says how their cells are edited in place, and the notifications a parent answers. Rows are
// numbered as the list shows them: roots and the children of expanded roots, from 0.
//
// Cell kinds: 0 read-only; 1 text edit; 2 text edit with a drop-down list; 3 drop-down list
// only; 4 "Yes"/"No" toggled by a click; 5 "Yes"/"No" the user cannot toggle; 6 "Yes"/empty
// toggled by a click; 256 check box; 257 check box with editable text; 512 text with a "..."
// button; 1024 icon the parent gives.

#include <QStandardItemModel>
#include <QTreeView>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class QComboBox;
class QLineEdit;

enum EGridCellKind : int
{
    kCellReadOnly = 0,
    kCellText = 1,
    kCellTextChoice = 2,
    kCellChoice = 3,
    kCellYesNo = 4,
    kCellYesNoFixed = 5,
    kCellYesEmpty = 6,
    kCellCheck = 256,
    kCellCheckText = 257,
    kCellButton = 512,
    kCellIcon = 1024,
};

// One entry of a drop-down list: its text and the integer kept with it.
struct SGridChoice
{
    QString sText;
    std::intptr_t nData = 0;

    bool operator==(const SGridChoice&) const = default;
};

class CSuperGridCtrl : public QTreeView
{
    Q_OBJECT
public:
    explicit CSuperGridCtrl(QWidget* pParent = nullptr);
    ~CSuperGridCtrl() override;

    // Inserts a column; nFormat 0 left, 1 right, 2 centred; nWidth -1 the default width.
    virtual int InsertColumn(int nColumn, const QString& sTitle, int nFormat = 0, int nWidth = -1);
    int GetColumnCount() const;
    void SetColumnKind(int nColumn, int nKind);
    int GetColumnKind(int nColumn) const;
    // A kind for one cell, in place of its column's.
    void SetCellKind(int nRow, int nColumn, int nKind);
    int GetCellKind(int nRow, int nColumn) const;
    void SetGridLines(bool bOn);
    bool HasGridLines() const { return m_bGridLines; }

    // Widths in per cent of the room for columns (the list less its border and a vertical
    // scroll bar): the first nCount columns take theirs, the others share the rest equally.
    void SetColumnWidthsPercent(int nCount, const int* pPercents);
    // The same with grid lines on.
    void SetGridColumnWidths(int nCount, const int* pPercents);
    // Per cents ended by -1, the rest shared by the other columns; returns the count read.
    int SetListColumnWidths(std::span<const int> percents);

    // Adds a root row at nIndex among the roots (appends when out of range); returns its row.
    int AddRootRow(int nIndex, const QString& sText);
    // Appends a child row to the row nParentRow (expanding it); -1 when it does not exist.
    int AddChildRow(int nParentRow, const QString& sText);
    // Deletes a row with its children; 1 when done, 0 when there is no such row.
    int DeleteRow(int nRow);
    void DeleteAll();
    int GetRowCount() const;
    void Expand(int nRow);
    void Collapse(int nRow);

    // Column 0 is the row's own text. Empty for a missing row.
    QString GetCellText(int nRow, int nColumn) const;
    void SetCellText(int nRow, int nColumn, const QString& sText);
    // The integer of a cell (a check cell's state); 0 for a missing row.
    int GetCellValue(int nRow, int nColumn) const;
    void SetCellValue(int nRow, int nColumn, int nValue);
    // The row's user value; with bTree the value kept with its tree item. 0 for a missing row.
    std::uintptr_t GetRowData(int nRow, bool bTree = false) const;
    void SetRowData(int nRow, std::uintptr_t nData, bool bTree = false);

    // The first selected row, -1 when none.
    int GetSelectedRow() const;
    // The column of the last click, -1 before any.
    int GetLastClickColumn() const { return m_nLastClickColumn; }

    // The grid-wide drop-down list a parent refills when asked (choiceListRequest).
    std::vector<SGridChoice>& ChoiceList() { return m_choices; }
    // Fixed lists used when the grid-wide list is empty: per row, then per column.
    void SetRowChoices(int nRow, std::vector<SGridChoice> choices);
    void SetColumnChoices(int nColumn, std::vector<SGridChoice> choices);

    // Starts editing one cell as its kind says; false when refused or not editable.
    bool EditCell(int nRow, int nColumn);
    bool IsEditing() const;

    // Row of a model index and back (column 0 index of the row); -1 / invalid when none.
    int RowOfIndex(const QModelIndex& index) const;
    QModelIndex IndexOfRow(int nRow, int nColumn = 0) const;
    QStandardItemModel& Model() { return m_model; }

signals:
    // LVN_BEGINLABELEDIT (-105): a nonzero *pResult refuses the edit.
    void beginLabelEdit(int nRow, int nColumn, const QString& sText, int* pResult);
    // LVN_ENDLABELEDIT (-106): *pResult starts at 1; 0 refuses the text, the cell keeps its own.
    void endLabelEdit(int nRow, int nColumn, const QString& sText, int* pResult);
    // 15442: before a drop-down list opens; the parent may refill ChoiceList().
    void choiceListRequest(int nRow, int nColumn, const QString& sText);
    // 15462: the "..." button of a cell was clicked or activated from the keyboard.
    void buttonClicked(int nRow, int nColumn, const QString& sText);
    // 15463: a check cell was toggled (or a switch cell changed).
    void cellChanged(int nRow, int nColumn, const QString& sText);
    // 15473: an in-place edit ended or was cancelled.
    void labelEditDone(int nRow);
    // 15474: the icon of an icon cell, asked while drawing it.
    void iconRequest(int nRow, int nColumn, QIcon* pIcon);
    // NM_CLICK: a cell was clicked.
    void cellClicked(int nRow, int nColumn);
    // LVN_ITEMCHANGED: a row became selected.
    void itemChanged(int nRow);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    friend class CSuperGridDelegate;

    QStandardItem* CellItem(int nRow, int nColumn) const;
    QStandardItem* MakeCellItem(int nRow, int nColumn);
    QList<QStandardItem*> NewRowItems(const QString& sText) const;
    void RebuildRows() const;
    void InvalidateRows();
    QRect CheckRect(const QRect& cell) const;
    QRect ButtonRect(const QRect& cell) const;
    // Acts on a click or key that toggles or presses the cell; false when its kind does not.
    bool Activate(int nRow, int nColumn, const QPoint* pPos);
    void ToggleCheck(int nRow, int nColumn);
    void ToggleYes(int nRow, int nColumn, int nKind);
    std::vector<SGridChoice> ChoicesFor(int nRow, int nColumn);
    void FinishEdit(bool bCommit);
    void CommitText(int nRow, int nColumn, const QString& sText);

    QStandardItemModel m_model;
    std::vector<int> m_columnKinds;
    std::vector<Qt::Alignment> m_alignments;
    std::vector<std::vector<SGridChoice>> m_columnChoices;
    std::vector<SGridChoice> m_choices;
    bool m_bGridLines = false;
    int m_nLastClickColumn = -1;

    // Rows as the list shows them, rebuilt after any change of the tree or its expansion.
    mutable std::vector<QStandardItem*> m_rows;
    mutable std::unordered_map<const QStandardItem*, int> m_rowOfItem;
    mutable bool m_bRowsValid = false;

    // The open in-place editor and its cell.
    QWidget* m_pEditor = nullptr;
    QPersistentModelIndex m_editIndex;
};

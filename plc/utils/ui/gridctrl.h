#pragma once

// The grid control under the PLC grids: a table view in virtual mode. Its rows are not stored;
// every cell is asked of the owner's data interface through the virtual item operations, which
// derived grids override. The first rows and columns may be fixed: they are drawn as titles,
// a click on a fixed row is a column click (it sets the sort column and direction), and a double
// click on one edits its text. Notifications that the control reflects to itself arrive at
// OnGridNotify.

#include "plc/utils/ui/gridinterfaces.h"
#include "plc/utils/ui/gridsettings.h"

#include "vg2UtilsUI_export.h"

#include <QPointer>
#include <QTableView>

#include <cstdint>
#include <memory>

class CInPlaceEdit;

// Notification codes of the grid control.
inline constexpr int GVN_COLUMNCLICK = -108;
inline constexpr int GVN_TITLECHANGED = -301;

// Control id of the in-place editors.
inline constexpr int IDC_INPLACE_CONTROL = 8;

class VG2UTILSUI_EXPORT CGridCtrl : public QTableView
{
    Q_OBJECT
public:
    explicit CGridCtrl(QWidget* pParent = nullptr);
    ~CGridCtrl() override;

    void SetVirtualMode(bool bVirtual);
    bool GetVirtualMode() const { return m_bVirtual; }
    void SetUserDataInterface(CGridUserDataInterface* pData);
    CGridUserDataInterface* GetUserDataInterface() const { return m_pData; }
    void EnableSelection(bool bEnable);
    bool IsSelectable() const { return m_bSelection; }
    // List mode selects whole rows.
    void SetListMode(bool bList);
    bool GetListMode() const { return m_bListMode; }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void SetGridLines(int nLines);
    int GetGridLines() const { return m_nGridLines; }
    // The read-only switch of the whole grid.
    void SetEditable(bool bEditable) { m_bEditable = bEditable; }
    bool IsEditable() const { return m_bEditable; }
    void SetAutoInsert(bool bOn, CGridAutoInsertInterface* pAutoInsert);
    bool GetAutoInsert() const { return m_bAutoInsert; }
    CGridAutoInsertInterface* GetAutoInsertInterface() const { return m_pAutoInsert; }

    void SetRowCount(int nRows);
    void SetColumnCount(int nCols);
    void SetFixedRowCount(int nFixedRows);
    void SetFixedColumnCount(int nFixedCols);
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    void SetRowHeight(int nRow, int nHeight);
    int GetRowHeight(int nRow) const;
    void SetColumnWidth(int nCol, int nWidth);
    int GetColumnWidth(int nCol) const;
    void AutoSizeColumns();
    // Height of a text in the grid's font with the cell margins.
    int GetTextHeight(const QString& sText) const;

    bool IsValid(int nRow, int nCol) const;
    bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    void SetFocusCell(int nRow, int nCol);
    CCellID GetFocusCell() const;
    void RedrawCell(int nRow, int nCol);

    int GetSortColumn() const { return m_nSortColumn; }
    bool GetSortAscending() const { return m_bSortAscending; }
    void SetSortColumn(int nCol) { m_nSortColumn = nCol; }
    void SetSortAscending(bool bAscending) { m_bSortAscending = bAscending; }

    // The owner gets the grid's notifications; without one, the parent.
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    QWidget* GetOwner() const;
    void SetDlgCtrlID(int nId);
    // 0 for a grid without an id.
    int GetDlgCtrlID() const;

    CGridSettings GetSettings() const;
    // False, and nothing changed, when the record fits another number of columns.
    bool ApplySettings(const CGridSettings& settings);

    GridColour GetDefaultBkColour(bool bFixed) const;
    GridColour GetDefaultFgColour() const { return kClrDefault; }
    GridColour GetItemBkColour(int nRow, int nCol) const;
    GridColour GetItemFgColour(int nRow, int nCol) const;

    // Fills what the item's mask asks for; false for a cell outside the grid.
    virtual bool GetItem(GV_ITEM* pItem) const;
    virtual QString GetItemText(int nRow, int nCol) const;
    virtual unsigned GetItemState(int nRow, int nCol) const;
    virtual unsigned GetItemFormat(int nRow, int nCol) const;

    // Opens the in-place editor on a cell; false when the cell cannot be edited.
    bool EditCell(int nRow, int nCol, int nFirstChar);
    // The editor open now, or nullptr.
    CInPlaceEdit* GetInPlaceEditor() const;
    // The in-place editor ended: a committed text of a fixed row changes a title (reflected
    // GVN_TITLECHANGED), of another row goes to cellEdited.
    void EndInPlaceEdit(int nRow, int nCol, const QString& sText, bool bCommit);

signals:
    void cellEdited(int nRow, int nCol, const QString& sText);

protected:
    virtual void OnClick(int nRow, int nCol, const QPoint& point);
    virtual bool OnEditCell(int nRow, int nCol, const QRect& rect, const QPoint& point, int nId,
                            int nFirstChar, const QString& sText);
    // A notification reflected to the control; the control itself takes none.
    virtual void OnGridNotify(int nCode, GV_ITEM& item, std::int64_t* pResult);
    void SetInPlaceEditor(CInPlaceEdit* pEditor);

    // Selection operations; bForceRepaint repaints at once.
    void SetSelectedRange(int nRow1, int nCol1, int nRow2, int nCol2, bool bForceRepaint);
    void SelectCells(const CCellID& cell, bool bForceRepaint);
    void SelectRows(const CCellID& cell, bool bForceRepaint);
    void SelectAllCells(bool bForceRepaint);

    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    class CModel;

    GV_ITEM QueryData(int nRow, int nCol, unsigned nMask) const;
    void Reset();
    void ColumnClick(int nCol);

    std::unique_ptr<CModel> m_pModel;
    CGridUserDataInterface* m_pData = nullptr;
    CGridAutoInsertInterface* m_pAutoInsert = nullptr;
    QPointer<QWidget> m_pOwner;
    QPointer<CInPlaceEdit> m_pEditor;
    bool m_bVirtual = false;
    bool m_bSelection = true;
    bool m_bListMode = false;
    bool m_bEditable = true;
    bool m_bAutoInsert = false;
    int m_nGridLines = 3;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nFixedRows = 0;
    int m_nFixedCols = 0;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;
};

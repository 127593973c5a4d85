#pragma once

// The grid of every list in the PLC windows: the grid control in virtual mode over the owner's
// data interface, with column titles in the first fixed row (the user may rename them), parallel
// cells that toggle a mark, clever cells whose editor offers a completion hint, a column-click
// notification to the owner, and its layout and sort state kept in the PLC profile between runs
// (section "Grids", entry "grid-<control id>").

#include "plc/utils/ui/gridctrl.h"

#include <cstdint>
#include <vector>

// Sent to the owner after each column click: wParam the grid's control id, lParam this code.
inline constexpr int kVg2GridColumnClicked = 1027;
// The window message that carries a control's notification.
inline constexpr std::uint32_t kWmNotify = 0x004E;

class VG2UTILSUI_EXPORT Cvg2Grid : public CGridCtrl,
                                   public CGridParallelCellInterface,
                                   public CGridCleverCellInterface
{
    Q_OBJECT
public:
    explicit Cvg2Grid(QWidget* pParent = nullptr);
    // Stores the settings before the window goes.
    ~Cvg2Grid() override;

    // Once, after the grid exists: virtual mode over pData, the counts, the first cols titles
    // (null: none), automatic empty rows when pAutoInsert is given, then the stored settings.
    void Init(CGridUserDataInterface* pData, int nRows, int nCols, int nFixedRows, int nFixedCols,
              const char** titles, CGridAutoInsertInterface* pAutoInsert);

    void CellSelect(int nRow1, int nCol1, int nRow2, int nCol2, bool bForceRepaint);
    void CellSelect(int nRow, int nCol, bool bForceRepaint);
    void CellSelect(int nRow, bool bForceRepaint);
    void CellSelect(const CCellID& cell, bool bForceRepaint);
    void CellSelect(bool bForceRepaint);

    CGridParallelCellInterface* GetGridParallelCellInterface() const { return m_pParallel; }
    void SetGridParallelCellInterface(CGridParallelCellInterface* p) { m_pParallel = p; }
    CGridCleverCellInterface* GetGridCleverCellInterface() const { return m_pClever; }
    void SetGridCleverCellInterface(CGridCleverCellInterface* p) { m_pClever = p; }

    int GetSavedSortAscending() const { return m_nSavedSortAscending; }
    int GetSavedSortColumn() const { return m_nSavedSortColumn; }
    const std::vector<QString>& GetColumnTitles() const { return m_titles; }

    virtual void StoreSettings();
    virtual void RestoreSettings();
    virtual std::uint32_t GetVersion() const { return 1; }

    bool GetItem(GV_ITEM* pItem) const override;
    QString GetItemText(int nRow, int nCol) const override;
    unsigned GetItemState(int nRow, int nCol) const override;
    unsigned GetItemFormat(int nRow, int nCol) const override;

protected:
    void OnClick(int nRow, int nCol, const QPoint& point) override;
    bool OnEditCell(int nRow, int nCol, const QRect& rect, const QPoint& point, int nId,
                    int nFirstChar, const QString& sText) override;
    void OnGridNotify(int nCode, GV_ITEM& item, std::int64_t* pResult) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    bool IsParallel(int nRow, int nCol) const;
    void ToggleParallel(int nRow, int nCol);
    void OnTitleChanged(const GV_ITEM& item, std::int64_t* pResult);
    void OnColumnClick(std::int64_t* pResult);
    void OnDestroy();

    CGridParallelCellInterface* m_pParallel;
    CGridCleverCellInterface* m_pClever;
    std::vector<QString> m_titles;
    int m_nSavedSortAscending = 1;
    int m_nSavedSortColumn = -1;
};

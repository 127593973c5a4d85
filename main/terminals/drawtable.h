#pragma once

// A table placed on a sheet as a graphic symbol: rows of cell texts (row 0 the column captions)
// and a title, drawn either as segments and texts inside the symbol's macro object or as a host
// table filled and formatted from a terminal strip's table layout.

#include "main/symbols/ugobase.h"
#include "main/terminals/graphterminalformat.h"
#include "main/terminals/terminal.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

class CClamp;
class CFontSettings;
class CUGOTerminal;

namespace Draxon {
struct CTableCell;
class CTableData;
class IDrawingObject;
struct CTableRange;
struct CObjectData;
} // namespace Draxon

class CDrawTable : public CUGOBase
{
public:
    using Rows = std::vector<std::vector<QString>>;
    // Row index (the clamp's place in the layout) -> the clamp and its member mark: 1 first,
    // 2 middle, 3 last member of its jumper group.
    using JumperGroup = std::map<std::int32_t, std::pair<CClamp*, std::int32_t>>;
    // Jumper group value -> its members.
    using JumperLane = std::map<std::int32_t, JumperGroup>;

    // Column types with a behaviour of their own.
    enum : std::int32_t
    {
        kJumperColumn = 3,
        kNumberColumn = 5,
        kClampTypeColumn = 6,
        kNodeColumn = 7,
        kTierColumn = 13,
        kNumberCopyColumn = 14,
        kJumperSymbolColumn = 16,
    };
    // Below this a column width counts as unset and the column is drawn kDefaultColumnWidth wide.
    static constexpr double kMinColumnWidth = 2.5;
    static constexpr double kDefaultColumnWidth = 50.0;

    CDrawTable(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet);
    CDrawTable(const CDrawTable&) = delete;
    CDrawTable& operator=(const CDrawTable&) = delete;

    // The table's origin: the top-left corner of its grid; rows grow downwards.
    virtual CDPoint GetOrigin() const = 0;
    virtual CFontSettings GetTextStyle() const = 0;
    virtual CDPoint TransformPoint(const CDPoint& point) const = 0;
    // Draws one text into the drawing group of the document; the code goes to the text drawing.
    virtual void DrawText(Draxon::IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                          const QString& sText, std::int32_t nCode) = 0;

    // Only the symbol part; texts, title and sizes stay.
    CDrawTable& CopyFrom(const CDrawTable& other);
    // 1 when the rows equal the current ones (nothing changes), else 0 and the rows are taken.
    std::int32_t SetCells(Rows&& rows);
    std::int32_t SetTitle(const QString& sTitle);
    const QString& GetTitle() const { return m_strTitle; }
    const Rows& GetCells() const { return m_cells; }
    std::int32_t GetRowCount() const { return std::int32_t(m_cells.size()); }
    std::int32_t GetColumnCount() const;
    // The text of table row nRow: text row nRow with the header shown, else the next one.
    QString GetCellText(std::int32_t nRow, std::int32_t nColumn, bool bHeaderShown) const;
    double GetWidth() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }

    void Save(omemstream& out) const;
    // False when the table's sheet is gone (the load message says so); throws CVXError on a
    // short record.
    bool Load(CProjectLoadStruct& ls);

    static std::int32_t CollectShownColumns(const CGraphTerminalFormat& format,
                                            std::vector<std::int32_t>& columns);
    std::int32_t GetJumperColumnIndex() const;
    double GetColumnWidth(std::int32_t nColumn) const;
    double SumColumnWidths(std::int32_t nFirst, std::int32_t nEnd) const;
    double GetJumperColumnOffset() const;
    std::int32_t GetMeasuredColumnCount() const { return std::int32_t(m_columnWidths.size()); }
    static double GetClampRowHeight(const CTerminal::GraphTerminal& layout, std::int32_t n);
    static void SetClampRowHeight(CTerminal::GraphTerminal& layout, std::int32_t n, double dHeight);
    static double GetHeaderHeight(const CTerminal::GraphTerminal& layout, bool bShownOnly);
    static double GetClampRowCentre(const CTerminal::GraphTerminal& layout, std::int32_t n);
    const std::map<std::int32_t, JumperLane>& GetJumperLanes() const { return m_jumperLanes; }
    const std::vector<std::int32_t>& GetShownColumns() const { return m_shownColumns; }

    // Draws the table as segments and texts into a new drawing group of the target macro object.
    void DrawAsLines(std::uint32_t nTarget);
    // Width and height of the cell's text as the host draws it, 0 x 0 for an empty cell.
    std::pair<double, double> MeasureCellText(std::int32_t nRow, std::int32_t nColumn) const;

    // Creates, fills and frames the host table and reads back its sizes into the layout; the
    // host table's reference, 0 when nothing was drawn.
    std::uint32_t DrawTerminalTable();

protected:
    void CreateHostTable();
    void FillHostTable();
    void FillMultiTierTable();
    void BuildJumperLanes();
    bool PlaceInFirstLane(JumperLane& work, std::int32_t nGroup);
    static bool LaneConflicts(const JumperGroup& group, const JumperLane& lane);
    void SetJumperColumnWidth(Draxon::CTableData& table);
    void ReadColumnWidths();

    // Whom the terminal-strip routines draw for; the terminal-strip table sets itself.
    CUGOTerminal* m_pOwner = nullptr;
    // The host object that takes the host table; 0: the active view.
    std::uint32_t m_nTableParent = 0;

private:
    bool IsRotated() const;
    CTerminal* Strip() const;
    bool IsMultiTierView2() const;
    // The column format shown in table column c, null when none.
    const CGraphTerminalFormat::CColumnFormat* ShownFormat(std::int32_t c) const;
    static std::int32_t ColumnType(const CGraphTerminalFormat::CColumnFormat* pFormat);
    double ViewScale() const;
    Draxon::IDrawingObject* HostTable() const;
    // Host cell and ranges of table cells: a rotated table turns table columns into host rows in
    // reverse order.
    Draxon::CTableCell* HostCell(Draxon::CTableData& table, std::int32_t r, std::int32_t c) const;
    Draxon::CTableRange ColumnRange(std::int32_t c, std::int32_t nFirstRow,
                                    std::int32_t nLastRow) const;
    void SetSizeAcrossColumn(Draxon::CTableData& table, std::int32_t c, double dSize) const;
    void SetSizeAcrossRow(Draxon::CTableData& table, std::int32_t r, double dSize) const;
    void WriteCellText(Draxon::CTableCell& cell, const QString& sText,
                       const CGraphTerminalFormat::CFontFormat& font, double dScale,
                       std::int32_t nType, bool bHeaderCell) const;
    // The column pass: fitting options of a column's cells; merges of the clamp-type column.
    void ApplyColumnOptions(Draxon::CTableData& table, std::int32_t c,
                            const CGraphTerminalFormat::CColumnFormat& format, bool bHeaderCell,
                            std::int32_t nFirstRow) const;
    void MergeTierGroups(Draxon::CTableData& table, std::int32_t c, std::int32_t nFirstRow) const;
    // Stores the table, reads its new reference, the widths back and places it at the origin.
    void FinishHostTable(Draxon::IDrawingObject* pTable, Draxon::CObjectData& data);

    std::int32_t m_nLayoutCode = 0;
    QString m_strTitle;
    Rows m_cells;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    std::uint8_t m_bHeaderShown = 0;
    std::int32_t m_nTableRows = 0;
    std::int32_t m_nTableColumns = 0;
    std::int32_t m_nViewReference = 0;
    std::uint32_t m_nTableReference = 0;
    CTerminal::GraphTerminal* m_pGraph = nullptr;
    CGraphTerminalFormat* m_pFormat = nullptr;
    std::map<std::int32_t, double> m_columnWidths;
    std::map<std::int32_t, JumperLane> m_jumperLanes;
    std::vector<std::int32_t> m_shownColumns;
};

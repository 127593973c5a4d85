#pragma once

// A drawing table: a grid of cells with texts in fonts, cell formats that say how a cell fits its
// text, merged ranges and border settings. Table coordinates: the top-left corner at (0, 0),
// columns to the right, rows downwards (y decreasing), millimetres.

#include <QPointF>
#include <QRectF>
#include <QString>

#include "draxoncore_export.h"

#include <cstdint>
#include <vector>

class QPainter;

namespace Draxon {

struct CTableFont
{
    QString sName = QStringLiteral("GOST type A");
    double dHeight = 3.5; // mm
    double dNarrowing = 1.0;
    std::uint32_t nColour = 0; // RGB
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    bool operator==(const CTableFont&) const = default;
};

struct CTableTextItem
{
    QString sText;
    CTableFont font;
    bool operator==(const CTableTextItem&) const = default;
};

struct DRAXONCORE_EXPORT CTableTextLine
{
    // 0 a line across the cell, 2 a line turned by 90 degrees (read upwards).
    std::int32_t nKind = 0;
    // 1: the line keeps the cell's alignment; 0: it stands at its own place (left).
    std::int32_t nSetting = 1;
    std::vector<CTableTextItem> items{CTableTextItem{}};
    bool operator==(const CTableTextLine&) const = default;
    QString Text() const;
};

// How a cell fits its text: horizontal 0 moves the right border (the column widens), 1 narrows
// the text, 2 breaks it into lines; vertical 0 moves the bottom border (the row grows), 1 closes
// up the line step; single-line keeps the text on one line.
struct CTableCellFormat
{
    std::int32_t bSingleLine = 0;
    std::int32_t nHorizontal = 0;
    std::int32_t nVertical = 0;
    bool operator==(const CTableCellFormat&) const = default;
};

struct DRAXONCORE_EXPORT CTableCell
{
    std::vector<CTableTextLine> lines{CTableTextLine{}};
    CTableCellFormat format;
    bool operator==(const CTableCell&) const = default;
    // Appends a line of the kind with one item of the text. A line of kind 2 turns the cell's
    // text: the cell then holds that one line.
    CTableTextLine& AddLine(std::int32_t nKind, const QString& sText);
    bool IsTurned() const { return !lines.empty() && lines.front().nKind == 2; }
};

// A range of cells by its first and last row and column (inclusive).
struct CTableRange
{
    std::int32_t nFirstRow = 0;
    std::int32_t nFirstColumn = 0;
    std::int32_t nLastRow = 0;
    std::int32_t nLastColumn = 0;
    bool operator==(const CTableRange&) const = default;
    bool Contains(std::int32_t r, std::int32_t c) const
    {
        return r >= nFirstRow && r <= nLastRow && c >= nFirstColumn && c <= nLastColumn;
    }
};

// Border codes of a range: 0 left, 1 right, 2 top, 3 bottom edge, 4 the inner horizontal
// lines, 5 the inner vertical lines, 6 the outer frame, 7 frame and inner lines. Setting 0
// shows (value 1) or hides (0) the lines; setting 1 gives their style (1 the main line, 0 thin).
struct CTableBorder
{
    CTableRange range;
    std::int32_t nSetting = 0;
    std::int32_t nCode = 7;
    std::int32_t nValue = 1;
    bool operator==(const CTableBorder&) const = default;
};

class DRAXONCORE_EXPORT CTableData
{
public:
    static constexpr std::int32_t kMaxBorderCode = 7;
    // Text is kept this far from the cell's lines, mm.
    static constexpr double kMargin = 1.0;

    CTableData() = default;
    // A table of the size; the header layout: 0 header in the first row, 1 in the first column,
    // 2 none. Throws CVXError (errHostArgument) for an empty table or a size that is no length.
    CTableData(std::int32_t nRows, std::int32_t nColumns, double dRowHeight, double dColumnWidth,
               std::int32_t nLayout);
    bool operator==(const CTableData&) const = default;

    bool IsEmpty() const { return m_rowHeights.empty(); }
    std::int32_t RowCount() const { return std::int32_t(m_rowHeights.size()); }
    std::int32_t ColumnCount() const { return std::int32_t(m_columnWidths.size()); }
    std::int32_t Layout() const { return m_nLayout; }

    // Null outside the table.
    CTableCell* Cell(std::int32_t r, std::int32_t c);
    const CTableCell* Cell(std::int32_t r, std::int32_t c) const;
    // A cell's width is its column's, its height its row's; setting either sets the column or
    // row. Sizes are not checked here but by Validate (the object refuses them).
    double Width(std::int32_t c) const { return m_columnWidths.at(std::size_t(c)); }
    double Height(std::int32_t r) const { return m_rowHeights.at(std::size_t(r)); }
    void SetWidth(std::int32_t c, double dWidth) { m_columnWidths.at(std::size_t(c)) = dWidth; }
    void SetHeight(std::int32_t r, double dHeight) { m_rowHeights.at(std::size_t(r)) = dHeight; }
    double TotalWidth() const;
    double TotalHeight() const;

    // The range clipped to the table; false when nothing of it lies inside.
    bool Clip(CTableRange& range) const;
    // Sets the format of every cell of the range.
    void SetFormat(CTableRange range, const CTableCellFormat& format);
    // Merges the cells of the range (clipped to the table) into its first cell; the other cells'
    // texts are dropped. False when the range is one cell or overlaps a merged range.
    bool Merge(CTableRange range);
    void SetBorder(CTableRange range, std::int32_t nSetting, std::int32_t nCode,
                   std::int32_t nValue);

    const std::vector<CTableRange>& Merges() const { return m_merges; }
    const std::vector<CTableBorder>& Borders() const { return m_borders; }
    const std::vector<CTableCell>& Cells() const { return m_cells; }
    const std::vector<double>& ColumnWidths() const { return m_columnWidths; }
    const std::vector<double>& RowHeights() const { return m_rowHeights; }

    // Widens columns and heightens rows whose cells ask to fit their texts (measured with the
    // fonts' metrics). Merged ranges keep their sizes.
    void FitToText();
    // Throws CVXError (errHostArgument) naming what is wrong.
    void Validate() const;

    // The box of a cell (of its merged range) in table coordinates.
    QRectF CellBox(std::int32_t r, std::int32_t c) const;
    // The merged range that holds the cell, or the cell alone.
    CTableRange RangeOf(std::int32_t r, std::int32_t c) const;
    // Paints lines and texts in table coordinates (y upwards on the painter).
    void Paint(QPainter& painter) const;

    // For the document file: the parts as they were stored.
    static CTableData FromParts(std::int32_t nLayout, std::vector<double> columnWidths,
                                std::vector<double> rowHeights, std::vector<CTableCell> cells,
                                std::vector<CTableRange> merges, std::vector<CTableBorder> borders);

private:
    struct CEdges;
    CEdges ComputeEdges() const;
    // Per cell (row by row) the index of the merged range that holds it, -1 for none.
    std::vector<std::int32_t> MergeIndex() const;

    std::int32_t m_nLayout = 0;
    std::vector<double> m_columnWidths;
    std::vector<double> m_rowHeights;
    std::vector<CTableCell> m_cells; // row by row
    std::vector<CTableRange> m_merges;
    std::vector<CTableBorder> m_borders;
};

// Width and height of a line of text items in millimetres (their fonts' metrics).
DRAXONCORE_EXPORT QSizeF MeasureTableLine(const CTableTextLine& line);

} // namespace Draxon

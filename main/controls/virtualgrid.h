#pragma once

// The grid of the report data: a toolkit grid whose header has several lines, with header items
// that span header lines and columns over the columns' own titles. The header is as high as the
// base row height times its line count; the items follow the columns when they are resized. The
// header is drawn and printed from this extended info, and the grid has no left margin. Every
// time a column's width is set the owner (else the parent) gets the registered window message
// "VIRT_GRID_COLUMN_RESIZED" with wParam 0 and lParam 0.

#include "main/controls/bcgbasegrid.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QPainter;

class CVirtualGrid : public CBCGBaseGrid
{
    Q_OBJECT
public:
    // An item of the header: lines and columns it covers (inclusive), its text and alignment,
    // and where it stands in the header (x 0 is the left edge of column 0).
    struct SHeaderItem
    {
        int nFirstLine = 0;
        int nLastLine = 0;
        int nFirstColumn = 0;
        int nLastColumn = 0;
        QString sText;
        Qt::Alignment alignment = Qt::AlignCenter;
        QRect rect;
    };

    explicit CVirtualGrid(QWidget* pParent = nullptr);
    ~CVirtualGrid() override;

    // The number of the registered message "VIRT_GRID_COLUMN_RESIZED".
    static std::uint32_t ColumnResizedMessage();

    // Receives the column-resized message instead of the parent (nullptr: the parent again).
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    QWidget* GetOwner() const { return m_pOwner ? m_pOwner.data() : parentWidget(); }

    int InsertColumn(int nColumn, const QString& sTitle, int nWidth = -1);
    // Sets a column's width; the owner hears of it even when the width stays.
    void SetColumnWidth(int nColumn, int nWidth);
    // Alignment of the cells (and the title) of a column: left, centre or right.
    void SetColumnAlign(int nColumn, Qt::Alignment alignment);
    Qt::Alignment GetColumnAlign(int nColumn) const;
    // A multi-line column title breaks into words over the header's lines.
    void SetColumnMultiLine(int nColumn, bool bMultiLine);
    bool IsColumnMultiLine(int nColumn) const;
    // Removes every row, column and header item.
    void RemoveAll();

    int GetBaseRowHeight() const;
    void SetHeaderLineCount(int nLines);
    int GetHeaderLineCount() const { return m_nHeaderLines; }
    int GetHeaderHeight() const { return GetBaseRowHeight() * m_nHeaderLines; }
    // Adds an item over header lines and columns; -1 when they lie outside the header.
    int AddHeaderItem(int nFirstLine, int nLastLine, int nFirstColumn, int nLastColumn,
                      const QString& sText, Qt::Alignment alignment = Qt::AlignCenter);
    const std::vector<SHeaderItem>& GetHeaderItems() const { return m_headerItems; }

    // Draws the header at the painter's origin: the columns' titles, then the items over them.
    void DrawHeader(QPainter& painter) const;
    // Prints the grid at the painter's origin: the header, then every row's cells.
    void Print(QPainter& painter) const;

private:
    class CHeader;
    class CDelegate;
    struct SColumn
    {
        Qt::Alignment alignment = Qt::AlignLeft;
        bool bMultiLine = false;
    };

    void RepositionHeaderItems();
    void NotifyColumnResized();
    void DrawHeaderCell(QPainter& painter, const QRect& rect, const QString& sText,
                        Qt::Alignment alignment, bool bWrap) const;

    CHeader* m_pHeader;
    QPointer<QWidget> m_pOwner;
    std::vector<SColumn> m_columns;
    std::vector<SHeaderItem> m_headerItems;
    int m_nHeaderLines = 1;
};

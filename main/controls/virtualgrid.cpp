#include "main/controls/virtualgrid.h"

#include "platform/win/windowmessages.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

// Paints the header from the grid's extended info and is as high as the grid says.
class CVirtualGrid::CHeader : public QHeaderView
{
public:
    explicit CHeader(CVirtualGrid& grid) : QHeaderView(Qt::Horizontal, &grid), m_grid(grid) {}

    QSize sizeHint() const override
    {
        return {QHeaderView::sizeHint().width(), m_grid.GetHeaderHeight()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.translate(-offset(), 0);
        m_grid.DrawHeader(painter);
    }

private:
    CVirtualGrid& m_grid;
};

// Cells without an alignment of their own take their column's.
class CVirtualGrid::CDelegate : public CBCGBItemDelegate
{
public:
    explicit CDelegate(CVirtualGrid& grid) : CBCGBItemDelegate(&grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& index) const override
    {
        CBCGBItemDelegate::initStyleOption(pOption, index);
        if (!index.data(Qt::TextAlignmentRole).isValid())
            pOption->displayAlignment = m_grid.GetColumnAlign(index.column()) | Qt::AlignVCenter;
    }

private:
    CVirtualGrid& m_grid;
};

CVirtualGrid::CVirtualGrid(QWidget* pParent) : CBCGBaseGrid(pParent), m_pHeader(new CHeader(*this))
{
    setHorizontalHeader(m_pHeader);
    m_pHeader->setSectionsClickable(true);
    m_pHeader->setStretchLastSection(false);
    setItemDelegate(new CDelegate(*this));
    // No left margin: the rows start at the left edge.
    verticalHeader()->hide();
    connect(m_pHeader, &QHeaderView::sectionResized, this, [this] {
        RepositionHeaderItems();
        NotifyColumnResized();
    });
}

CVirtualGrid::~CVirtualGrid() = default;

std::uint32_t CVirtualGrid::ColumnResizedMessage()
{
    static const std::uint32_t nMessage =
        VXWin::RegisterWindowMessage(QStringLiteral("VIRT_GRID_COLUMN_RESIZED"));
    return nMessage;
}

int CVirtualGrid::InsertColumn(int nColumn, const QString& sTitle, int nWidth)
{
    nColumn = std::clamp(nColumn, 0, columnCount());
    m_columns.insert(m_columns.begin() + nColumn, SColumn{});
    for (SHeaderItem& item : m_headerItems) {
        item.nFirstColumn += item.nFirstColumn >= nColumn ? 1 : 0;
        item.nLastColumn += item.nLastColumn >= nColumn ? 1 : 0;
    }
    insertColumn(nColumn);
    setHorizontalHeaderItem(nColumn, new QTableWidgetItem(sTitle));
    if (nWidth >= 0)
        m_pHeader->resizeSection(nColumn, nWidth);
    RepositionHeaderItems();
    return nColumn;
}

void CVirtualGrid::SetColumnWidth(int nColumn, int nWidth)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    if (m_pHeader->sectionSize(nColumn) == nWidth)
        NotifyColumnResized();
    else
        m_pHeader->resizeSection(nColumn, nWidth);
}

void CVirtualGrid::SetColumnAlign(int nColumn, Qt::Alignment alignment)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    m_columns[static_cast<std::size_t>(nColumn)].alignment = alignment & Qt::AlignHorizontal_Mask;
    viewport()->update();
    m_pHeader->viewport()->update();
}

Qt::Alignment CVirtualGrid::GetColumnAlign(int nColumn) const
{
    if (nColumn < 0 || nColumn >= static_cast<int>(m_columns.size()))
        return Qt::AlignLeft;
    return m_columns[static_cast<std::size_t>(nColumn)].alignment;
}

void CVirtualGrid::SetColumnMultiLine(int nColumn, bool bMultiLine)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    m_columns[static_cast<std::size_t>(nColumn)].bMultiLine = bMultiLine;
    m_pHeader->viewport()->update();
}

bool CVirtualGrid::IsColumnMultiLine(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_columns.size()) &&
           m_columns[static_cast<std::size_t>(nColumn)].bMultiLine;
}

void CVirtualGrid::RemoveAll()
{
    m_headerItems.clear();
    m_columns.clear();
    setRowCount(0);
    setColumnCount(0);
}

int CVirtualGrid::GetBaseRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void CVirtualGrid::SetHeaderLineCount(int nLines)
{
    m_nHeaderLines = std::max(1, nLines);
    RepositionHeaderItems();
    updateGeometries();
    m_pHeader->viewport()->update();
}

int CVirtualGrid::AddHeaderItem(int nFirstLine, int nLastLine, int nFirstColumn, int nLastColumn,
                                const QString& sText, Qt::Alignment alignment)
{
    if (nFirstLine < 0 || nFirstLine > nLastLine || nLastLine >= m_nHeaderLines ||
        nFirstColumn < 0 || nFirstColumn > nLastColumn || nLastColumn >= columnCount())
        return -1;
    m_headerItems.push_back({nFirstLine, nLastLine, nFirstColumn, nLastColumn, sText, alignment});
    RepositionHeaderItems();
    m_pHeader->viewport()->update();
    return static_cast<int>(m_headerItems.size()) - 1;
}

void CVirtualGrid::RepositionHeaderItems()
{
    const int nBase = GetBaseRowHeight();
    for (SHeaderItem& item : m_headerItems) {
        const int nLeft = m_pHeader->sectionPosition(item.nFirstColumn);
        const int nRight =
            m_pHeader->sectionPosition(item.nLastColumn) + m_pHeader->sectionSize(item.nLastColumn);
        item.rect = QRect(nLeft, item.nFirstLine * nBase, nRight - nLeft,
                          (item.nLastLine - item.nFirstLine + 1) * nBase);
    }
}

void CVirtualGrid::NotifyColumnResized()
{
    if (const VXWin::HWnd hWnd = VXWin::WindowHandle(GetOwner()))
        VXWin::SendMessage(hWnd, ColumnResizedMessage(), 0, 0);
}

void CVirtualGrid::DrawHeaderCell(QPainter& painter, const QRect& rect, const QString& sText,
                                  Qt::Alignment alignment, bool bWrap) const
{
    QStyleOptionHeader option;
    option.initFrom(m_pHeader);
    option.rect = rect;
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, m_pHeader);
    painter.setPen(m_pHeader->palette().color(QPalette::ButtonText));
    const int nFlags = static_cast<int>(alignment | Qt::AlignVCenter) |
                       (bWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    painter.drawText(rect.adjusted(3, 1, -3, -1), nFlags, sText);
}

void CVirtualGrid::DrawHeader(QPainter& painter) const
{
    painter.save();
    painter.setFont(m_pHeader->font());
    const int nHeight = GetHeaderHeight();
    for (int nColumn = 0; nColumn < columnCount(); ++nColumn) {
        const QTableWidgetItem* pTitle = horizontalHeaderItem(nColumn);
        DrawHeaderCell(
            painter,
            QRect(m_pHeader->sectionPosition(nColumn), 0, m_pHeader->sectionSize(nColumn), nHeight),
            pTitle ? pTitle->text() : QString(), GetColumnAlign(nColumn),
            IsColumnMultiLine(nColumn));
    }
    for (const SHeaderItem& item : m_headerItems)
        DrawHeaderCell(painter, item.rect, item.sText, item.alignment, true);
    painter.restore();
}

void CVirtualGrid::Print(QPainter& painter) const
{
    DrawHeader(painter);
    painter.save();
    int nTop = GetHeaderHeight();
    for (int nRow = 0; nRow < rowCount(); ++nRow) {
        const int nHeight = rowHeight(nRow);
        for (int nColumn = 0; nColumn < columnCount(); ++nColumn) {
            const QRect cell(m_pHeader->sectionPosition(nColumn), nTop, columnWidth(nColumn),
                             nHeight);
            const QTableWidgetItem* pItem = item(nRow, nColumn);
            if (pItem && pItem->background().style() != Qt::NoBrush)
                painter.fillRect(cell, pItem->background());
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            if (!pItem)
                continue;
            painter.setFont(pItem->font());
            painter.setPen(palette().color(QPalette::Text));
            const QVariant own = pItem->data(Qt::TextAlignmentRole);
            const auto alignment = own.isValid() ? Qt::Alignment(own.toInt())
                                                 : GetColumnAlign(nColumn) | Qt::AlignVCenter;
            painter.drawText(cell.adjusted(3, 1, -3, -1), static_cast<int>(alignment),
                             pItem->text());
        }
        nTop += nHeight;
    }
    painter.restore();
}

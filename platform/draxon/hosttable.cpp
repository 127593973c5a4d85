#include "platform/draxon/hosttable.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/draxontypes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace Draxon {

namespace {

constexpr double kFontPixels = 100.0; // texts are measured and drawn large, then scaled down
constexpr double kVerticalMargin = 0.5;
constexpr double kThinLine = 0.18;
constexpr double kMainLine = 0.35;

QFont FontOf(const CTableFont& f)
{
    QFont font(f.sName.isEmpty() ? QStringLiteral("DejaVu Sans") : f.sName);
    font.setPixelSize(int(kFontPixels));
    font.setBold(f.bBold);
    font.setItalic(f.bItalic);
    font.setUnderline(f.bUnderline);
    return font;
}

// Metrics of the fonts met so far: a table repeats a few fonts over thousands of cells. The host
// works on one thread; each thread keeps its own.
const QFontMetricsF& MetricsOf(const CTableFont& f)
{
    thread_local std::map<std::tuple<QString, bool, bool, bool>, QFontMetricsF> cache;
    const auto key = std::make_tuple(f.sName, f.bBold, f.bItalic, f.bUnderline);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, QFontMetricsF(FontOf(f))).first;
    return it->second;
}

double ItemWidth(const CTableTextItem& item)
{
    if (item.sText.isEmpty())
        return 0.0;
    const double k = item.font.dHeight / kFontPixels;
    return MetricsOf(item.font).horizontalAdvance(item.sText) * k * item.font.dNarrowing;
}

double LineHeight(const CTableTextLine& line)
{
    double h = 0.0;
    for (const CTableTextItem& item : line.items)
        if (!item.sText.isEmpty())
            h = std::max(h, item.font.dHeight);
    return h;
}

// Width along the text and height across it of a cell's lines; zero for an empty text.
QSizeF TextExtent(const CTableCell& cell)
{
    double w = 0.0, h = 0.0;
    for (const CTableTextLine& line : cell.lines) {
        const QSizeF size = MeasureTableLine(line);
        w = std::max(w, size.width());
        h += size.height();
    }
    return QSizeF(w, h);
}

[[noreturn]] void Refuse(const QString& sWhat)
{
    throw CVXError(errHostArgument, QStringLiteral("Недопустимая таблица: %1").arg(sWhat));
}

bool IsLength(double d)
{
    return std::isfinite(d) && d > 0;
}

} // namespace

QString CTableTextLine::Text() const
{
    QString s;
    for (const CTableTextItem& item : items)
        s += item.sText;
    return s;
}

QSizeF MeasureTableLine(const CTableTextLine& line)
{
    double w = 0.0;
    for (const CTableTextItem& item : line.items)
        w += ItemWidth(item);
    return QSizeF(w, LineHeight(line));
}

CTableTextLine& CTableCell::AddLine(std::int32_t nKind, const QString& sText)
{
    CTableTextLine line;
    line.nKind = nKind;
    line.items.front().sText = sText;
    if (nKind == 2)
        lines.clear();
    lines.push_back(std::move(line));
    return lines.back();
}

struct CTableData::CEdges
{
    // Line above row r (r = 0 .. R) across column c, and left of column c (c = 0 .. C) beside
    // row r: shown, and its style.
    std::vector<std::vector<std::pair<bool, std::int32_t>>> horizontal;
    std::vector<std::vector<std::pair<bool, std::int32_t>>> vertical;
};

CTableData::CTableData(std::int32_t nRows, std::int32_t nColumns, double dRowHeight,
                       double dColumnWidth, std::int32_t nLayout)
    : m_nLayout(nLayout)
{
    if (nRows <= 0 || nColumns <= 0 || !IsLength(dRowHeight) || !IsLength(dColumnWidth))
        Refuse(QStringLiteral("размеры %1 x %2").arg(nRows).arg(nColumns));
    if (nLayout < 0 || nLayout > 2)
        Refuse(QStringLiteral("расположение заголовка %1").arg(nLayout));
    m_rowHeights.assign(std::size_t(nRows), dRowHeight);
    m_columnWidths.assign(std::size_t(nColumns), dColumnWidth);
    m_cells.resize(std::size_t(nRows) * std::size_t(nColumns));
}

CTableData CTableData::FromParts(std::int32_t nLayout, std::vector<double> columnWidths,
                                 std::vector<double> rowHeights, std::vector<CTableCell> cells,
                                 std::vector<CTableRange> merges, std::vector<CTableBorder> borders)
{
    CTableData table;
    table.m_nLayout = nLayout;
    table.m_columnWidths = std::move(columnWidths);
    table.m_rowHeights = std::move(rowHeights);
    table.m_cells = std::move(cells);
    table.m_merges = std::move(merges);
    table.m_borders = std::move(borders);
    table.Validate();
    return table;
}

CTableCell* CTableData::Cell(std::int32_t r, std::int32_t c)
{
    if (r < 0 || c < 0 || r >= RowCount() || c >= ColumnCount())
        return nullptr;
    return &m_cells[std::size_t(r) * m_columnWidths.size() + std::size_t(c)];
}

const CTableCell* CTableData::Cell(std::int32_t r, std::int32_t c) const
{
    return const_cast<CTableData*>(this)->Cell(r, c);
}

double CTableData::TotalWidth() const
{
    return std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);
}

double CTableData::TotalHeight() const
{
    return std::accumulate(m_rowHeights.begin(), m_rowHeights.end(), 0.0);
}

bool CTableData::Clip(CTableRange& range) const
{
    range.nFirstRow = std::max(range.nFirstRow, 0);
    range.nFirstColumn = std::max(range.nFirstColumn, 0);
    range.nLastRow = std::min(range.nLastRow, RowCount() - 1);
    range.nLastColumn = std::min(range.nLastColumn, ColumnCount() - 1);
    return range.nFirstRow <= range.nLastRow && range.nFirstColumn <= range.nLastColumn;
}

void CTableData::SetFormat(CTableRange range, const CTableCellFormat& format)
{
    if (!Clip(range))
        return;
    for (std::int32_t r = range.nFirstRow; r <= range.nLastRow; ++r)
        for (std::int32_t c = range.nFirstColumn; c <= range.nLastColumn; ++c)
            Cell(r, c)->format = format;
}

bool CTableData::Merge(CTableRange range)
{
    if (!Clip(range) ||
        (range.nFirstRow == range.nLastRow && range.nFirstColumn == range.nLastColumn))
        return false;
    for (const CTableRange& m : m_merges)
        if (m.nFirstRow <= range.nLastRow && range.nFirstRow <= m.nLastRow &&
            m.nFirstColumn <= range.nLastColumn && range.nFirstColumn <= m.nLastColumn)
            return false;
    for (std::int32_t r = range.nFirstRow; r <= range.nLastRow; ++r)
        for (std::int32_t c = range.nFirstColumn; c <= range.nLastColumn; ++c)
            if (r != range.nFirstRow || c != range.nFirstColumn)
                Cell(r, c)->lines = {CTableTextLine{}};
    m_merges.push_back(range);
    return true;
}

void CTableData::SetBorder(CTableRange range, std::int32_t nSetting, std::int32_t nCode,
                           std::int32_t nValue)
{
    if (nSetting < 0 || nSetting > 1 || nCode < 0 || nCode > kMaxBorderCode)
        Refuse(QStringLiteral("граница %1, %2").arg(nSetting).arg(nCode));
    if (Clip(range))
        m_borders.push_back(CTableBorder{range, nSetting, nCode, nValue});
}

CTableRange CTableData::RangeOf(std::int32_t r, std::int32_t c) const
{
    for (const CTableRange& m : m_merges)
        if (m.Contains(r, c))
            return m;
    return CTableRange{r, c, r, c};
}

QRectF CTableData::CellBox(std::int32_t r, std::int32_t c) const
{
    const CTableRange range = RangeOf(r, c);
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    for (std::int32_t i = 0; i < range.nFirstColumn; ++i)
        x += Width(i);
    for (std::int32_t i = range.nFirstColumn; i <= range.nLastColumn; ++i)
        w += Width(i);
    for (std::int32_t i = 0; i < range.nFirstRow; ++i)
        y += Height(i);
    for (std::int32_t i = range.nFirstRow; i <= range.nLastRow; ++i)
        h += Height(i);
    return QRectF(x, -y - h, w, h);
}

std::vector<std::int32_t> CTableData::MergeIndex() const
{
    std::vector<std::int32_t> index(m_cells.size(), -1);
    for (std::size_t i = 0; i < m_merges.size(); ++i) {
        const CTableRange& m = m_merges[i];
        for (std::int32_t r = m.nFirstRow; r <= m.nLastRow; ++r)
            for (std::int32_t c = m.nFirstColumn; c <= m.nLastColumn; ++c)
                index[std::size_t(r) * m_columnWidths.size() + std::size_t(c)] = std::int32_t(i);
    }
    return index;
}

void CTableData::FitToText()
{
    const std::vector<std::int32_t> merged = MergeIndex();
    for (std::int32_t r = 0; r < RowCount(); ++r)
        for (std::int32_t c = 0; c < ColumnCount(); ++c) {
            if (merged[std::size_t(r) * m_columnWidths.size() + std::size_t(c)] != -1)
                continue;
            const CTableCell& cell = *Cell(r, c);
            const QSizeF text = TextExtent(cell);
            if (text.width() <= 0)
                continue;
            const double dAlong = text.width() + 2 * kMargin;
            const double dAcross = text.height() + 2 * kVerticalMargin;
            // A turned text runs along the column.
            double& dAlongSize =
                cell.IsTurned() ? m_rowHeights[std::size_t(r)] : m_columnWidths[std::size_t(c)];
            double& dAcrossSize =
                cell.IsTurned() ? m_columnWidths[std::size_t(c)] : m_rowHeights[std::size_t(r)];
            if (cell.format.nHorizontal == 0)
                dAlongSize = std::max(dAlongSize, dAlong);
            if (cell.format.nVertical == 0)
                dAcrossSize = std::max(dAcrossSize, dAcross);
        }
}

void CTableData::Validate() const
{
    if (m_nLayout < 0 || m_nLayout > 2)
        Refuse(QStringLiteral("расположение заголовка %1").arg(m_nLayout));
    if (m_rowHeights.empty() || m_columnWidths.empty())
        Refuse(QStringLiteral("нет ячеек"));
    if (!std::all_of(m_rowHeights.begin(), m_rowHeights.end(), IsLength) ||
        !std::all_of(m_columnWidths.begin(), m_columnWidths.end(), IsLength))
        Refuse(QStringLiteral("размер ячейки"));
    if (m_cells.size() != m_rowHeights.size() * m_columnWidths.size())
        Refuse(QStringLiteral("число ячеек"));
    for (const CTableCell& cell : m_cells)
        for (const CTableTextLine& line : cell.lines)
            for (const CTableTextItem& item : line.items)
                if (!IsLength(item.font.dHeight) || !IsLength(item.font.dNarrowing))
                    Refuse(QStringLiteral("шрифт"));
    for (std::size_t i = 0; i < m_merges.size(); ++i) {
        CTableRange clipped = m_merges[i];
        if (!Clip(clipped) || !(clipped == m_merges[i]))
            Refuse(QStringLiteral("объединение вне таблицы"));
        for (std::size_t j = 0; j < i; ++j) {
            const CTableRange& a = m_merges[i];
            const CTableRange& b = m_merges[j];
            if (a.nFirstRow <= b.nLastRow && b.nFirstRow <= a.nLastRow &&
                a.nFirstColumn <= b.nLastColumn && b.nFirstColumn <= a.nLastColumn)
                Refuse(QStringLiteral("пересекающиеся объединения"));
        }
    }
    for (const CTableBorder& b : m_borders) {
        CTableRange clipped = b.range;
        if (!Clip(clipped) || !(clipped == b.range) || b.nSetting < 0 || b.nSetting > 1 ||
            b.nCode < 0 || b.nCode > kMaxBorderCode)
            Refuse(QStringLiteral("граница"));
    }
}

CTableData::CEdges CTableData::ComputeEdges() const
{
    const std::size_t R = m_rowHeights.size(), C = m_columnWidths.size();
    CEdges e;
    e.horizontal.assign(R + 1, std::vector<std::pair<bool, std::int32_t>>(C, {true, 1}));
    e.vertical.assign(R, std::vector<std::pair<bool, std::int32_t>>(C + 1, {true, 1}));
    for (const CTableBorder& b : m_borders) {
        const auto set = [&](std::pair<bool, std::int32_t>& edge) {
            if (b.nSetting == 0)
                edge.first = b.nValue != 0;
            else
                edge.second = b.nValue;
        };
        const CTableRange& g = b.range;
        const bool bOuter = b.nCode >= 6;
        for (std::int32_t r = g.nFirstRow; r <= g.nLastRow; ++r) {
            if (b.nCode == 0 || bOuter)
                set(e.vertical[std::size_t(r)][std::size_t(g.nFirstColumn)]);
            if (b.nCode == 1 || bOuter)
                set(e.vertical[std::size_t(r)][std::size_t(g.nLastColumn) + 1]);
            if (b.nCode == 5 || b.nCode == 7)
                for (std::int32_t c = g.nFirstColumn + 1; c <= g.nLastColumn; ++c)
                    set(e.vertical[std::size_t(r)][std::size_t(c)]);
        }
        for (std::int32_t c = g.nFirstColumn; c <= g.nLastColumn; ++c) {
            if (b.nCode == 2 || bOuter)
                set(e.horizontal[std::size_t(g.nFirstRow)][std::size_t(c)]);
            if (b.nCode == 3 || bOuter)
                set(e.horizontal[std::size_t(g.nLastRow) + 1][std::size_t(c)]);
            if (b.nCode == 4 || b.nCode == 7)
                for (std::int32_t r = g.nFirstRow + 1; r <= g.nLastRow; ++r)
                    set(e.horizontal[std::size_t(r)][std::size_t(c)]);
        }
    }
    // No lines inside a merged range.
    for (const CTableRange& m : m_merges) {
        for (std::int32_t r = m.nFirstRow + 1; r <= m.nLastRow; ++r)
            for (std::int32_t c = m.nFirstColumn; c <= m.nLastColumn; ++c)
                e.horizontal[std::size_t(r)][std::size_t(c)].first = false;
        for (std::int32_t r = m.nFirstRow; r <= m.nLastRow; ++r)
            for (std::int32_t c = m.nFirstColumn + 1; c <= m.nLastColumn; ++c)
                e.vertical[std::size_t(r)][std::size_t(c)].first = false;
    }
    return e;
}

void CTableData::Paint(QPainter& painter) const
{
    if (IsEmpty())
        return;
    const QColor ink(Qt::black);
    const auto pen = [&](std::int32_t nStyle) {
        QPen p(ink, nStyle == 1 ? kMainLine : kThinLine);
        p.setCapStyle(Qt::SquareCap);
        return p;
    };
    std::vector<double> xs{0.0}, ys{0.0};
    for (double w : m_columnWidths)
        xs.push_back(xs.back() + w);
    for (double h : m_rowHeights)
        ys.push_back(ys.back() - h);
    const CEdges edges = ComputeEdges();
    for (std::size_t r = 0; r < edges.horizontal.size(); ++r)
        for (std::size_t c = 0; c < m_columnWidths.size(); ++c)
            if (edges.horizontal[r][c].first) {
                painter.setPen(pen(edges.horizontal[r][c].second));
                painter.drawLine(QLineF(xs[c], ys[r], xs[c + 1], ys[r]));
            }
    for (std::size_t r = 0; r < m_rowHeights.size(); ++r)
        for (std::size_t c = 0; c < edges.vertical[r].size(); ++c)
            if (edges.vertical[r][c].first) {
                painter.setPen(pen(edges.vertical[r][c].second));
                painter.drawLine(QLineF(xs[c], ys[r], xs[c], ys[r + 1]));
            }
    const std::vector<std::int32_t> merged = MergeIndex();
    for (std::int32_t r = 0; r < RowCount(); ++r)
        for (std::int32_t c = 0; c < ColumnCount(); ++c) {
            const std::int32_t nMerge =
                merged[std::size_t(r) * m_columnWidths.size() + std::size_t(c)];
            if (nMerge != -1 && (m_merges[std::size_t(nMerge)].nFirstRow != r ||
                                 m_merges[std::size_t(nMerge)].nFirstColumn != c))
                continue;
            const CTableCell& cell = *Cell(r, c);
            const QSizeF text = TextExtent(cell);
            if (text.width() <= 0)
                continue;
            const CTableRange range =
                nMerge == -1 ? CTableRange{r, c, r, c} : m_merges[std::size_t(nMerge)];
            const QRectF box(
                QPointF(xs[std::size_t(range.nFirstColumn)], ys[std::size_t(range.nLastRow) + 1]),
                QPointF(xs[std::size_t(range.nLastColumn) + 1], ys[std::size_t(range.nFirstRow)]));
            painter.save();
            painter.translate(box.center());
            if (cell.IsTurned())
                painter.rotate(90.0);
            const double dRoom = (cell.IsTurned() ? box.height() : box.width()) - 2 * kMargin;
            // A text that does not fit is narrowed, whatever the cell's fitting says.
            const double dSqueeze = text.width() > dRoom && dRoom > 0 ? dRoom / text.width() : 1.0;
            double y = text.height() / 2;
            for (const CTableTextLine& line : cell.lines) {
                const QSizeF size = MeasureTableLine(line);
                y -= size.height();
                double x = line.nSetting == 0 && !cell.IsTurned() ? -dRoom / 2
                                                                  : -size.width() * dSqueeze / 2;
                for (const CTableTextItem& item : line.items) {
                    if (item.sText.isEmpty())
                        continue;
                    painter.save();
                    painter.setPen(QColor::fromRgb(item.font.nColour));
                    painter.translate(x, y);
                    const double k = item.font.dHeight / kFontPixels;
                    painter.scale(k * item.font.dNarrowing * dSqueeze, -k);
                    painter.setFont(FontOf(item.font));
                    painter.drawText(QPointF(0, 0), item.sText);
                    painter.restore();
                    x += ItemWidth(item) * dSqueeze;
                }
            }
            painter.restore();
        }
}

} // namespace Draxon

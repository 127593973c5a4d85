#include "main/terminals/drawtable.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/fontsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"

#include <cmath>

using namespace Draxon;

namespace {

constexpr double kStartColumnWidth = 2.0;
constexpr std::int32_t kTextPlacement = 1;
constexpr std::int32_t kLineStyle = 1;

[[noreturn]] void ThrowDamagedTable(std::uint32_t nID)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись таблицы %1 "
                                     "обрывается.")
                          .arg(nID));
}

// A drawing group inside the target macro object. A group that is not handed to the target
// (nothing to draw, or a failure while drawing) is removed again, so that no half-drawn or empty
// group stays behind.
class CDrawingGroup
{
public:
    CDrawingGroup(IDocument* pDocument, std::uint32_t nTarget)
        : m_nGroup(CMacroObject::AddDrawingGroup(pDocument, nTarget))
    {
    }
    CDrawingGroup(const CDrawingGroup&) = delete;
    CDrawingGroup& operator=(const CDrawingGroup&) = delete;
    ~CDrawingGroup()
    {
        if (m_nGroup != 0)
            DeleteDrawingObject(m_nGroup);
    }

    std::uint32_t Reference() const { return m_nGroup; }
    void HandOver(IDrawingObject* pTarget)
    {
        if (IDrawingObject* pGroup = HostDrawingObject(m_nGroup))
            pGroup->Update();
        pTarget->Update();
        m_nGroup = 0;
    }

private:
    std::uint32_t m_nGroup;
};

} // namespace

CDrawTable::CDrawTable(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet)
    : CUGOBase(nKind, nID, pSheet, CDPoint())
{
}

CDrawTable& CDrawTable::CopyFrom(const CDrawTable& other)
{
    CopyPlacementFrom(other);
    return *this;
}

std::int32_t CDrawTable::SetCells(Rows&& rows)
{
    Rows taken = std::move(rows);
    if (taken == m_cells)
        return 1;
    m_cells = std::move(taken);
    return 0;
}

std::int32_t CDrawTable::SetTitle(const QString& sTitle)
{
    if (sTitle == m_strTitle)
        return 1;
    m_strTitle = sTitle;
    return 0;
}

std::int32_t CDrawTable::GetColumnCount() const
{
    return m_cells.empty() ? 0 : std::int32_t(m_cells.front().size());
}

QString CDrawTable::GetCellText(std::int32_t nRow, std::int32_t nColumn, bool bHeaderShown) const
{
    const std::int32_t nText = bHeaderShown ? nRow : nRow + 1;
    if (nText < 0 || nText >= GetRowCount() || nColumn < 0)
        return {};
    const std::vector<QString>& row = m_cells[std::size_t(nText)];
    return std::size_t(nColumn) < row.size() ? row[std::size_t(nColumn)] : QString();
}

void CDrawTable::Save(omemstream& out) const
{
    CUGOBase::Save(out);
    WriteValue(out, std::int32_t(m_cells.size()));
    for (const std::vector<QString>& row : m_cells) {
        WriteValue(out, std::int32_t(row.size()));
        for (const QString& s : row)
            WriteString(out, s);
    }
    WriteValue(out, m_dWidth);
    WriteValue(out, m_dHeight);
    WriteString(out, m_strTitle);
}

bool CDrawTable::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const bool bPlaced = ls.m_nVersion >= 202 ? CUGOBase::Load(ls) : LoadBase(ls);
    if (ls.m_nVersion >= 193) {
        std::int32_t nRows = 0;
        ReadValue(in, nRows);
        // Every row takes its count, every cell at least its closing zero.
        if (in.fail() || nRows < 0 || std::size_t(nRows) > in.remaining() / 4)
            ThrowDamagedTable(GetID());
        Rows rows(static_cast<std::size_t>(nRows));
        for (std::vector<QString>& row : rows) {
            std::int32_t nCells = 0;
            ReadValue(in, nCells);
            if (in.fail() || nCells < 0 || std::size_t(nCells) > in.remaining())
                ThrowDamagedTable(GetID());
            row.resize(std::size_t(nCells));
            for (QString& s : row)
                ReadString(in, s);
        }
        for (std::vector<QString>& row : rows)
            m_cells.push_back(std::move(row));
    }
    if (ls.m_nVersion >= 194) {
        ReadValue(in, m_dWidth);
        ReadValue(in, m_dHeight);
    }
    if (ls.m_nVersion >= 302)
        ReadString(in, m_strTitle);
    if (in.fail())
        ThrowDamagedTable(GetID());
    return bPlaced;
}

std::int32_t CDrawTable::CollectShownColumns(const CGraphTerminalFormat& format,
                                             std::vector<std::int32_t>& columns)
{
    columns.clear();
    for (std::int32_t i = 0; i < CGraphTerminalFormat::kColumnCount; ++i)
        if (const auto* pColumn = format.GetColumn(i); pColumn && pColumn->m_bVisible)
            columns.push_back(i);
    return std::int32_t(columns.size());
}

std::int32_t CDrawTable::ColumnType(const CGraphTerminalFormat::CColumnFormat* pFormat)
{
    return pFormat ? pFormat->m_nKind : -1;
}

const CGraphTerminalFormat::CColumnFormat* CDrawTable::ShownFormat(std::int32_t c) const
{
    if (!m_pFormat || c < 0 || std::size_t(c) >= m_shownColumns.size())
        return nullptr;
    return m_pFormat->GetColumn(m_shownColumns[std::size_t(c)]);
}

std::int32_t CDrawTable::GetJumperColumnIndex() const
{
    for (std::int32_t i = 0; i < m_nTableColumns; ++i)
        if (ColumnType(ShownFormat(i)) == kJumperSymbolColumn)
            return IsMultiTierView2() ? i + Strip()->GetTierCount() - 1 : i;
    return -1;
}

double CDrawTable::GetColumnWidth(std::int32_t nColumn) const
{
    const auto it = m_columnWidths.find(nColumn);
    return it == m_columnWidths.end() ? 0.0 : it->second;
}

double CDrawTable::SumColumnWidths(std::int32_t nFirst, std::int32_t nEnd) const
{
    double d = 0.0;
    for (std::int32_t i = nFirst; i < nEnd; ++i)
        d += GetColumnWidth(i);
    return d;
}

double CDrawTable::GetJumperColumnOffset() const
{
    return 2.0 + SumColumnWidths(0, GetJumperColumnIndex());
}

double CDrawTable::GetClampRowHeight(const CTerminal::GraphTerminal& layout, std::int32_t n)
{
    if (n < 0 || std::size_t(n) >= layout.m_lstClamps.size())
        return 0.0;
    return layout.m_lstClamps[std::size_t(n)].m_dHeight;
}

void CDrawTable::SetClampRowHeight(CTerminal::GraphTerminal& layout, std::int32_t n, double dHeight)
{
    if (n >= 0 && std::size_t(n) < layout.m_lstClamps.size())
        layout.m_lstClamps[std::size_t(n)].m_dHeight = dHeight;
}

double CDrawTable::GetHeaderHeight(const CTerminal::GraphTerminal& layout, bool bShownOnly)
{
    const auto& header = layout.m_format.m_header;
    return bShownOnly && !header.m_bShowHeader ? 0.0 : header.m_dHeight;
}

double CDrawTable::GetClampRowCentre(const CTerminal::GraphTerminal& layout, std::int32_t n)
{
    double y = GetHeaderHeight(layout, true);
    double dCentre = 0.0;
    for (std::int32_t i = 0; i < n; ++i) {
        const double h = GetClampRowHeight(layout, i);
        dCentre = y + h / 2;
        y += h;
    }
    return dCentre;
}

std::pair<double, double> CDrawTable::MeasureCellText(std::int32_t nRow, std::int32_t nColumn) const
{
    const QString sText = GetCellText(nRow, nColumn, true);
    IApplication* pApp = CDA::GetDraxonApplication();
    IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    if (sText.isEmpty() || !pDocument)
        return {0.0, 0.0};
    const CTextFieldValuePoint value(sText, true);
    const std::uint32_t nText = DrawTextFieldValue(pDocument, value);
    CHostRect box;
    const bool bFound = pDocument->ObjectRectangle(nText, box);
    DeleteDrawingObject(nText);
    if (!bFound)
        return {0.0, 0.0};
    return {std::abs(box.lowerLeft.x() - box.upperRight.x()),
            std::abs(box.lowerLeft.y() - box.upperRight.y())};
}

void CDrawTable::DrawAsLines(std::uint32_t nTarget)
{
    IApplication* pApp = CDA::GetDraxonApplication();
    IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    IDrawingObject* pTarget = HostDrawingObject(nTarget);
    if (!pDocument || !pTarget)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа или макрообъекта таблицы"));
    CDrawingGroup group(pDocument, nTarget);

    const std::int32_t nColumns = GetColumnCount();
    std::vector<double> widths(std::size_t(nColumns), kStartColumnWidth);
    for (std::int32_t i = 0; i < GetRowCount(); ++i)
        for (std::int32_t j = 0; j < nColumns; ++j) {
            const double w = MeasureCellText(i, j).first;
            if (w + 1 > widths[std::size_t(j)])
                widths[std::size_t(j)] = w + 1;
        }
    const double f = 2.0 * GetTextStyle().m_dHeight;
    const std::int32_t n = GetRowCount();
    m_dHeight = n * f;
    m_dWidth = 0.0;
    for (double w : widths)
        m_dWidth += w;
    if (nColumns == 0 || n == 0)
        return; // the empty group goes again

    const CDPoint origin = GetOrigin();
    const auto segment = [&](const CDPoint& a, const CDPoint& b) {
        const CDPoint p = TransformPoint(a);
        const CDPoint q = TransformPoint(b);
        CObjectData d;
        d.eType = EObjType::Segment;
        d.style.nLineStyle = kLineStyle;
        d.points = {QPointF(p.x, p.y), QPointF(q.x, q.y)};
        pDocument->AddObject(d, pDocument->Object(group.Reference()))->Update();
    };
    for (std::int32_t j = 0; j <= n; ++j)
        segment(CDPoint(origin.x, origin.y - j * f),
                CDPoint(origin.x + m_dWidth, origin.y - j * f));
    segment(origin, CDPoint(origin.x, origin.y - m_dHeight));
    double s = 0.0;
    for (double w : widths) {
        s += w;
        segment(CDPoint(origin.x + s, origin.y), CDPoint(origin.x + s, origin.y - m_dHeight));
    }
    double y = origin.y - 0.75 * f;
    for (const std::vector<QString>& row : m_cells) {
        double x = origin.x;
        for (std::size_t k = 0; k < row.size() && k < widths.size(); ++k) {
            DrawText(pDocument, group.Reference(), x + widths[k] / 2, y, row[k], kTextPlacement);
            x += widths[k];
        }
        y -= f;
    }
    group.HandOver(pTarget);
}

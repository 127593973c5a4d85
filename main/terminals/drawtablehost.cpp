// The terminal-strip table as a host table: created in the active view, filled from the strip's
// table layout, framed, placed at the table's origin and read back.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/drawtable.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "platform/draxon/iapplication.h"

#include <cmath>

using namespace Draxon;

namespace {

constexpr double kNewRowHeight = 5.0;
constexpr double kNewColumnWidth = 50.0;
constexpr double kNewRotatedRowHeight = 50.0;
constexpr double kNewRotatedColumnWidth = 7.0;

IDocument* ActiveDocument()
{
    IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

// To hundredths, halves up; the small allowance keeps 12.345 (stored just below) a half.
double RoundToHundredths(double d)
{
    return std::floor(d * 100.0 + 0.5 + 1e-9 * std::max(1.0, std::abs(d))) / 100.0;
}

CTableFont HostFont(const CGraphTerminalFormat::CFontFormat& font, double dScale)
{
    CTableFont f;
    f.bBold = font.m_bBold != 0;
    f.bUnderline = font.m_bUnderline != 0;
    f.dHeight = font.m_dHeight * dScale;
    f.bItalic = font.m_bItalic != 0;
    f.dNarrowing = font.m_dNarrowing;
    f.nColour = std::uint32_t(font.m_nColor);
    f.sName = font.m_strFaceName;
    return f;
}

bool IsCentredType(std::int32_t nType)
{
    return nType == CDrawTable::kJumperColumn || nType == CDrawTable::kNumberColumn ||
           nType == CDrawTable::kNodeColumn || nType == CDrawTable::kTierColumn ||
           nType == CDrawTable::kNumberCopyColumn;
}

} // namespace

bool CDrawTable::IsRotated() const
{
    return m_pOwner && m_pOwner->m_bHeaderInFirstColumn != 0;
}

CTerminal* CDrawTable::Strip() const
{
    return m_pOwner ? m_pOwner->GetTerminal() : nullptr;
}

bool CDrawTable::IsMultiTierView2() const
{
    return Strip() && Strip()->GetMultiTierView() == 1;
}

double CDrawTable::ViewScale() const
{
    IDocument* pDocument = ActiveDocument();
    return pDocument ? pDocument->ViewScale(m_nViewReference) : 1.0;
}

IDrawingObject* CDrawTable::HostTable() const
{
    IDrawingObject* pTable = m_nTableReference ? HostDrawingObject(m_nTableReference) : nullptr;
    return pTable && pTable->Type() == EObjType::Table ? pTable : nullptr;
}

CTableCell* CDrawTable::HostCell(CTableData& table, std::int32_t r, std::int32_t c) const
{
    return IsRotated() ? table.Cell(m_nTableColumns - 1 - c, r) : table.Cell(r, c);
}

CTableRange CDrawTable::ColumnRange(std::int32_t c, std::int32_t nFirstRow,
                                    std::int32_t nLastRow) const
{
    if (IsRotated()) {
        const std::int32_t nHostRow = m_nTableColumns - 1 - c;
        return CTableRange{nHostRow, nFirstRow, nHostRow, nLastRow};
    }
    return CTableRange{nFirstRow, c, nLastRow, c};
}

void CDrawTable::SetSizeAcrossColumn(CTableData& table, std::int32_t c, double dSize) const
{
    if (!(dSize > 0))
        return; // an unset size leaves the host's
    if (IsRotated())
        table.SetHeight(m_nTableColumns - 1 - c, dSize);
    else
        table.SetWidth(c, dSize);
}

void CDrawTable::SetSizeAcrossRow(CTableData& table, std::int32_t r, double dSize) const
{
    if (!(dSize > 0))
        return;
    if (IsRotated())
        table.SetWidth(r, dSize);
    else
        table.SetHeight(r, dSize);
}

void CDrawTable::WriteCellText(CTableCell& cell, const QString& sText,
                               const CGraphTerminalFormat::CFontFormat& font, double dScale,
                               std::int32_t nType, bool bHeaderCell) const
{
    const bool bHorizontalNumber = !bHeaderCell && m_pOwner &&
                                   m_pOwner->m_bNumbersHorizontal != 0 &&
                                   (nType == kNumberColumn || nType == kNumberCopyColumn);
    CTableTextLine* pLine = nullptr;
    if (!IsRotated() || bHorizontalNumber) {
        pLine = &cell.lines.front();
        if (!IsCentredType(nType))
            pLine->nSetting = 0;
    } else {
        cell.AddLine(2, QString());
        pLine = &cell.lines.front();
    }
    CTableTextItem& item = pLine->items.front();
    item.sText = sText;
    item.font = HostFont(font, dScale);
}

std::uint32_t CDrawTable::DrawTerminalTable()
{
    m_nTableReference = 0;
    CreateHostTable();
    IDrawingObject* pTable = HostTable();
    if (!pTable)
        return 0;
    const double s = ViewScale();
    const CTableData& table = pTable->Data().table;
    const bool H = m_bHeaderShown != 0;
    for (std::int32_t r = 0; r < m_nTableRows; ++r)
        for (std::int32_t c = 0; c < m_nTableColumns; ++c) {
            const std::int32_t nHostRow = IsRotated() ? m_nTableColumns - 1 - c : r;
            const std::int32_t nHostColumn = IsRotated() ? r : c;
            if (!table.Cell(nHostRow, nHostColumn))
                continue;
            const double w = table.Width(nHostColumn);
            const double h = table.Height(nHostRow);
            // Across the column and across the row.
            const double dAcross = IsRotated() ? h : w;
            const double dAlong = IsRotated() ? w : h;
            if (H && r == 0) {
                if (IsRotated() && c == 0)
                    m_pFormat->m_header.m_dHeight = w / s;
                if (ShownFormat(c) && dAcross != 0) {
                    auto* pColumn = m_pFormat->GetColumn(m_shownColumns[std::size_t(c)]);
                    pColumn->m_dWidth = RoundToHundredths(dAcross) / s;
                }
            } else if (c == 0) {
                SetClampRowHeight(*m_pGraph, H ? r - 1 : r, dAlong / s);
            }
        }
    return m_nTableReference;
}

void CDrawTable::CreateHostTable()
{
    IDocument* pDocument = ActiveDocument();
    CTerminal* pStrip = Strip();
    if (!pDocument || !pStrip || !m_pOwner->GetGraph())
        return;
    m_nViewReference = pDocument->ActiveView();
    m_pGraph = m_pOwner->GetGraph();
    m_pFormat = &m_pGraph->m_format;
    CollectShownColumns(*m_pFormat, m_shownColumns);
    std::int32_t R = GetRowCount();
    // View 2 draws no header; the format keeps its own wish for other views.
    const bool H = m_pFormat->m_header.m_bShowHeader != 0 && !IsMultiTierView2();
    m_bHeaderShown = H ? 1 : 0;
    if (!H)
        R = std::max(R - 1, 0);
    if (R == 0)
        return;
    std::int32_t C = GetColumnCount();
    const bool bStepped = IsMultiTierView2() && m_shownColumns.size() >= 2;
    if (bStepped)
        C += 2 * pStrip->GetTierCount() - 2;
    m_nTableRows = R;
    m_nTableColumns = C;
    BuildJumperLanes();
    m_nLayoutCode = H ? (IsRotated() ? 1 : 0) : 2;
    CObjectData data;
    data.eType = EObjType::Table;
    data.points = {QPointF(0, 0)};
    data.table = IsRotated()
                     ? CTableData(C, R, kNewRotatedRowHeight, kNewRotatedColumnWidth, m_nLayoutCode)
                     : CTableData(R, C, kNewRowHeight, kNewColumnWidth, m_nLayoutCode);
    IDrawingObject* pParent = m_nTableParent ? pDocument->Object(m_nTableParent) : nullptr;
    IDrawingObject* pTable = pDocument->AddObject(data, pParent);
    pTable->Update();
    m_nTableReference = pTable->Reference();
    if (bStepped)
        FillMultiTierTable();
    else
        FillHostTable();
}

void CDrawTable::FillHostTable()
{
    IDrawingObject* pTable = HostTable();
    if (!pTable)
        return;
    CObjectData data = pTable->Data();
    CTableData& table = data.table;
    const double s = ViewScale();
    CollectShownColumns(*m_pFormat, m_shownColumns);
    const std::int32_t t = Strip()->GetTierCount();
    const bool H = m_bHeaderShown != 0;
    const std::int32_t R = m_nTableRows;
    const std::int32_t C = m_nTableColumns;
    const auto& rows = m_pFormat->m_rows;
    for (std::int32_t r = 0; r < R; ++r)
        for (std::int32_t c = 0; c < C; ++c) {
            CTableCell* pCell = HostCell(table, r, c);
            if (!pCell)
                continue;
            const auto* K = ShownFormat(c);
            const std::int32_t nType = ColumnType(K);
            const double v =
                s * (K && K->m_dWidth >= kMinColumnWidth ? K->m_dWidth : kDefaultColumnWidth);
            QString sText = GetCellText(r, c, H);
            const bool bHeaderCell = H && r == 0;
            const CGraphTerminalFormat::CFontFormat* pFont = &rows.m_font;
            if (bHeaderCell) {
                SetSizeAcrossColumn(table, c, v);
                pFont = &m_pFormat->m_header.m_font;
                if (c == 0)
                    SetSizeAcrossRow(table, r, s * m_pFormat->m_header.m_dHeight);
            } else {
                if (nType == kTierColumn)
                    pFont = &rows.m_cell.m_font;
                if (r == 0)
                    SetSizeAcrossColumn(table, c, v);
                if (c == 0)
                    SetSizeAcrossRow(table, r, s * GetClampRowHeight(*m_pGraph, H ? r - 1 : r));
                // The clamp type stands once per terminal, in the first row of its tiers.
                if (nType == kClampTypeColumn && t != 1 && (r + t) % t != (H ? 1 : 0))
                    sText.clear();
            }
            WriteCellText(*pCell, sText, *pFont, s, nType, bHeaderCell);
        }
    // The host fits cells to their texts when the table is stored, so the cells get their
    // options first.
    const std::int32_t nFirstData = H ? 1 : 0;
    for (std::int32_t c = 0; c < C; ++c)
        if (const auto* K = ShownFormat(c)) {
            ApplyColumnOptions(table, c, *K, H, nFirstData);
            if (K->m_nKind == kClampTypeColumn && t != 1)
                MergeTierGroups(table, c, nFirstData);
        }

    const CTableRange whole{0, 0, table.RowCount() - 1, table.ColumnCount() - 1};
    if (t == 1) {
        table.SetBorder(whole, 0, 7, 1);
        table.SetBorder(whole, 1, 7, 1);
    } else {
        const std::int32_t nInner = IsRotated() ? 4 : 5;
        for (std::int32_t nSetting : {0, 1})
            table.SetBorder(whole, nSetting, 6, 1);
        for (std::int32_t nSetting : {0, 1})
            table.SetBorder(whole, nSetting, nInner, 1);
        // A frame around each terminal's tiers.
        for (std::int32_t g = m_nLayoutCode != 2 ? 1 : 0; g + t - 1 < R - 1; g += t) {
            const CTableRange group = IsRotated() ? CTableRange{0, g, C - 1, g + t - 1}
                                                  : CTableRange{g, 0, g + t - 1, C - 1};
            for (std::int32_t nSetting : {0, 1})
                table.SetBorder(group, nSetting, 6, 1);
        }
    }
    SetJumperColumnWidth(table);
    FinishHostTable(pTable, data);
}

void CDrawTable::ApplyColumnOptions(CTableData& table, std::int32_t c,
                                    const CGraphTerminalFormat::CColumnFormat& format,
                                    bool bHeaderCell, std::int32_t nFirstRow) const
{
    const std::int32_t R = m_nTableRows;
    if (bHeaderCell) {
        if (CTableCell* pCell = HostCell(table, 0, c)) {
            CTableCellFormat& f = pCell->format;
            f.bSingleLine = format.m_bSingleLine;
            if (!IsRotated()) {
                f.nHorizontal = format.m_nHorizontal;
            } else {
                f.nHorizontal = 1;
                if (format.m_bSingleLine)
                    f.nVertical = format.m_nVertical;
            }
        }
    }
    CTableRange range = ColumnRange(c, nFirstRow, R - 1);
    if (!table.Clip(range))
        return;
    for (std::int32_t hr = range.nFirstRow; hr <= range.nLastRow; ++hr)
        for (std::int32_t hc = range.nFirstColumn; hc <= range.nLastColumn; ++hc) {
            CTableCellFormat& f = table.Cell(hr, hc)->format;
            f.nHorizontal = format.m_nHorizontal;
            if (format.m_bSingleLine && IsRotated())
                f.nVertical = format.m_nVertical;
            f.bSingleLine = format.m_bSingleLine;
        }
}

void CDrawTable::MergeTierGroups(CTableData& table, std::int32_t c, std::int32_t nFirstRow) const
{
    const std::int32_t t = Strip()->GetTierCount();
    // The last group may be short of t rows: its merge ends with the table.
    for (std::int32_t g = nFirstRow; g < m_nTableRows; g += t)
        table.Merge(ColumnRange(c, g, std::min(g + t - 1, m_nTableRows - 1)));
}

void CDrawTable::FinishHostTable(IDrawingObject* pTable, CObjectData& data)
{
    pTable->SetData(data);
    pTable->Update();
    m_nTableReference = pTable->Reference();
    ReadColumnWidths();
    data = pTable->Data();
    const CDPoint local = ToLocal(GetOrigin());
    data.points = {QPointF(local.x, IsRotated() ? local.y + m_dWidth : local.y)};
    pTable->SetData(data);
    pTable->Update();
    m_nTableReference = pTable->Reference();
}

void CDrawTable::BuildJumperLanes()
{
    JumperLane work;
    CTerminal* pStrip = Strip();
    CProject* pProject = pStrip ? pStrip->GetProject() : nullptr;
    bool bAny = false;
    if (pProject && m_pGraph) {
        const CClampContainer& clamps = pProject->GetClampContainer();
        std::int32_t n = 0;
        for (const CTerminal::GraphTerminal::ClampEntry& entry : m_pGraph->m_lstClamps) {
            CClamp* pClamp = clamps.FindClamp(entry.m_nClampID);
            const bool bTakesPart = pClamp && pClamp->GetTerminal() &&
                                    pClamp->GetTerminal()->GetID() == pStrip->GetID() &&
                                    (pClamp->GetKind() != 1 || pClamp->GetPU());
            if (bTakesPart) {
                bAny = true;
                work[std::int32_t(pClamp->GetGroup())][n] = {pClamp, 0};
            }
            ++n;
        }
    }
    m_jumperLanes.clear();
    if (!bAny)
        return;
    std::int32_t u = 1;
    while (!work.empty()) {
        const auto it = work.begin();
        if (it->second.size() < 2) {
            work.erase(it);
            continue;
        }
        const std::int32_t g = it->first;
        if (PlaceInFirstLane(work, g)) {
            m_jumperLanes[u++][g] = std::move(it->second);
            work.erase(it);
        }
    }
    for (auto& [nLane, lane] : m_jumperLanes)
        for (auto& [g, group] : lane) {
            for (auto& [nRow, member] : group)
                member.second = 2;
            group.begin()->second.second = 1;
            group.rbegin()->second.second = 3;
        }
}

bool CDrawTable::PlaceInFirstLane(JumperLane& work, std::int32_t nGroup)
{
    const JumperGroup& group = work.at(nGroup);
    if (m_jumperLanes.empty() || LaneConflicts(group, m_jumperLanes.begin()->second))
        return true;
    m_jumperLanes.begin()->second[nGroup] = group;
    work.erase(nGroup);
    return false;
}

bool CDrawTable::LaneConflicts(const JumperGroup& group, const JumperLane& lane)
{
    if (group.empty())
        return false;
    const std::int32_t nStart = group.begin()->first;
    for (const auto& [g, other] : lane)
        if (!other.empty() && nStart < other.rbegin()->first)
            return true;
    return false;
}

void CDrawTable::SetJumperColumnWidth(CTableData& table)
{
    const std::int32_t j = GetJumperColumnIndex();
    if (j == -1 || !IsMultiTierView2() || Strip()->GetJumperView() != 1)
        return;
    CTableCell* pCell = HostCell(table, 1, j);
    if (!pCell)
        return;
    pCell->format = CTableCellFormat{1, 1, 0};
    SetSizeAcrossColumn(table, j, double(std::int32_t(4 * m_jumperLanes.size() + 2)));
}

void CDrawTable::ReadColumnWidths()
{
    m_columnWidths.clear();
    m_dWidth = 0.0;
    IDrawingObject* pTable = HostTable();
    if (!pTable)
        return;
    const CTableData& table = pTable->Data().table;
    const double s = ViewScale();
    for (std::int32_t c = 0; c < m_nTableColumns; ++c) {
        const double w = IsRotated() ? table.Height(m_nTableColumns - 1 - c) : table.Width(c);
        m_columnWidths[c] = w / s;
        m_dWidth += w / s;
    }
}

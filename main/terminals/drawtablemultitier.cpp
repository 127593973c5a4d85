// The stepped layout of a multi-tier strip in view 2: the first and the last shown column are
// spread over one table column per tier, so that higher tiers stand further out.

#include "main/terminals/drawtable.h"
#include "main/terminals/terminallayouts.h"
#include "platform/draxon/idocument.h"

using namespace Draxon;

void CDrawTable::FillMultiTierTable()
{
    IDrawingObject* pTable = HostTable();
    if (!pTable)
        return;
    CObjectData data = pTable->Data();
    CTableData& table = data.table;
    const double s = ViewScale();
    CollectShownColumns(*m_pFormat, m_shownColumns);
    const std::int32_t t = Strip()->GetTierCount();
    const std::int32_t n = std::int32_t(m_shownColumns.size());
    const std::int32_t R = m_nTableRows;
    const std::int32_t C = m_nTableColumns;

    // Per tier: the data column of each table column (-1 empty) and its shown position.
    const auto nTiers = static_cast<std::size_t>(t);
    const auto nColumns = static_cast<std::size_t>(C);
    std::vector<std::vector<std::int32_t>> dataColumn(nTiers, std::vector<std::int32_t>(nColumns));
    std::vector<std::vector<std::int32_t>> position(nTiers, std::vector<std::int32_t>(nColumns));
    for (std::int32_t k = 0; k < t; ++k)
        for (std::int32_t c = 0; c < C; ++c) {
            std::int32_t nData = -1;
            std::int32_t nShown = 0;
            if (c < t) {
                nData = c == t - 1 - k ? 0 : -1;
                nShown = 0;
            } else if (c >= C - t) {
                nData = c == C - t + k ? n - 1 : -1;
                nShown = n - 1;
            } else {
                nData = nShown = c - t + 1;
            }
            dataColumn[std::size_t(k)][std::size_t(c)] = nData;
            position[std::size_t(k)][std::size_t(c)] = m_shownColumns[std::size_t(nShown)];
        }
    const auto formatOf = [&](std::int32_t k, std::int32_t c) {
        return m_pFormat->GetColumn(position[std::size_t(k)][std::size_t(c)]);
    };

    const auto& rows = m_pFormat->m_rows;
    for (std::int32_t r = 0; r < R; ++r) {
        const std::int32_t k = r % t;
        for (std::int32_t c = 0; c < C; ++c) {
            CTableCell* pCell = HostCell(table, r, c);
            if (!pCell)
                continue;
            const auto* K = formatOf(k, c);
            const std::int32_t nType = ColumnType(K);
            const double v =
                s * (K && K->m_dWidth >= kMinColumnWidth ? K->m_dWidth : kDefaultColumnWidth);
            const auto& font = nType == kTierColumn ? rows.m_cell.m_font : rows.m_font;
            if (r == 0)
                SetSizeAcrossColumn(table, c, v);
            if (c == 0)
                SetSizeAcrossRow(table, r, s * GetClampRowHeight(*m_pGraph, r));
            const std::int32_t nData = dataColumn[std::size_t(k)][std::size_t(c)];
            QString sText = nData == -1 ? QString() : GetCellText(r, nData, false);
            if (nType == kClampTypeColumn && t != 1 && r % t != 0)
                sText.clear();
            WriteCellText(*pCell, sText, font, s, nType, false);
        }
    }

    for (std::int32_t c = 0; c < C; ++c)
        if (const auto* K = formatOf(0, c)) {
            ApplyColumnOptions(table, c, *K, false, 0);
            if (K->m_nKind == kClampTypeColumn && t != 1)
                MergeTierGroups(table, c, 0);
        }

    const bool bRotated = IsRotated();
    // Spans of the steps are given as table rows and columns; a rotated host table takes them
    // with rows and columns exchanged.
    const auto border = [&](std::int32_t r1, std::int32_t c1, std::int32_t r2, std::int32_t c2,
                            std::int32_t nCode, std::int32_t nSetting = 0,
                            std::int32_t nValue = 0) {
        if (c1 > c2 || r1 > r2)
            return;
        table.SetBorder(bRotated ? CTableRange{c1, r1, c2, r2} : CTableRange{r1, c1, r2, c2},
                        nSetting, nCode, nValue);
    };
    const CTableRange whole{0, 0, table.RowCount() - 1, table.ColumnCount() - 1};
    table.SetBorder(whole, 0, 7, 1);
    table.SetBorder(whole, 1, 7, 1);
    if (t != 1) {
        const std::int32_t nInner = bRotated ? 4 : 5;
        const std::int32_t nAcross = bRotated ? 5 : 4;
        const std::int32_t nLower = bRotated ? 1 : 3;
        for (std::int32_t r = 0; r < R; ++r) {
            const std::int32_t k = r % t;
            border(r, t - k, r, C - t - 1 + k, nInner);
            border(r, 0, r, t - 2 - k, nInner);
            border(r, C - t + 1 + k, r, C - 1, nInner);
        }
        const std::int32_t G = (R + t - 1) / t;
        const bool bPartial = R % t != 0;
        for (std::int32_t g = 0; g < G; ++g) {
            const std::int32_t f = g * t;
            const std::int32_t e = f + t - 2;
            const bool bPartialLast = bPartial && g == G - 1;
            if (g == 0) {
                border(f, 0, e, t - 2, 2);
                border(f, 0, e, t - 2, 0);
            } else {
                border(f, 0, e, t - 2, bRotated ? 2 : 0);
            }
            if (g != 0 && bPartialLast)
                border(f, 0, e, t - 2, nLower);
            for (std::int32_t c = 0; c <= t - 3; ++c) {
                border(f, c, e - c, c, nAcross);
                if (c == 0 && bPartialLast)
                    border(f, c, e - c, c, nLower);
            }
            if (g == 0) {
                border(f, C - t + 1, e, C - 1, bRotated ? 0 : 2);
                border(f, C - t + 1, e, C - 1, bRotated ? 3 : 1);
            } else {
                border(f, C - t + 1, e, C - 1, bRotated ? 3 : 1);
            }
            if (g != 0 && bPartialLast)
                border(f, C - t + 1, e, C - 1, nLower);
            for (std::int32_t i = 0, c = C - 1; c >= C - t + 2; --c, ++i) {
                border(f, c, e - i, c, nAcross);
                if (c == C - 1 && bPartialLast)
                    border(f, c, e - i, c, nLower);
            }
        }
        for (std::int32_t nSetting : {0, 1})
            border(0, t, R - 1, C - t - 1, nInner, nSetting, 1);
    }
    SetJumperColumnWidth(table);
    FinishHostTable(pTable, data);
}

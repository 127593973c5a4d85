#include "main/projmanager/csvrows.h"

#include "main/reports/reportdata.h"

#include <algorithm>

namespace {

void Write(CSVRows& rows, int nColumn, const QString& sText)
{
    if (rows.empty() || nColumn < 1 || std::size_t(nColumn) > rows.back().size())
        return;
    rows.back()[std::size_t(nColumn) - 1] = sText;
}

void NewRow(CSVRows& rows)
{
    if (!rows.empty())
        rows.emplace_back(rows.front().size());
}

bool HeaderSuppressed(const CReportData& data, const CGroupRowData& node, int nSection)
{
    if (nSection < 0 || std::size_t(nSection) >= data.sections.size())
        return false;
    const CSectionData::SGroupRecord* pRecord =
        data.sections[std::size_t(nSection)].GroupRecord(node.GetGroupNumber());
    return pRecord && pRecord->bNoSingleRowHeader && node.HoldsSingleRow();
}

} // namespace

void BuildCSVRows(CSVRows& rows, const CReportData& data, const CGroupRowData& node, int nSection,
                  std::vector<const CGroupRowData*> pending)
{
    if (node.IsEmptyGroup())
        return;
    const auto& groups = node.Groups();
    // A grouping that only holds further groupings gives its header to the first line below.
    if (node.GetGrouping() && node.Rows().empty() &&
        std::ranges::all_of(groups, [](const auto& p) { return p->GetGrouping() != nullptr; })) {
        pending.push_back(&node);
        for (const auto& pGroup : groups)
            BuildCSVRows(rows, data, *pGroup, nSection, pending);
        return;
    }

    const auto hasText = [](const CGroupRowData* p) { return !p->Header().GetText().isEmpty(); };
    if ((hasText(&node) || std::ranges::any_of(pending, hasText)) &&
        !HeaderSuppressed(data, node, nSection)) {
        if (hasText(&node))
            Write(rows, node.Header().GetColumn(), node.Header().GetText());
        for (const CGroupRowData* p : pending)
            if (hasText(p))
                Write(rows, p->Header().GetColumn(), p->Header().GetText());
        NewRow(rows);
    }

    for (const CRowData& row : node.Rows()) {
        if (CGroupRowData::IsEmptyRow(row))
            continue;
        for (CCellData cell : row.cells) {
            if (cell.GetKind() != 0 && cell.GetKind() != 2)
                continue;
            if (cell.GetKind() == 0)
                cell.Recompute();
            if (!cell.GetText().isEmpty())
                Write(rows, cell.GetColumn(), cell.GetText());
        }
        NewRow(rows);
    }

    for (const auto& pGroup : groups)
        BuildCSVRows(rows, data, *pGroup, nSection, {});
}

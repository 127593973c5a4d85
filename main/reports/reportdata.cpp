#include "main/reports/reportdata.h"

#include <algorithm>

void CCellData::Recompute()
{
    if (m_nKind == 0 && !m_values.isEmpty())
        m_sText = m_values.join(QLatin1Char(' '));
}

CGroupRowData& CGroupRowData::AddGroup()
{
    return *m_groups.emplace_back(std::make_unique<CGroupRowData>());
}

bool CGroupRowData::IsEmptyRow(const CRowData& row)
{
    return row.bEmpty ||
           std::ranges::all_of(row.cells, [](const CCellData& c) { return c.GetText().isEmpty(); });
}

bool CGroupRowData::IsEmptyGroup() const
{
    return std::ranges::all_of(m_rows, IsEmptyRow) &&
           std::ranges::all_of(m_groups, [](const auto& p) { return p->IsEmptyGroup(); });
}

bool CGroupRowData::HoldsSingleRow() const
{
    if (m_rows.size() == 1 && m_groups.empty())
        return true;
    return m_rows.empty() && m_groups.size() == 1 && m_groups.front()->HoldsSingleRow();
}

const CSectionData::SGroupRecord* CSectionData::GroupRecord(std::int32_t nGroup) const
{
    if (nGroup < 1 || std::size_t(nGroup) > groups.size())
        return nullptr;
    return &groups[std::size_t(nGroup) - 1];
}

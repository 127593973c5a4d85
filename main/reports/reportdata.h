#pragma once

// The computed data of a report form: per section the tree of its groups, each with a header
// cell, its data rows and its sub-groups.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace VX_Report {
class CDataGroup;
}

// One cell of a data row or a group's header: columns are 1-based.
class CCellData
{
public:
    CCellData() = default;
    CCellData(std::int32_t nKind, QString sText, std::int32_t nColumn)
        : m_nKind(nKind), m_sText(std::move(sText)), m_nColumn(nColumn)
    {
    }

    std::int32_t GetKind() const noexcept { return m_nKind; }
    const QString& GetText() const noexcept { return m_sText; }
    void SetText(const QString& sText) { m_sText = sText; }
    std::int32_t GetColumn() const noexcept { return m_nColumn; }
    // The values a cell of kind 0 is computed from; their texts joined by a space.
    QStringList& Values() noexcept { return m_values; }
    // A cell of kind 0 takes its text from its values again.
    void Recompute();

private:
    std::int32_t m_nKind = 0;
    QString m_sText;
    std::int32_t m_nColumn = 0;
    QStringList m_values;
};

struct CRowData
{
    std::vector<CCellData> cells;
    // Set for a row that is to be left out.
    bool bEmpty = false;
};

class CGroupRowData
{
public:
    CCellData& Header() noexcept { return m_header; }
    const CCellData& Header() const noexcept { return m_header; }
    // The grouping of the form that made the group; null for none.
    const VX_Report::CDataGroup* GetGrouping() const noexcept { return m_pGrouping; }
    void SetGrouping(const VX_Report::CDataGroup* pGrouping) noexcept { m_pGrouping = pGrouping; }
    // The 1-based number of the group in its section; 0 for none.
    std::int32_t GetGroupNumber() const noexcept { return m_nGroup; }
    void SetGroupNumber(std::int32_t nGroup) noexcept { m_nGroup = nGroup; }

    std::vector<CRowData>& Rows() noexcept { return m_rows; }
    const std::vector<CRowData>& Rows() const noexcept { return m_rows; }
    CGroupRowData& AddGroup();
    const std::vector<std::unique_ptr<CGroupRowData>>& Groups() const noexcept { return m_groups; }

    static bool IsEmptyRow(const CRowData& row);
    // Every row and every sub-group is empty (so is a group with neither).
    bool IsEmptyGroup() const;
    // One data row and no sub-group, or no data row and one sub-group that again holds one.
    bool HoldsSingleRow() const;

private:
    CCellData m_header;
    const VX_Report::CDataGroup* m_pGrouping = nullptr;
    std::int32_t m_nGroup = 0;
    std::vector<CRowData> m_rows;
    std::vector<std::unique_ptr<CGroupRowData>> m_groups;
};

// What a section of the form says of its groups, by group number.
struct CSectionData
{
    struct SGroupRecord
    {
        // A group holding a single row gets no header line of its own.
        bool bNoSingleRowHeader = false;
    };
    std::vector<SGroupRecord> groups;
    CGroupRowData root;

    // The record of the 1-based group number; null for 0 or an unknown number.
    const SGroupRecord* GroupRecord(std::int32_t nGroup) const;
};

struct CReportData
{
    std::vector<CSectionData> sections;
};

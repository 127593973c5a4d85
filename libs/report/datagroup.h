#pragma once

// Data groups of a data section: each groups the section's rows by the values that its group data
// views name and gives every group a caption row.

#include "libs/report/columndataview.h"
#include "libs/report/textformat.h"

namespace VX_Report {

class VX_REPORT_EXPORT CDataGroup : public CVXXML
{
public:
    CDataGroup();
    CDataGroup(const CDataGroup&) = delete;
    CDataGroup& operator=(const CDataGroup&) = delete;

    QString GetNode() const override { return QStringLiteral("datagroup"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    // True when the column number is even.
    virtual bool IsOneLine() const { return m_nColumn % 2 == 0; }

    std::uint32_t m_nColumn = 0;
    std::int32_t m_nHeight = 10;
    std::int32_t m_nSortType = -1;
    std::int32_t m_nMergeCells = 0;
    CTextFormat m_TextFormat;
    CGroupDataViews m_GroupDataViews;
    // Not stored: every group data view equals a column data view of the section.
    std::int32_t m_bGroupInData = 0;
    std::uint32_t m_nMergeNum = 0;
    std::int32_t m_nLnBefore = 0;
    std::int32_t m_nLnAfter = 0;
};

class VX_REPORT_EXPORT CDataGroups : public CVXXML, public TListPtr<CDataGroup>
{
public:
    QString GetNode() const override { return QStringLiteral("datagroups"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null group is ignored with result 0; otherwise its parent becomes this list.
    std::size_t Add(std::unique_ptr<CDataGroup> p);
};

} // namespace VX_Report

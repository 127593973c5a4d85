#pragma once

// Data sections of a report form: each describes one block of table rows filled from the project
// model, with its data views, filters, groups and data columns.

#include "libs/report/datacolumn.h"
#include "libs/report/datafilter.h"
#include "libs/report/datagroup.h"

namespace VX_Report {

class CDataModel;
class CDataViewTree;

class VX_REPORT_EXPORT CDataSection : public CVXXML
{
public:
    explicit CDataSection(const QString& name = {}, std::uint32_t nColumn = 0);
    CDataSection(const CDataSection&) = delete;
    CDataSection& operator=(const CDataSection&) = delete;

    QString GetNode() const override { return QStringLiteral("datasection"); }
    // Ends with SetBGroupInData.
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    // True when the column number is odd.
    virtual bool IsOneLine() const { return m_nColumn % 2 == 1; }

    // Marks the groups whose every group data view equals a column data view of the section
    // and hides those column data views.
    void SetBGroupInData();
    // Replaces the section's views by the smallest branch of the tree that reaches every data
    // type the section uses, and points columns, groups and filters at the new views. The tree
    // must be filled for the form's report type. False, with the views untouched, when a group
    // view or filter names no view, a used type is not in the model or no branch reaches them all.
    bool Build(CDataViewTree& tree);

    QString m_strName;
    std::uint32_t m_nColumn;
    std::int32_t m_nHeight = 10;
    std::int32_t m_nMergeCells = 0;
    QString m_strDescription;
    CTextFormat m_TextFormat;
    CDataColumns m_DataColumns;
    CDataViews m_DataViews;
    CDataFilters m_DataFilters;
    CDataGroups m_DataGroups;
    std::int32_t m_nLnBefore = 0;
    std::int32_t m_nLnAfter = 0;
    std::int32_t m_nLnBeforeData = 0;
    std::int32_t m_nLnAfterData = 0;
};

class VX_REPORT_EXPORT CDataSections : public CVXXML, public TListPtr<CDataSection>
{
public:
    QString GetNode() const override { return QStringLiteral("datasections"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null section is ignored with result 0; otherwise its parent becomes this list.
    std::size_t Add(std::unique_ptr<CDataSection> p);
    // Builds every section against a data-view tree of the form's report type; stops at the
    // first section that fails. The list must belong to a report form.
    bool Build(CDataModel& model);
};

} // namespace VX_Report

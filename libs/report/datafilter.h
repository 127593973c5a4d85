#pragma once

// Filters of a data section: each restricts the section's rows by the value of one field of one
// of its data views.

#include "libs/report/dataview.h"

namespace VX_Report {

class CDataModel;

class VX_REPORT_EXPORT CDataFilter : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("datafilter"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // The section's view that the filter names; null for any broken link.
    CDataView* GetDataView() const;
    // "type:field[:sub-field[:sub-sub-field]]", empty when the view or field cannot be found.
    QString GetText(const CDataModel& model) const;

    // Index of the filtered view within the section's views.
    std::uint32_t m_nDataView = 0;
    std::int32_t m_nFieldType = -1;
    std::int32_t m_nFieldType2 = -1;
    std::int32_t m_nFieldType3 = -1;
    QString m_strDescription;
};

class VX_REPORT_EXPORT CDataFilters : public CVXXML, public TListPtr<CDataFilter>
{
public:
    QString GetNode() const override { return QStringLiteral("datafilters"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null filter is ignored with result 0; otherwise the filter's parent becomes this list.
    std::size_t Add(std::unique_ptr<CDataFilter> p);
};

// Field nField of a type, looked up among the type's own fields and then its ancestors'.
// Shared by filters and column views.
const CDataField* FindInheritedField(const CDataModel& model, const CDataType& type,
                                     std::int32_t nField);
// ":sub-field[:sub-sub-field]" for the numbers that the field holds.
QString SubFieldText(const CDataField& field, std::int32_t nField2, std::int32_t nField3);

} // namespace VX_Report

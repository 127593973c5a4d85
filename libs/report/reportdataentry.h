#pragma once

// One entry of a report type's lists: an allowed data type, an allowed data constraint or a data
// type offered for filtering, each a code and a description.

#include "libs/report/datatype.h"

namespace VX_Report {

class VX_REPORT_EXPORT CReportDataEntry : public CVXXML
{
public:
    CReportDataEntry(std::int32_t nType, const QString& description)
        : m_nType(nType), m_strDescription(description)
    {
    }
    // A copy has the same code and description and no parent.
    CReportDataEntry(const CReportDataEntry& other)
        : CVXXML(), m_nType(other.m_nType), m_strDescription(other.m_strDescription)
    {
    }
    CReportDataEntry& operator=(const CReportDataEntry& other) = default;

    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    std::int32_t m_nType;
    QString m_strDescription;
};

class VX_REPORT_EXPORT CReportDataType : public CReportDataEntry
{
public:
    explicit CReportDataType(DataType nType = -1, const QString& description = {})
        : CReportDataEntry(nType, description)
    {
    }
    QString GetNode() const override { return QStringLiteral("reportdatatype"); }
};

class VX_REPORT_EXPORT CReportDataConstraint : public CReportDataEntry
{
public:
    explicit CReportDataConstraint(ConstraintType nType = -1, const QString& description = {})
        : CReportDataEntry(nType, description)
    {
    }
    QString GetNode() const override { return QStringLiteral("reportdataconstraint"); }
};

class VX_REPORT_EXPORT CReportDataFilter : public CReportDataEntry
{
public:
    explicit CReportDataFilter(DataType nType = -1, const QString& description = {})
        : CReportDataEntry(nType, description)
    {
    }
    QString GetNode() const override { return QStringLiteral("reportdatafilter"); }
};

} // namespace VX_Report

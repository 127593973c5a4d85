#pragma once

// Data constraints of the report data model: the relations that lead from one data type to
// another.

#include "libs/report/datatype.h"

namespace VX_Report {

class VX_REPORT_EXPORT CDataConstraint : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("dataconstraint"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    DataType m_nDataTypeFrom = -1;
    DataType m_nDataTypeTo = -1;
    ConstraintType m_nType = -1;
    MultiplicityType m_nMultiplicity = -1;
    QString m_strDescription;
    QStringList m_Specifies;
};

class VX_REPORT_EXPORT CDataConstraints : public CVXXML,
                                          public TMapPtr<CDataConstraint, &CDataConstraint::m_nType>
{
public:
    CDataConstraints() = default;
    CDataConstraints(const CDataConstraints&) = delete;
    CDataConstraints& operator=(const CDataConstraints&) = delete;

    QString GetNode() const override { return QStringLiteral("dataconstraints"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
};

} // namespace VX_Report

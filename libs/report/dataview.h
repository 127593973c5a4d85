#pragma once

// Data views of a data section: each stands for the objects of one data type, reached from
// another view of the section through data constraints (its joins).

#include "libs/report/datatype.h"

namespace VX_Report {

class VX_REPORT_EXPORT CDataViewJoin : public CVXXML
{
public:
    explicit CDataViewJoin(ConstraintType nConstraintType = -1) : m_nConstraintType(nConstraintType)
    {
    }

    QString GetNode() const override { return QStringLiteral("dataviewjoin"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    ConstraintType m_nConstraintType;
    QString m_strDescription;
};

class VX_REPORT_EXPORT CDataViewJoins : public CVXXML, public TListPtr<CDataViewJoin>
{
public:
    QString GetNode() const override { return QStringLiteral("dataviewjoins"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
};

class VX_REPORT_EXPORT CDataView : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("dataview"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    DataType m_nDataType = -1;
    std::int32_t m_nDataViewFrom = -1;
    bool m_bRequired = false;
    QString m_strSpecify;
    QString m_strDescription;
    CDataViewJoins m_DataViewJoins;
};

class VX_REPORT_EXPORT CDataViews : public CVXXML, public TListPtr<CDataView>
{
public:
    QString GetNode() const override { return QStringLiteral("dataviews"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // The first view of that data type whose specify text is exactly specify.
    bool Find(DataType nType, const QString& specify, std::size_t* pIndex);
    // The first view of that data type.
    bool Find(DataType nType, std::size_t* pIndex) const;
};

} // namespace VX_Report

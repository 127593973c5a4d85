#pragma once

// Data types of the report data model: the kinds of model objects that a report can show, each
// with its own fields and the fields it inherits from its parent type.

#include "libs/report/datafield.h"

#include <QStringList>

namespace VX_Report {

using DataType = std::int32_t;
using ConstraintType = std::int32_t;
using ReportType = std::int32_t;
using MultiplicityType = std::int32_t;

// Code of the root type of every data-view tree (the project).
constexpr DataType kRootDataType = 100;

class CDataTypes;

// The "specifies" list of names of a data type or a data constraint.
void LoadSpecifies(const QDomNode& node, QStringList& names);
void SaveSpecifies(QDomElement& element, const QStringList& names);

class VX_REPORT_EXPORT CDataType : public CVXXML
{
public:
    CDataType() = default;
    // Copies name, codes, description and (deeply) the fields; no parent, no specified names.
    CDataType(const CDataType& other);
    CDataType& operator=(const CDataType&) = delete;

    QString GetNode() const override { return QStringLiteral("datatype"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // The type's fields with the inherited ones, as copies owned by out; where a type and an
    // ancestor define one number, the ancestor's field wins. A type outside a collection has none.
    std::size_t GetDataFields(CDataFields& out) const;
    // The types of the same collection whose parent code is this type's code.
    std::size_t GetChildrenDataTypes(CDataTypes& out) const;
    // The collection that holds the type, if any.
    const CDataTypes* GetCollection() const;

    QString m_strName;
    DataType m_nType = -1;
    DataType m_nParent = -1;
    CDataFields m_DataFields;
    QString m_strDescription;
    QStringList m_Specifies;
    // Not stored: set by the building of a data section.
    QString m_strSpecify;
};

class VX_REPORT_EXPORT CDataTypes : public CVXXML, public TMapPtr<CDataType, &CDataType::m_nType>
{
public:
    explicit CDataTypes(bool bOwning = true) : TMapPtr(bOwning) {}
    // A copy refers to the same types and owns none.
    CDataTypes(const CDataTypes& other) = default;
    CDataTypes& operator=(const CDataTypes& other) = default;

    QString GetNode() const override { return QStringLiteral("datatypes"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A type without parent gets this collection as its parent.
    void Add(std::unique_ptr<CDataType> p);
    void Add(CDataType* p);
    bool Del(DataType nCode) { return DelKey(nCode); }
};

} // namespace VX_Report

#pragma once

// Data fields of a data type of the report data model; a field may hold sub-fields, at most
// kMaxNesting fields deep.

#include "libs/report/mapptr.h"
#include "libs/report/vxxml.h"

#include <memory>

namespace VX_Report {

class CDataFields;

class VX_REPORT_EXPORT CDataField : public CVXXML
{
public:
    CDataField();
    // Deep copy: the copy has its own sub-fields and no parent.
    CDataField(const CDataField& other);
    CDataField& operator=(const CDataField&) = delete;
    ~CDataField() override;

    // Far more than a real model nests; deeper input would exhaust the stack.
    static constexpr int kMaxNesting = 64;

    QString GetNode() const override { return QStringLiteral("datafield"); }
    // Throws CVXError when the field lies deeper than kMaxNesting fields.
    bool Load(const QDomNode& node) override;
    // Throws CVXError when a field below node lies deeper than kMaxNesting fields; a reader
    // checks first, so that it changes nothing when it refuses.
    static void CheckNesting(const QDomNode& node);
    bool Save(QDomNode node) override;

    CDataFields& GetDataFields();
    const CDataFields& GetDataFields() const;

    std::int32_t m_nType = -1; // the field's number, unique within its collection
    QString m_strName;
    bool m_bVisible = true;
    QString m_strDescription;
    bool m_bValueSum = false;

private:
    std::unique_ptr<CDataFields> m_pDataFields;
};

class VX_REPORT_EXPORT CDataFields : public CVXXML, public TMapPtr<CDataField, &CDataField::m_nType>
{
public:
    CDataFields() = default;
    // Deep copy: an owning collection of copies of the source's fields.
    CDataFields(const CDataFields& other);
    CDataFields& operator=(const CDataFields&) = delete;

    QString GetNode() const override { return QStringLiteral("datafields"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
};

} // namespace VX_Report

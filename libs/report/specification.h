#pragma once

// The table layout of a report form: its sheets and its table with the table header; and the
// small table-column and sum-view classes of the form vocabulary that no form holds.

#include "libs/report/columndataview.h"
#include "libs/report/sheet.h"
#include "libs/report/tableheader.h"

namespace VX_Report {

class VX_REPORT_EXPORT CTable : public CVXXML
{
public:
    CTable();
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    QString GetNode() const override { return QStringLiteral("table"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    void Clear() { m_TableHeader.Clear(); }

    CTableHeader m_TableHeader;
};

class VX_REPORT_EXPORT CSpecification : public CVXXML
{
public:
    CSpecification();
    CSpecification(const CSpecification&) = delete;
    CSpecification& operator=(const CSpecification&) = delete;

    QString GetNode() const override { return QStringLiteral("specification"); }
    // Sheets and table are replaced only when their elements are present.
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    void Clear();

    CSheets m_Sheets;
    CTable m_Table;
};

class VX_REPORT_EXPORT CTableColumn : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("tablecolumn"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    // 0 when the names are equal, -1 otherwise; widths are not compared.
    int Compare(const CTableColumn& other) const { return m_strName == other.m_strName ? 0 : -1; }

    QString m_strName;
    std::int32_t m_nWidth = 0;
};

class VX_REPORT_EXPORT CTableColumns : public CVXXML, public TArrayPtr<CTableColumn>
{
public:
    QString GetNode() const override { return QStringLiteral("tablecolumns"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    // 0 for equal name lists, 1 when this list is a proper prefix of the other, -1 otherwise.
    int Compare(const CTableColumns& other) const;
};

class VX_REPORT_EXPORT CSumDataView : public CColumnDataView
{
public:
    QString GetNode() const override { return QStringLiteral("sumdataview"); }
    bool Save(QDomNode node) override;
};

class VX_REPORT_EXPORT CSumDataViews : public CVXXML, public TListPtr<CSumDataView>
{
public:
    QString GetNode() const override { return QStringLiteral("sumdataviews"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
};

} // namespace VX_Report

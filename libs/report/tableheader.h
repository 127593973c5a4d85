#pragma once

// The caption block at the top of a report form's table: a grid of header rows and header
// columns covered by header cells. The header columns are the table's columns: every data column
// of the form fills the header column whose index is its column number.

#include "libs/report/arrayptr.h"
#include "libs/report/headeritem.h"

namespace VX_Report {

class VX_REPORT_EXPORT CHeaderRow : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("headerrow"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    std::int32_t m_nHeight = 10;
};

class VX_REPORT_EXPORT CHeaderColumn : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("headercolumn"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    std::int32_t m_nWidth = 50;
};

class VX_REPORT_EXPORT CHeaderRows : public CVXXML, public TArrayPtr<CHeaderRow>
{
public:
    QString GetNode() const override { return QStringLiteral("headerrows"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // Removes the row and every cell reference to it; references beyond it move up by one and
    // a cell left without rows is removed.
    bool DelAt(std::size_t nIndex);
};

class VX_REPORT_EXPORT CHeaderColumns : public CVXXML, public TArrayPtr<CHeaderColumn>
{
public:
    QString GetNode() const override { return QStringLiteral("headercolumns"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null column is ignored with result 0; otherwise its parent becomes this array.
    std::size_t Add(std::unique_ptr<CHeaderColumn> p);
    // Removes the column, the cell references to it (a cell left without columns is removed)
    // and, in every data section of the form, the data column that fills it; references and
    // data columns beyond it move left by one.
    bool DelAt(std::size_t nIndex);
    // Sum of all column widths.
    std::int32_t GetWidth() const;
};

class VX_REPORT_EXPORT CTableHeader : public CVXXML
{
public:
    CTableHeader();
    CTableHeader(const CTableHeader&) = delete;
    CTableHeader& operator=(const CTableHeader&) = delete;

    QString GetNode() const override { return QStringLiteral("tableheader"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // Empties rows, columns and cells; the lines after the header stay.
    void Clear();
    // Caption of the first cell that covers the column and no other column; "<Без заголовка>"
    // for an empty caption; empty when no cell qualifies.
    QString GetColumnName(std::size_t nColumn) const;

    CHeaderRows m_HeaderRows;
    CHeaderColumns m_HeaderColumns;
    CHeaderItems m_HeaderItems;
    std::int32_t m_nLnAfter = 0;
};

} // namespace VX_Report

#pragma once

// Data columns of a data section: each fills one column of the table header with the values of
// its column data views.

#include "libs/report/columndataview.h"
#include "libs/report/textformat.h"

namespace VX_Report {

class VX_REPORT_EXPORT CDataColumn : public CVXXML
{
public:
    // Kinds of data columns.
    enum EType : std::int32_t
    {
        eProjectData = 0,
        eCount = 1,
        eSum = 2,
        eUnit = 3,
        eUserData = 4
    };

    explicit CDataColumn(std::uint32_t nColumn = 0);
    CDataColumn(const CDataColumn&) = delete;
    CDataColumn& operator=(const CDataColumn&) = delete;

    QString GetNode() const override { return QStringLiteral("datacolumn"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
    // True when the column number is a multiple of 3.
    virtual bool IsOneLine() const { return m_nColumn % 3 == 0; }

    // Index of the table-header column that the data column fills.
    std::uint32_t m_nColumn;
    std::int32_t m_nType = eProjectData;
    std::int32_t m_nSortType = -1;
    std::int32_t m_nEnumType = -1;
    QString m_strDescription;
    CTextFormat m_TextFormat;
    CColumnDataViews m_ColumnDataViews;
    std::int32_t m_nMain = 0;
};

class VX_REPORT_EXPORT CDataColumns : public CVXXML, public TListPtr<CDataColumn>
{
public:
    QString GetNode() const override { return QStringLiteral("datacolumns"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null column is ignored with result 0; otherwise its parent becomes this list.
    std::size_t Add(std::unique_ptr<CDataColumn> p);
    // The first data column whose column number is nColumn.
    CDataColumn* Find(std::uint32_t nColumn);
    // Removes the column at list position i, then lowers by one every column number greater
    // than i (the position, not the removed column's number).
    bool DelAt(std::size_t i);

    // Height of the data rows.
    std::int32_t m_nHeight = 10;
};

} // namespace VX_Report

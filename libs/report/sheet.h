#pragma once

// Sheets of a report form: paper format, orientation, the host style of the sheet layout and the
// title-block cells that the report fills.

#include "libs/report/arrayptr.h"
#include "libs/report/listptr.h"
#include "libs/report/vxxml.h"

namespace VX_Report {

// Which title-block datum a cell shows; -1 for none. The report data computes the texts.
using StampValue = std::int32_t;

class VX_REPORT_EXPORT CStampCell : public CVXXML
{
public:
    explicit CStampCell(std::int32_t nID = 0, StampValue nValue = -1,
                        const QString& description = {})
        : m_nID(nID), m_Value(nValue), m_strDescription(description)
    {
    }

    QString GetNode() const override { return QStringLiteral("stampcell"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // Number of the cell in the host's title block.
    std::int32_t m_nID;
    StampValue m_Value;
    QString m_strDescription;
};

class VX_REPORT_EXPORT CStampCells : public CVXXML, public TArrayPtr<CStampCell>
{
public:
    QString GetNode() const override { return QStringLiteral("stampcells"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
};

// A free-standing holder of title-block cells.
class VX_REPORT_EXPORT CStamp : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("stamp"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    CStampCells m_StampCells;
};

class VX_REPORT_EXPORT CSheet : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("sheet"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    std::int32_t m_nFormat = 4;
    std::int32_t m_nOrientation = 0;
    // Style library file, relative to the host's system folder.
    QString m_strLxqFile;
    std::int32_t m_nStyleID = 0;
    QString m_strStyleName;
    QString m_strDescription;
    CStampCells m_StampCells;
};

class VX_REPORT_EXPORT CSheets : public CVXXML, public TListPtr<CSheet>
{
public:
    QString GetNode() const override { return QStringLiteral("sheets"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;
};

} // namespace VX_Report

#pragma once

// Report types of the data model: for one kind of report, the data types it may show, the data
// constraints along which its data-view tree may lead and the data types it may be filtered by.

#include "libs/report/reportdataentry.h"

namespace VX_Report {

// Shared reading and writing of the lists and maps of report data entries.
template <class Base, class Entry>
class TReportEntries : public CVXXML, public Base
{
public:
    bool Load(const QDomNode& node) override
    {
        this->Clear();
        if (node.isNull())
            return false;
        const QString name = Entry().GetNode();
        for (const QDomElement& child : Xml::Children(node, name)) {
            auto entry = std::make_unique<Entry>();
            entry->Load(child);
            this->Add(std::move(entry));
        }
        return true;
    }
    bool Save(QDomNode node) override
    {
        QDomElement e = Xml::Append(node, GetNode());
        if (e.isNull())
            return false;
        for (Entry* entry = this->GetFirst(); entry; entry = this->GetNext())
            entry->Save(e);
        return true;
    }
};

class VX_REPORT_EXPORT CReportDataTypes
    : public TReportEntries<TMapPtr<CReportDataType, &CReportDataType::m_nType>, CReportDataType>
{
public:
    QString GetNode() const override { return QStringLiteral("reportdatatypes"); }
};

class VX_REPORT_EXPORT CReportDataConstraints
    : public TReportEntries<TListPtr<CReportDataConstraint>, CReportDataConstraint>
{
public:
    QString GetNode() const override { return QStringLiteral("reportdataconstraints"); }
};

class VX_REPORT_EXPORT CReportDataFilters
    : public TReportEntries<TListPtr<CReportDataFilter>, CReportDataFilter>
{
public:
    QString GetNode() const override { return QStringLiteral("reportdatafilters"); }
};

class VX_REPORT_EXPORT CReportType : public CVXXML
{
public:
    CReportType() = default;
    CReportType(const CReportType&) = delete;
    CReportType& operator=(const CReportType&) = delete;

    QString GetNode() const override { return QStringLiteral("reporttype"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    QString m_strName;
    ReportType m_nType = -1;
    CReportDataTypes m_DataTypes;
    CReportDataConstraints m_DataConstraints;
    CReportDataFilters m_DataFilters;
    QString m_strDescription;
};

class VX_REPORT_EXPORT CReportTypes
    : public TReportEntries<TMapPtr<CReportType, &CReportType::m_nType>, CReportType>
{
public:
    QString GetNode() const override { return QStringLiteral("reporttypes"); }
};

} // namespace VX_Report

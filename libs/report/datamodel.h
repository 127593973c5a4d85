#pragma once

// The report data model: data types with their fields, the data constraints between them and the
// report types, stored as one XML document with the root element "vxdatamodel".

#include "libs/report/dataconstraint.h"
#include "libs/report/reporttype.h"

namespace VX_Report {

class VX_REPORT_EXPORT CDataModel : public CVXXML
{
public:
    CDataModel();
    CDataModel(const CDataModel&) = delete;
    CDataModel& operator=(const CDataModel&) = delete;
    ~CDataModel() override;

    QString GetNode() const override { return QStringLiteral("vxdatamodel"); }
    // Throws CVXError, changing nothing, when data fields nest too deep.
    bool Load(const QDomNode& node) override;
    // node must be the document itself: the model is always the root element.
    bool Save(QDomNode node) override;

    // Whole document files. The model is changed only when the file was read completely; a
    // failure throws CVXError naming the file and what was wrong.
    void LoadFile(const QString& path);
    void SaveFile(const QString& path);
    // The same, answering false and giving the error text through pError.
    bool Load(const QString& path, QString* pError = nullptr);
    bool Save(const QString& path, QString* pError = nullptr);

    std::int32_t m_nVersion = 3;
    QDateTime m_Date;
    // Destroyed in reverse: report types, then constraints, then data types.
    CDataTypes m_DataTypes;
    CDataConstraints m_DataConstraints;
    CReportTypes m_ReportTypes;
};

} // namespace VX_Report

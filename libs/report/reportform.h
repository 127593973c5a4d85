#pragma once

// The root object of a report form: identity, names, report type, date and format version, the
// table layout (sheets and table header) and the data sections. Stored as one XML document with
// the root element "vxreportform".

#include "libs/report/datasection.h"
#include "libs/report/guid.h"
#include "libs/report/specification.h"

namespace VX_Report {

class VX_REPORT_EXPORT CReportForm : public CVXXML
{
public:
    // The format version that this system writes.
    static constexpr std::int32_t kVersion = 3;

    CReportForm();
    CReportForm(const CReportForm&) = delete;
    CReportForm& operator=(const CReportForm&) = delete;
    ~CReportForm() override;

    QString GetNode() const override { return QStringLiteral("vxreportform"); }
    bool Load(const QDomNode& node) override;
    // node must be the document itself: a form is always the root element.
    bool Save(QDomNode node) override;

    // Whole document files. The form is changed only when the file was read completely; a
    // failure throws CVXError naming the file and what was wrong.
    void LoadFile(const QString& path);
    void SaveFile(const QString& path);
    // The same, answering false and giving the error text through pError.
    bool Load(const QString& path, QString* pError = nullptr);
    bool Save(const QString& path, QString* pError = nullptr);

    // Name of the first user-data column bound to no project data; empty when there is none.
    virtual QString IsUserDataLinked();
    // Whether at least one project-data column has a column data view.
    virtual bool IsUpdating();
    // Back to the empty form.
    void Clear();

    QString m_strName;
    CGUID m_ID;
    QString m_strType;
    QString m_strName2;
    std::int32_t m_nReportType = 0;
    QDateTime m_Date;
    std::int32_t m_nVersion = kVersion;
    QString m_strDescription;
    CSpecification m_Specification;
    CDataSections m_DataSections;
};

} // namespace VX_Report

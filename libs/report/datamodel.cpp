#include "libs/report/datamodel.h"

#include "platform/core/vxerror.h"

namespace VX_Report {

CDataModel::CDataModel() : m_Date(Xml::Now()) {}

CDataModel::~CDataModel() = default;

bool CDataModel::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    CDataField::CheckNesting(node);
    const QDomElement e = node.toElement();
    m_nVersion = Xml::Int(e, "version", 3);
    m_Date = e.hasAttribute("date") ? Xml::TextToDate(e.attribute("date")) : Xml::Now();
    const QDomElement types = Xml::Child(node, m_DataTypes.GetNode());
    if (!types.isNull())
        m_DataTypes.Load(types);
    const QDomElement constraints = Xml::Child(node, m_DataConstraints.GetNode());
    if (!constraints.isNull())
        m_DataConstraints.Load(constraints);
    const QDomElement reportTypes = Xml::Child(node, m_ReportTypes.GetNode());
    if (!reportTypes.isNull())
        m_ReportTypes.Load(reportTypes);
    return true;
}

bool CDataModel::Save(QDomNode node)
{
    if (!node.isDocument())
        return false;
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "version", 3);
    Xml::Set(e, "date", Xml::DateToText(m_Date));
    m_DataTypes.Save(e);
    m_DataConstraints.Save(e);
    m_ReportTypes.Save(e);
    return true;
}

void CDataModel::LoadFile(const QString& path)
{
    const QDomDocument document = Xml::ReadDocument(path, GetNode());
    Load(document.documentElement());
}

void CDataModel::SaveFile(const QString& path)
{
    QDomDocument document = Xml::NewDocument();
    if (!Save(document))
        throw CVXError(
            eReportFileWrite,
            QStringLiteral("Не удалось построить документ модели данных \"%1\"").arg(path));
    Xml::WriteDocument(document, path);
}

bool CDataModel::Load(const QString& path, QString* pError)
{
    return Xml::AnswerError([&] { LoadFile(path); }, pError);
}

bool CDataModel::Save(const QString& path, QString* pError)
{
    return Xml::AnswerError([&] { SaveFile(path); }, pError);
}

} // namespace VX_Report

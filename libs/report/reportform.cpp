#include "libs/report/reportform.h"

#include "platform/core/vxerror.h"

namespace VX_Report {

CReportForm::CReportForm() : m_Date(Xml::Now())
{
    m_Specification.SetParent(this);
    m_DataSections.SetParent(this);
}

CReportForm::~CReportForm() = default;

bool CReportForm::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strName = Xml::Text(e, "name");
    m_ID = e.hasAttribute("id") ? CGUID(e.attribute("id")) : CGUID::GenerateGUID();
    m_strType = Xml::Text(e, "type");
    m_strName2 = Xml::Text(e, "name2");
    m_nReportType = Xml::Int(e, "reporttype", 0);
    m_Date = e.hasAttribute("date") ? Xml::TextToDate(e.attribute("date")) : Xml::Now();
    m_nVersion = Xml::Int(e, "version", kVersion);
    m_strDescription = Xml::Text(e, "description");
    const QDomElement specification = Xml::Child(node, m_Specification.GetNode());
    if (!specification.isNull())
        m_Specification.Load(specification);
    const QDomElement sections = Xml::Child(node, m_DataSections.GetNode());
    if (sections.isNull())
        m_DataSections.Clear();
    else
        m_DataSections.Load(sections);
    return true;
}

bool CReportForm::Save(QDomNode node)
{
    if (!node.isDocument())
        return false;
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "name", m_strName);
    Xml::Set(e, "id", m_ID.GetStringValue36());
    if (!m_strType.isEmpty())
        Xml::Set(e, "type", m_strType);
    if (!m_strName2.isEmpty())
        Xml::Set(e, "name2", m_strName2);
    Xml::Set(e, "reporttype", m_nReportType);
    // The date records the moment of saving.
    Xml::Set(e, "date", Xml::DateToText(Xml::Now()));
    Xml::Set(e, "version", kVersion);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    m_Specification.Save(e);
    m_DataSections.Save(e);
    return true;
}

void CReportForm::LoadFile(const QString& path)
{
    const QDomDocument document = Xml::ReadDocument(path, GetNode());
    const QDomElement root = document.documentElement();
    if (root.hasAttribute("id") && !CGUID::IsTextLength(root.attribute("id")))
        throw CVXError(eReportXmlValue,
                       QStringLiteral("Файл \"%1\": идентификатор формы \"%2\" должен иметь "
                                      "32, 36 или 38 знаков")
                           .arg(path, root.attribute("id")));
    Load(root);
}

void CReportForm::SaveFile(const QString& path)
{
    QDomDocument document = Xml::NewDocument();
    if (!Save(document))
        throw CVXError(eReportFileWrite,
                       QStringLiteral("Не удалось построить документ формы \"%1\"").arg(path));
    Xml::WriteDocument(document, path);
}

bool CReportForm::Load(const QString& path, QString* pError)
{
    return Xml::AnswerError([&] { LoadFile(path); }, pError);
}

bool CReportForm::Save(const QString& path, QString* pError)
{
    return Xml::AnswerError([&] { SaveFile(path); }, pError);
}

QString CReportForm::IsUserDataLinked()
{
    for (CDataSection* section = m_DataSections.GetFirst(); section;
         section = m_DataSections.GetNext())
        for (const auto& column : section->m_DataColumns)
            if (column && column->m_nType == CDataColumn::eUserData &&
                column->m_ColumnDataViews.IsEmpty())
                return m_Specification.m_Table.m_TableHeader.GetColumnName(column->m_nColumn);
    return {};
}

bool CReportForm::IsUpdating()
{
    for (CDataSection* section = m_DataSections.GetFirst(); section;
         section = m_DataSections.GetNext())
        for (const auto& column : section->m_DataColumns)
            if (column && column->m_nType == CDataColumn::eProjectData &&
                !column->m_ColumnDataViews.IsEmpty())
                return true;
    return false;
}

void CReportForm::Clear()
{
    m_ID.Empty();
    m_nReportType = 0;
    m_nVersion = kVersion;
    m_strName.clear();
    m_strType.clear();
    m_strName2.clear();
    m_strDescription.clear();
    m_Specification.Clear();
    m_DataSections.Clear();
    m_Date = Xml::Now();
}

} // namespace VX_Report

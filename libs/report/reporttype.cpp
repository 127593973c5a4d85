#include "libs/report/reporttype.h"

namespace VX_Report {

bool CReportType::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strName = Xml::Text(e, "name");
    m_nType = Xml::Int(e, "type", -1);
    m_strDescription = Xml::Text(e, "description");
    const QDomElement types = Xml::Child(node, m_DataTypes.GetNode());
    if (!types.isNull())
        m_DataTypes.Load(types);
    const QDomElement constraints = Xml::Child(node, m_DataConstraints.GetNode());
    if (!constraints.isNull())
        m_DataConstraints.Load(constraints);
    const QDomElement filters = Xml::Child(node, m_DataFilters.GetNode());
    if (!filters.isNull())
        m_DataFilters.Load(filters);
    return true;
}

bool CReportType::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "name", m_strName);
    Xml::Set(e, "type", m_nType);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    m_DataTypes.Save(e);
    m_DataConstraints.Save(e);
    m_DataFilters.Save(e);
    return true;
}

} // namespace VX_Report

#include "libs/report/reportdataentry.h"

namespace VX_Report {

bool CReportDataEntry::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nType = Xml::Int(e, "type", -1);
    m_strDescription = Xml::Text(e, "description");
    return true;
}

bool CReportDataEntry::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "type", m_nType);
    Xml::Set(e, "description", m_strDescription);
    return true;
}

} // namespace VX_Report

#include "libs/report/dataconstraint.h"

namespace VX_Report {

bool CDataConstraint::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nDataTypeFrom = Xml::Int(e, "datatypefrom", -1);
    m_nDataTypeTo = Xml::Int(e, "datatypeto", -1);
    m_nType = Xml::Int(e, "type", -1);
    m_nMultiplicity = Xml::Int(e, "multiplicity", -1);
    m_strDescription = Xml::Text(e, "description");
    LoadSpecifies(node, m_Specifies);
    return true;
}

bool CDataConstraint::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "datatypefrom", m_nDataTypeFrom);
    Xml::Set(e, "datatypeto", m_nDataTypeTo);
    Xml::Set(e, "type", m_nType);
    Xml::Set(e, "multiplicity", m_nMultiplicity);
    Xml::Set(e, "description", m_strDescription);
    SaveSpecifies(e, m_Specifies);
    return true;
}

bool CDataConstraints::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("dataconstraint"))) {
        auto constraint = std::make_unique<CDataConstraint>();
        constraint->Load(child);
        Add(std::move(constraint));
    }
    return true;
}

bool CDataConstraints::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

} // namespace VX_Report

#include "libs/report/datatype.h"

#include <set>

namespace VX_Report {

void LoadSpecifies(const QDomNode& node, QStringList& names)
{
    const QDomElement specifies = Xml::Child(node, QStringLiteral("specifies"));
    for (const QDomElement& specify : Xml::Children(specifies, QStringLiteral("specify")))
        if (specify.hasAttribute("name"))
            names.append(specify.attribute("name"));
}

void SaveSpecifies(QDomElement& element, const QStringList& names)
{
    if (names.isEmpty())
        return;
    QDomElement specifies = Xml::Append(element, QStringLiteral("specifies"));
    for (const QString& name : names) {
        QDomElement specify = Xml::Append(specifies, QStringLiteral("specify"));
        Xml::Set(specify, "name", name);
    }
}

CDataType::CDataType(const CDataType& other)
    : CVXXML(), m_strName(other.m_strName), m_nType(other.m_nType), m_nParent(other.m_nParent),
      m_DataFields(other.m_DataFields), m_strDescription(other.m_strDescription)
{
}

const CDataTypes* CDataType::GetCollection() const
{
    return dynamic_cast<const CDataTypes*>(GetParent());
}

bool CDataType::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strName = Xml::Text(e, "name");
    m_nType = Xml::Int(e, "type", -1);
    m_nParent = Xml::Int(e, "parent", -1);
    m_strDescription = Xml::Text(e, "description");
    LoadSpecifies(node, m_Specifies);
    const QDomElement fields = Xml::Child(node, QStringLiteral("datafields"));
    if (!fields.isNull())
        m_DataFields.Load(fields);
    return true;
}

bool CDataType::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "name", m_strName);
    Xml::Set(e, "type", m_nType);
    if (m_nParent >= 0)
        Xml::Set(e, "parent", m_nParent);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    // The specified names are kept so that a saved model reads back whole.
    SaveSpecifies(e, m_Specifies);
    m_DataFields.Save(e);
    return true;
}

std::size_t CDataType::GetDataFields(CDataFields& out) const
{
    out.Clear();
    const CDataTypes* pTypes = GetCollection();
    if (!pTypes)
        return 0;
    // A cycle of parent codes ends the walk at the first type seen twice.
    std::set<DataType> seen;
    for (const CDataType* pType = this; pType && seen.insert(pType->m_nType).second;) {
        for (const auto& [nKey, field] : pType->m_DataFields)
            if (field)
                out.Add(std::make_unique<CDataField>(*field));
        if (pType->m_nParent == -1 || pType->m_nParent == pType->m_nType)
            break;
        pType = pTypes->Find(pType->m_nParent);
    }
    return out.GetCount();
}

std::size_t CDataType::GetChildrenDataTypes(CDataTypes& out) const
{
    out.Clear();
    const CDataTypes* pTypes = GetCollection();
    if (!pTypes)
        return 0;
    for (const auto& [nKey, type] : *pTypes) {
        if (!type || type->m_nParent != m_nType)
            continue;
        if (out.IsOwning())
            out.Add(std::make_unique<CDataType>(*type));
        else
            out.Add(type.get());
    }
    return out.GetCount();
}

void CDataTypes::Add(std::unique_ptr<CDataType> p)
{
    if (p && !p->GetParent())
        p->SetParent(this);
    TMapPtr::Add(std::move(p));
}

void CDataTypes::Add(CDataType* p)
{
    if (p && !p->GetParent())
        p->SetParent(this);
    TMapPtr::Add(p);
}

bool CDataTypes::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("datatype"))) {
        auto type = std::make_unique<CDataType>();
        type->SetParent(this);
        type->Load(child);
        Add(std::move(type));
    }
    return true;
}

bool CDataTypes::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

} // namespace VX_Report

#include "libs/report/dataview.h"

namespace VX_Report {

bool CDataViewJoin::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nConstraintType = Xml::Int(e, "constrainttype", -1);
    m_strDescription = Xml::Text(e, "description");
    return true;
}

bool CDataViewJoin::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "constrainttype", m_nConstraintType);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    return true;
}

bool CDataViewJoins::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("dataviewjoin"))) {
        auto join = std::make_unique<CDataViewJoin>();
        join->Load(child);
        TListPtr::Add(std::move(join));
    }
    return true;
}

bool CDataViewJoins::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

bool CDataView::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nDataType = Xml::Int(e, "datatype", -1);
    m_nDataViewFrom = Xml::Int(e, "dataviewfrom", -1);
    m_bRequired = Xml::Int(e, "required", 0) == 1;
    m_strSpecify = Xml::Text(e, "specify");
    m_strDescription = Xml::Text(e, "description");
    const QDomElement joins = Xml::Child(node, m_DataViewJoins.GetNode());
    if (!joins.isNull())
        m_DataViewJoins.Load(joins);
    return true;
}

bool CDataView::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "datatype", m_nDataType);
    if (m_nDataViewFrom >= 0)
        Xml::Set(e, "dataviewfrom", m_nDataViewFrom);
    if (m_bRequired)
        Xml::Set(e, "required", 1);
    if (!m_strSpecify.isEmpty())
        Xml::Set(e, "specify", m_strSpecify);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    if (!m_DataViewJoins.IsEmpty())
        m_DataViewJoins.Save(e);
    return true;
}

bool CDataViews::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("dataview"))) {
        auto view = std::make_unique<CDataView>();
        view->Load(child);
        TListPtr::Add(std::move(view));
    }
    return true;
}

bool CDataViews::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

bool CDataViews::Find(DataType nType, const QString& specify, std::size_t* pIndex)
{
    std::size_t nIndex = 0;
    for (CDataView* view = GetFirst(); view; view = GetNext(), ++nIndex) {
        if (view->m_nDataType == nType && view->m_strSpecify == specify) {
            if (pIndex)
                *pIndex = nIndex;
            return true;
        }
    }
    return false;
}

bool CDataViews::Find(DataType nType, std::size_t* pIndex) const
{
    std::size_t nIndex = 0;
    for (const CDataView* view = GetFirst(); view; view = GetNext(), ++nIndex) {
        if (view->m_nDataType == nType) {
            if (pIndex)
                *pIndex = nIndex;
            return true;
        }
    }
    return false;
}

} // namespace VX_Report

#include "libs/report/datacolumn.h"

namespace VX_Report {

CDataColumn::CDataColumn(std::uint32_t nColumn) : m_nColumn(nColumn)
{
    m_ColumnDataViews.SetParent(this);
}

bool CDataColumn::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nColumn = static_cast<std::uint32_t>(Xml::Int(e, "column", 0));
    m_nMain = Xml::Flag(e, "main", false) ? 1 : 0;
    m_nType = Xml::Int(e, "type", eProjectData);
    m_nSortType = Xml::Int(e, "sorttype", -1);
    m_nEnumType = Xml::Int(e, "enumtype", -1);
    m_strDescription = Xml::Text(e, "description");
    const QDomElement format = Xml::Child(node, m_TextFormat.GetNode());
    if (!format.isNull())
        m_TextFormat.Load(format);
    const QDomElement views = Xml::Child(node, m_ColumnDataViews.GetNode());
    if (!views.isNull())
        m_ColumnDataViews.Load(views);
    return true;
}

bool CDataColumn::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "column", static_cast<std::int32_t>(m_nColumn));
    Xml::SetFlag(e, "main", m_nMain != 0);
    Xml::Set(e, "type", m_nType);
    if (m_nSortType != -1)
        Xml::Set(e, "sorttype", m_nSortType);
    if (m_nEnumType != -1)
        Xml::Set(e, "enumtype", m_nEnumType);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    m_TextFormat.Save(e);
    m_ColumnDataViews.Save(e);
    return true;
}

bool CDataColumns::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    m_nHeight = Xml::Int(node.toElement(), "height", 10);
    Clear();
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("datacolumn"))) {
        auto column = std::make_unique<CDataColumn>(0);
        column->Load(child);
        Add(std::move(column));
    }
    return true;
}

bool CDataColumns::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "height", m_nHeight);
    for (CDataColumn* column = GetFirst(); column; column = GetNext())
        column->Save(e);
    return true;
}

std::size_t CDataColumns::Add(std::unique_ptr<CDataColumn> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TListPtr::Add(std::move(p));
}

CDataColumn* CDataColumns::Find(std::uint32_t nColumn)
{
    for (CDataColumn* column = GetFirst(); column; column = GetNext())
        if (column->m_nColumn == nColumn)
            return column;
    return nullptr;
}

bool CDataColumns::DelAt(std::size_t i)
{
    if (!GetAt(i))
        return false;
    TListPtr::DelAt(i);
    for (const auto& column : *this)
        if (column && column->m_nColumn > i)
            --column->m_nColumn;
    return true;
}

} // namespace VX_Report

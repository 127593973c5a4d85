#include "libs/report/specification.h"

namespace VX_Report {

CTable::CTable()
{
    m_TableHeader.SetParent(this);
}

bool CTable::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement header = Xml::Child(node, m_TableHeader.GetNode());
    if (!header.isNull())
        m_TableHeader.Load(header);
    return true;
}

bool CTable::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    m_TableHeader.Save(e);
    return true;
}

CSpecification::CSpecification()
{
    m_Sheets.SetParent(this);
    m_Table.SetParent(this);
}

bool CSpecification::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement sheets = Xml::Child(node, m_Sheets.GetNode());
    if (!sheets.isNull())
        m_Sheets.Load(sheets);
    const QDomElement table = Xml::Child(node, m_Table.GetNode());
    if (!table.isNull())
        m_Table.Load(table);
    return true;
}

bool CSpecification::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    m_Sheets.Save(e);
    m_Table.Save(e);
    return true;
}

void CSpecification::Clear()
{
    m_Sheets.Clear();
    m_Table.Clear();
}

bool CTableColumn::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strName = Xml::Text(e, "name");
    m_nWidth = Xml::Int(e, "width", 0);
    return true;
}

bool CTableColumn::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "name", m_strName);
    if (m_nWidth > 0)
        Xml::Set(e, "width", m_nWidth);
    return true;
}

bool CTableColumns::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("tablecolumn"))) {
        auto column = std::make_unique<CTableColumn>();
        column->Load(child);
        Add(std::move(column));
    }
    return true;
}

bool CTableColumns::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    for (const auto& column : *this)
        if (column)
            column->Save(e);
    return true;
}

int CTableColumns::Compare(const CTableColumns& other) const
{
    const std::size_t n = GetCount(), m = other.GetCount();
    if (n > m)
        return -1;
    int nResult = n < m ? 1 : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const CTableColumn* a = GetAt(i);
        const CTableColumn* b = other.GetAt(i);
        if (!a || !b || a->Compare(*b) != 0)
            nResult = -1;
    }
    return nResult;
}

bool CSumDataView::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    if (!m_strPrefix.isEmpty())
        Xml::Set(e, "prefix", m_strPrefix);
    if (!m_strPostfix.isEmpty())
        Xml::Set(e, "postfix", m_strPostfix);
    Xml::Set(e, "dataview", m_nDataView);
    Xml::Set(e, "fieldtype", m_nFieldType);
    if (m_nFieldType2 >= 0)
        Xml::Set(e, "fieldtype2", m_nFieldType2);
    if (m_nFieldType3 >= 0)
        Xml::Set(e, "fieldtype3", m_nFieldType3);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    return true;
}

bool CSumDataViews::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("sumdataview"))) {
        auto view = std::make_unique<CSumDataView>();
        view->Load(child);
        Add(std::move(view));
    }
    return true;
}

bool CSumDataViews::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

} // namespace VX_Report

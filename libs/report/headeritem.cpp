#include "libs/report/headeritem.h"

#include <set>

namespace VX_Report {

bool CItemRef::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    m_nID = Xml::Int(node.toElement(), "id", 0);
    return true;
}

bool CItemRef::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "id", m_nID);
    return true;
}

std::size_t CItemColumns::GetRealCount() const
{
    std::set<std::int32_t> seen;
    for (const auto& ref : *this)
        if (ref)
            seen.insert(ref->m_nID);
    return seen.size();
}

bool CHeaderItem::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    m_strName = Xml::Text(node.toElement(), "name");
    const QDomElement format = Xml::Child(node, m_TextFormat.GetNode());
    if (format.isNull())
        m_TextFormat.Clear();
    else
        m_TextFormat.Load(format);
    const QDomElement rows = Xml::Child(node, m_ItemRows.GetNode());
    if (rows.isNull())
        m_ItemRows.Clear();
    else
        m_ItemRows.Load(rows);
    const QDomElement columns = Xml::Child(node, m_ItemColumns.GetNode());
    if (columns.isNull())
        m_ItemColumns.Clear();
    else
        m_ItemColumns.Load(columns);
    return true;
}

bool CHeaderItem::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "name", m_strName);
    m_ItemRows.Save(e);
    m_ItemColumns.Save(e);
    m_TextFormat.Save(e);
    return true;
}

bool CHeaderItems::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("headeritem"))) {
        auto item = std::make_unique<CHeaderItem>();
        item->Load(child);
        Add(std::move(item));
    }
    return true;
}

bool CHeaderItems::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

CHeaderItem* CHeaderItems::Find(std::int32_t nRow, std::int32_t nColumn) const
{
    for (const auto& item : *this)
        if (item && item->m_ItemRows.Find(nRow) && item->m_ItemColumns.Find(nColumn))
            return item.get();
    return nullptr;
}

bool CHeaderItems::IsMerged(const CHeaderItem& item) const
{
    const CItemRow* pRow = item.m_ItemRows.GetAt(0);
    const CItemColumn* pColumn = item.m_ItemColumns.GetAt(0);
    if (!pRow || !pColumn)
        return false;
    int nCount = 0;
    for (const auto& other : *this)
        if (other && other->m_ItemRows.FindNew(pRow->m_nID) &&
            other->m_ItemColumns.FindNew(pColumn->m_nID))
            ++nCount;
    return nCount > 1;
}

} // namespace VX_Report

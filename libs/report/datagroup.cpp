#include "libs/report/datagroup.h"

namespace VX_Report {

CDataGroup::CDataGroup()
{
    m_GroupDataViews.SetParent(this);
}

bool CDataGroup::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nColumn = static_cast<std::uint32_t>(Xml::Int(e, "column", 0));
    m_nHeight = Xml::Int(e, "height", 10);
    m_nLnBefore = Xml::Int(e, "lnbefore", 0);
    m_nLnAfter = Xml::Int(e, "lnafter", 0);
    m_nSortType = Xml::Int(e, "sorttype", -1);
    m_nMergeNum = static_cast<std::uint32_t>(Xml::Int(e, "mergenum", 0));
    m_nMergeCells = Xml::Int(e, "mergecells", 0) != 0 ? 1 : 0;
    const QDomElement format = Xml::Child(node, m_TextFormat.GetNode());
    if (!format.isNull())
        m_TextFormat.Load(format);
    const QDomElement views = Xml::Child(node, m_GroupDataViews.GetNode());
    if (!views.isNull())
        m_GroupDataViews.Load(views);
    return true;
}

bool CDataGroup::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "column", static_cast<std::int32_t>(m_nColumn));
    Xml::Set(e, "height", m_nHeight);
    Xml::Set(e, "lnbefore", m_nLnBefore);
    Xml::Set(e, "lnafter", m_nLnAfter);
    if (m_nSortType != -1)
        Xml::Set(e, "sorttype", m_nSortType);
    Xml::Set(e, "mergenum", static_cast<std::int32_t>(m_nMergeNum));
    Xml::SetFlag(e, "mergecells", m_nMergeCells != 0);
    m_TextFormat.Save(e);
    m_GroupDataViews.Save(e);
    return true;
}

bool CDataGroups::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("datagroup"))) {
        auto group = std::make_unique<CDataGroup>();
        group->Load(child);
        Add(std::move(group));
    }
    return true;
}

bool CDataGroups::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

std::size_t CDataGroups::Add(std::unique_ptr<CDataGroup> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TListPtr::Add(std::move(p));
}

} // namespace VX_Report

#include "libs/report/sheet.h"

namespace VX_Report {

bool CStampCell::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nID = Xml::Int(e, "id", 0);
    m_Value = Xml::Int(e, "value", -1);
    m_strDescription = Xml::Text(e, "description");
    return true;
}

bool CStampCell::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "id", m_nID);
    Xml::Set(e, "value", m_Value);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    return true;
}

bool CStampCells::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("stampcell"))) {
        auto cell = std::make_unique<CStampCell>();
        cell->Load(child);
        Add(std::move(cell));
    }
    return true;
}

bool CStampCells::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    for (const auto& cell : *this)
        if (cell)
            cell->Save(e);
    return true;
}

bool CStamp::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement cells = Xml::Child(node, m_StampCells.GetNode());
    if (!cells.isNull())
        m_StampCells.Load(cells);
    return true;
}

bool CStamp::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    m_StampCells.Save(e);
    return true;
}

bool CSheet::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nFormat = Xml::Int(e, "format", 4);
    m_nOrientation = Xml::Int(e, "orientation", 0);
    m_strLxqFile = Xml::Text(e, "lxqfile");
    m_nStyleID = Xml::Int(e, "styleid", 0);
    m_strStyleName = Xml::Text(e, "stylename");
    m_strDescription = Xml::Text(e, "description");
    const QDomElement cells = Xml::Child(node, m_StampCells.GetNode());
    if (!cells.isNull())
        m_StampCells.Load(cells);
    return true;
}

bool CSheet::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "format", m_nFormat);
    Xml::Set(e, "orientation", m_nOrientation);
    Xml::Set(e, "lxqfile", m_strLxqFile);
    Xml::Set(e, "styleid", m_nStyleID);
    Xml::Set(e, "stylename", m_strStyleName);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    m_StampCells.Save(e);
    return true;
}

bool CSheets::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("sheet"))) {
        auto sheet = std::make_unique<CSheet>();
        sheet->Load(child);
        Add(std::move(sheet));
    }
    return true;
}

bool CSheets::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

} // namespace VX_Report

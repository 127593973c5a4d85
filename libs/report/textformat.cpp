#include "libs/report/textformat.h"

namespace VX_Report {

bool CCellFormat::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_nOneLine = Xml::Flag(e, "oneline", false) ? 1 : 0;
    m_nVFormat = Xml::Flag(e, "vformat", false) ? 1 : 0;
    m_nHFormat = Xml::Int(e, "hformat", 0);
    m_nAlign = static_cast<std::uint32_t>(Xml::Int(e, "align", 1));
    return true;
}

bool CCellFormat::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::SetFlag(e, "oneline", m_nOneLine != 0);
    Xml::SetFlag(e, "vformat", m_nVFormat != 0);
    Xml::Set(e, "hformat", m_nHFormat);
    Xml::Set(e, "align", static_cast<std::int32_t>(m_nAlign));
    return true;
}

bool CCellFormat::operator==(const CCellFormat& other) const
{
    return m_nOneLine == other.m_nOneLine && m_nVFormat == other.m_nVFormat &&
           m_nHFormat == other.m_nHFormat && m_nAlign == other.m_nAlign;
}

bool CFontFormat::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strName = Xml::Text(e, "name", QStringLiteral("GOST type A"));
    m_dHeight = Xml::Real(e, "height", 5.0);
    m_dWidthFactor = Xml::Real(e, "widthfactor", 1.0);
    m_nBold = Xml::Flag(e, "bold", false) ? 1 : 0;
    m_nItalic = Xml::Flag(e, "italic", true) ? 1 : 0;
    m_nUnderline = Xml::Flag(e, "underline", false) ? 1 : 0;
    m_nColor = Xml::Int(e, "color", 0);
    return true;
}

bool CFontFormat::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "name", m_strName);
    Xml::SetReal(e, "height", m_dHeight);
    Xml::SetReal(e, "widthfactor", m_dWidthFactor);
    Xml::SetFlag(e, "bold", m_nBold != 0);
    Xml::SetFlag(e, "italic", m_nItalic != 0);
    Xml::SetFlag(e, "underline", m_nUnderline != 0);
    Xml::Set(e, "color", m_nColor);
    return true;
}

bool CFontFormat::operator==(const CFontFormat& other) const
{
    return m_nBold == other.m_nBold && m_nItalic == other.m_nItalic &&
           m_nUnderline == other.m_nUnderline && m_dHeight == other.m_dHeight &&
           m_dWidthFactor == other.m_dWidthFactor && m_nColor == other.m_nColor &&
           m_strName == other.m_strName;
}

bool CTextFormat::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement cell = Xml::Child(node, m_CellFormat.GetNode());
    if (cell.isNull())
        m_CellFormat.Clear();
    else
        m_CellFormat.Load(cell);
    const QDomElement font = Xml::Child(node, m_FontFormat.GetNode());
    if (font.isNull())
        m_FontFormat.Clear();
    else
        m_FontFormat.Load(font);
    return true;
}

bool CTextFormat::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    m_CellFormat.Save(e);
    m_FontFormat.Save(e);
    return true;
}

} // namespace VX_Report

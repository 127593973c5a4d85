#include "main/items/textfields/textfieldvalue.h"

#include "main/entry/streams/streamvalues.h"

void CTextFieldValue::SetText(const QString& sText)
{
    if (sText == m_sText)
        return;
    m_sText = sText;
    m_bChanged = true;
}

void CTextFieldValue::SetVisible(bool bVisible)
{
    if (bVisible == m_bVisible)
        return;
    m_bVisible = bVisible;
    m_bChanged = true;
}

void CTextFieldValue::SetStyle(const CFontSettings& font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_bChanged = m_bChanged || (!m_sText.isEmpty() && m_bVisible);
}

void CTextFieldValue::SetTextAndVisible(const QString& sText, bool bVisible)
{
    SetText(sText);
    SetVisible(bVisible);
}

void CTextFieldValue::AssignFrom(const CTextFieldValue& other)
{
    SetTextAndVisible(other.m_sText, other.m_bVisible);
    SetStyle(other.m_font);
}

void CTextFieldValue::Load(imemstream& in, std::uint32_t nVersion)
{
    ReadString(in, m_sText);
    ReadValue(in, m_bVisible);
    ReadValue(in, m_bChanged);
    if (nVersion >= 159)
        m_font.Read(in, nVersion);
}

void CTextFieldValue::Save(omemstream& out) const
{
    WriteString(out, m_sText);
    WriteValue(out, m_bVisible);
    WriteValue(out, m_bChanged);
    m_font.Write(out);
}

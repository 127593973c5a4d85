#include "main/items/textfields/textfieldvaluedb.h"

#include "main/entry/streams/streamvalues.h"

void CTextFieldValueDB::Load(imemstream& in, std::uint32_t nVersion)
{
    CTextFieldValue::Load(in, nVersion);
    ReadString(in, m_sFieldName);
    std::uint32_t nKind = 0, nFirst = 0, nSecond = 0;
    ReadValue(in, nKind);
    ReadValue(in, nFirst);
    ReadValue(in, nSecond);
    m_nKind = static_cast<std::int32_t>(nKind);
    m_nReferencedSymbol = static_cast<std::int32_t>(nFirst);
    m_nReserved = static_cast<std::int32_t>(nSecond);
    if (nVersion >= 230) {
        ReadValue(in, m_bAddressShown);
        ReadValue(in, m_bWireTypeShown);
    } else {
        m_bAddressShown = IsVisible();
        m_bWireTypeShown = false;
    }
}

void CTextFieldValueDB::Save(omemstream& out) const
{
    CTextFieldValue::Save(out);
    WriteString(out, m_sFieldName);
    WriteValue(out, static_cast<std::uint32_t>(m_nKind));
    WriteValue(out, static_cast<std::uint32_t>(m_nReferencedSymbol));
    WriteValue(out, static_cast<std::uint32_t>(m_nReserved));
    WriteValue(out, m_bAddressShown);
    WriteValue(out, m_bWireTypeShown);
}

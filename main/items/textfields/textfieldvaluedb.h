#pragma once

// A text-field value of a symbol: it names the text field of the description that it fills and
// carries the kind that decides where it comes from and when it is shown.

#include "main/items/textfields/textfieldvalue.h"

class CTextFieldValueDB : public CTextFieldValue
{
public:
    // Kinds of values.
    enum : std::int32_t
    {
        KIND_LABEL = 0,
        KIND_CHANNEL_ADDRESS = 1,
        KIND_FROM_DATABASE = 2,
        KIND_ORDINARY = 3,
        KIND_CLAMP_NUMBER = 4,
        KIND_ADDRESS_REFERENCE = 5,
        KIND_WIRE_TYPE = 6,
    };

    CTextFieldValueDB() = default;
    CTextFieldValueDB(const QString& sFieldName, const QString& sText, std::int32_t nKind,
                      bool bVisible, bool bAddressShown, bool bWireTypeShown)
        : CTextFieldValue(sText, bVisible), m_sFieldName(sFieldName), m_nKind(nKind),
          m_bAddressShown(bAddressShown), m_bWireTypeShown(bWireTypeShown)
    {
    }

    const QString& GetFieldName() const { return m_sFieldName; }
    void SetFieldName(const QString& sFieldName) { m_sFieldName = sFieldName; }
    std::int32_t GetKind() const { return m_nKind; }
    void SetKind(std::int32_t nKind) { m_nKind = nKind; }
    bool IsAddressShown() const { return m_bAddressShown; }
    void SetAddressShown(bool bShown) { m_bAddressShown = bShown; }
    bool IsWireTypeShown() const { return m_bWireTypeShown; }
    void SetWireTypeShown(bool bShown) { m_bWireTypeShown = bShown; }
    // The symbol whose clamp an address reference names.
    std::int32_t GetReferencedSymbol() const { return m_nReferencedSymbol; }
    void SetReferencedSymbol(std::int32_t nId) { m_nReferencedSymbol = nId; }
    // Kept, copied and saved with the value; nothing else reads it.
    std::int32_t GetReservedNumber() const { return m_nReserved; }
    void SetReservedNumber(std::int32_t nNumber) { m_nReserved = nNumber; }

    // The display flags are read from model version 230 on; before, the address reference
    // follows the visibility and the wire type is not shown.
    void Load(imemstream& in, std::uint32_t nVersion);
    void Save(omemstream& out) const;

private:
    QString m_sFieldName;
    std::int32_t m_nKind = KIND_ORDINARY;
    bool m_bAddressShown = false;
    bool m_bWireTypeShown = false;
    std::int32_t m_nReferencedSymbol = 0;
    std::int32_t m_nReserved = 0;
};

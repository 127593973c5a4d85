#include "main/symbols/holders/tfholderdb.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/symgraphics/objectparserdb.h"
#include "main/tables/clampfieldkinds.h"
#include "platform/core/vxerror.h"

namespace {

// Document settings that show the kinds of values.
constexpr std::int32_t kShowAddressReferences = 16;
constexpr std::int32_t kShowClampNumbers = 18;
constexpr std::int32_t kShowDatabaseFields = 19;
constexpr std::int32_t kShowWireTypes = 49;

// The shortest value record: empty texts, the flags and the three numbers, no font.
constexpr std::size_t kMinValueBytes = 16;

bool IsSpecialKind(std::uint32_t nFieldKind)
{
    return nFieldKind == 1 || nFieldKind == 2 || nFieldKind == 3 || nFieldKind == 6 ||
           nFieldKind == 7;
}

const QString* FindFieldName(const CObjectParserDB& parser, const QString& sName)
{
    for (const CTextFieldDef& field : parser.TextFields())
        if (field.sName == sName)
            return &field.sName;
    return nullptr;
}

} // namespace

std::int32_t ValueKindOfFieldKind(std::uint32_t nFieldKind)
{
    switch (nFieldKind) {
    case 1:
        return CTextFieldValueDB::KIND_CLAMP_NUMBER;
    case 2:
    case 7:
        return CTextFieldValueDB::KIND_CHANNEL_ADDRESS;
    case 3:
        return CTextFieldValueDB::KIND_ADDRESS_REFERENCE;
    case 6:
        return CTextFieldValueDB::KIND_LABEL;
    default:
        return CTextFieldValueDB::KIND_ORDINARY;
    }
}

CTFHolderDB& CTFHolderDB::operator=(const CTFHolderDB& other)
{
    if (this != &other) {
        m_values = other.m_values;
        m_snapshot = other.m_snapshot;
    }
    return *this;
}

void CTFHolderDB::OnValueChanged(CTextFieldValueDB& /*value*/, bool /*bOnlyIfChanged*/) {}

const CObjectParserDB* CTFHolderDB::GetParser() const
{
    return m_pOwner ? m_pOwner->GetTextFieldParser() : nullptr;
}

void CTFHolderDB::FillValueMap(CTextFieldValueMap& map)
{
    map.clear();
    for (auto& [sName, value] : m_values)
        map.emplace(sName, &value);
}

CTextFieldValueDB* CTFHolderDB::FindValue(const QString& sFieldName)
{
    const auto it = m_values.find(sFieldName);
    return it != m_values.end() ? &it->second : nullptr;
}

CTextFieldValueDB* CTFHolderDB::FindValueOfKind(const QString& sFieldName, std::int32_t nKind)
{
    auto [it, last] = m_values.equal_range(sFieldName);
    for (; it != last; ++it)
        if (it->second.GetKind() == nKind)
            return &it->second;
    return nullptr;
}

std::int32_t CTFHolderDB::ReadDisplaySetting(std::int32_t nID) const
{
    const ITextFieldOwner* pOwner = GetOwner();
    return ::DocumentSetting(pOwner ? pOwner->GetTextFieldSheet() : nullptr, nID);
}

CTFHolderDB::CDisplay CTFHolderDB::DisplayOfKind(std::int32_t nKind) const
{
    CDisplay display;
    switch (nKind) {
    case CTextFieldValueDB::KIND_FROM_DATABASE:
        display.bVisible = ReadDisplaySetting(kShowDatabaseFields) == 1;
        break;
    case CTextFieldValueDB::KIND_CLAMP_NUMBER:
        display.bVisible = ReadDisplaySetting(kShowClampNumbers) == 1;
        break;
    case CTextFieldValueDB::KIND_ADDRESS_REFERENCE:
    case CTextFieldValueDB::KIND_WIRE_TYPE:
        display.bAddressShown = ReadDisplaySetting(kShowAddressReferences) == 1;
        display.bWireTypeShown = ReadDisplaySetting(kShowWireTypes) == 1;
        display.bVisible = nKind == CTextFieldValueDB::KIND_WIRE_TYPE
                               ? display.bWireTypeShown
                               : display.bAddressShown || display.bWireTypeShown;
        break;
    default:
        break;
    }
    return display;
}

CTextFieldValueDB* CTFHolderDB::SetValue(std::int32_t nKind, const QString& sFieldName,
                                         const QString& sText, bool bOnlyIfChanged)
{
    CTextFieldValueDB* pValue = nKind == CTextFieldValueDB::KIND_WIRE_TYPE
                                    ? FindValueOfKind(sFieldName, nKind)
                                    : FindValue(sFieldName);
    if (pValue) {
        pValue->SetText(sText);
        if (pValue->GetKind() != nKind) {
            const CDisplay display = DisplayOfKind(nKind);
            pValue->SetKind(nKind);
            pValue->SetVisible(display.bVisible);
            pValue->SetAddressShown(display.bAddressShown);
            pValue->SetWireTypeShown(display.bWireTypeShown);
        }
    } else {
        const CDisplay display = DisplayOfKind(nKind);
        pValue = &m_values
                      .emplace(sFieldName,
                               CTextFieldValueDB(sFieldName, sText, nKind, display.bVisible,
                                                 display.bAddressShown, display.bWireTypeShown))
                      ->second;
    }
    OnValueChanged(*pValue, bOnlyIfChanged);
    return pValue;
}

CTextFieldValueDB* CTFHolderDB::SetValueWithVisibility(const QString& sFieldName,
                                                       const QString& sText, std::int32_t nKind,
                                                       bool bVisible)
{
    CTextFieldValueDB* pValue = nKind == CTextFieldValueDB::KIND_WIRE_TYPE
                                    ? FindValueOfKind(sFieldName, nKind)
                                    : FindValue(sFieldName);
    if (pValue) {
        pValue->SetTextAndVisible(sText, bVisible);
        pValue->SetKind(nKind);
    } else {
        pValue = &m_values
                      .emplace(sFieldName,
                               CTextFieldValueDB(sFieldName, sText, nKind, bVisible, false, false))
                      ->second;
    }
    OnValueChanged(*pValue, false);
    return pValue;
}

void CTFHolderDB::SetVisibleByName(const QString& sFieldName, bool bVisible)
{
    if (CTextFieldValueDB* pValue = FindValue(sFieldName))
        pValue->SetVisible(bVisible);
}

void CTFHolderDB::SetVisibleByNameAndKind(const QString& sFieldName, bool bVisible,
                                          std::int32_t nKind)
{
    if (CTextFieldValueDB* pValue = FindValueOfKind(sFieldName, nKind))
        pValue->SetVisible(bVisible);
}

bool CTFHolderDB::HasChangedValue(const QString& sFieldName) const
{
    auto [it, last] = m_values.equal_range(sFieldName);
    for (; it != last; ++it) {
        if (it->second.IsChanged())
            return true;
        const std::int32_t nKind = it->second.GetKind();
        if (nKind != CTextFieldValueDB::KIND_ADDRESS_REFERENCE &&
            nKind != CTextFieldValueDB::KIND_WIRE_TYPE)
            break;
    }
    return false;
}

bool CTFHolderDB::TextFieldNeedsRedraw(const CTextFieldDef& field) const
{
    return HasChangedValue(field.sName);
}

void CTFHolderDB::CompleteFromDescription()
{
    const CObjectParserDB* pParser = GetParser();
    if (!pParser)
        return;
    for (const CTextFieldDef& field : pParser->TextFields()) {
        const std::int32_t nKind =
            ValueKindOfFieldKind(GetClampFieldType(pParser->GetFieldValue(field.sName)));
        if (nKind != CTextFieldValueDB::KIND_ORDINARY || !FindValue(field.sName))
            SetValue(nKind, field.sName, QString(), false);
    }
}

void CTFHolderDB::ReconcileWithDescription()
{
    const CObjectParserDB* pParser = GetParser();
    if (!pParser)
        return;
    std::erase_if(m_values, [pParser](const auto& entry) {
        return pParser->GetFieldValue(entry.first).isEmpty();
    });
    for (const CTextFieldDef& field : pParser->TextFields()) {
        const std::int32_t nKind =
            ValueKindOfFieldKind(GetClampFieldType(pParser->GetFieldValue(field.sName)));
        if (nKind != CTextFieldValueDB::KIND_ORDINARY && !FindValue(field.sName))
            SetValue(nKind, field.sName, QString(), false);
    }
}

void CTFHolderDB::ClearDatabaseFields()
{
    for (const auto& [sName, value] : m_values)
        m_snapshot.emplace(value.GetKind(), value);
    auto [it, last] = m_snapshot.equal_range(CTextFieldValueDB::KIND_FROM_DATABASE);
    for (; it != last; ++it)
        SetValue(CTextFieldValueDB::KIND_ORDINARY, it->second.GetFieldName(), QString(), false);
}

void CTFHolderDB::Load(imemstream& in, std::uint32_t nVersion)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / kMinValueBytes)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: число текстовых полей "
                                         "УГО %1 больше данных.")
                              .arg(nCount));
    const CObjectParserDB* pParser = GetParser();
    ValueMap values;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        CTextFieldValueDB value;
        value.Load(in, nVersion);
        if (in.fail())
            throw CVXError(1, QStringLiteral("Данные проекта повреждены: текстовое поле УГО "
                                             "обрывается."));
        // Thousands of symbols share a description: their names share its texts.
        if (const QString* pName =
                pParser ? FindFieldName(*pParser, value.GetFieldName()) : nullptr)
            value.SetFieldName(*pName);
        // Saved in name order: each record goes to the end.
        QString sName = value.GetFieldName();
        values.emplace_hint(values.end(), std::move(sName), std::move(value));
    }
    m_values = std::move(values);

    if (!pParser)
        return;
    for (const CTextFieldDef& field : pParser->TextFields()) {
        if (FindValue(field.sName))
            continue;
        const bool bSpecial = IsSpecialKind(GetClampFieldType(pParser->GetFieldValue(field.sName)));
        SetValue(bSpecial ? CTextFieldValueDB::KIND_CHANNEL_ADDRESS
                          : CTextFieldValueDB::KIND_ORDINARY,
                 field.sName, QString(), false);
    }
}

void CTFHolderDB::Save(omemstream& out) const
{
    WriteValue(out, static_cast<std::uint32_t>(m_values.size()));
    for (const auto& [sName, value] : m_values)
        value.Save(out);
}

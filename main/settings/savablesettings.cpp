#include "main/settings/savablesettings.h"

#include "main/entry/streams/streamvalues.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

// Every stored value takes at least one byte: a larger count can only be damage.
std::uint32_t readCount(imemstream& in)
{
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining())
        throw CVXError(1, QStringLiteral("Настройки проекта повреждены: неверное число значений."));
    return nCount;
}

template <class T, class ReadOne>
void readList(imemstream& in, std::vector<T>& values, ReadOne readOne)
{
    const std::uint32_t nCount = readCount(in);
    for (std::uint32_t i = 0; i < nCount; ++i) {
        if (i < values.size()) {
            readOne(values[i]);
        } else {
            T dropped{};
            readOne(dropped);
        }
    }
}

template <class Container>
bool holds(const Container& values, int nSlot)
{
    return nSlot >= 0 && std::size_t(nSlot) < values.size();
}

template <class Container>
auto valueAt(const Container& values, int nSlot) -> typename Container::value_type
{
    return holds(values, nSlot) ? values[std::size_t(nSlot)] : typename Container::value_type{};
}

const QUuid g_nullGuid;
const CFontSettings g_defaultFont;
const QString g_emptySymbol;

} // namespace

CSavableSettings& CSavableSettings::operator=(const CSavableSettings& other)
{
    if (this != &other) {
        m_intIDs = other.m_intIDs;
        m_intSlotByID = other.m_intSlotByID;
        m_stringIDs = other.m_stringIDs;
        m_binaryIDs = other.m_binaryIDs;
        m_fontIDs = other.m_fontIDs;
        m_intValues = other.m_intValues;
        m_stringValues = other.m_stringValues;
        m_binaryValues = other.m_binaryValues;
        m_fontValues = other.m_fontValues;
    }
    m_bModified = true;
    m_bLoaded = true;
    return *this;
}

void CSavableSettings::SetLists(std::span<const std::int32_t> intIDs,
                                std::span<const std::int32_t> stringIDs,
                                std::span<const std::int32_t> binaryIDs,
                                std::span<const std::int32_t> fontIDs)
{
    m_intIDs.assign(intIDs.begin(), intIDs.end());
    IndexIntIDs();
    m_stringIDs.assign(stringIDs.begin(), stringIDs.end());
    m_binaryIDs.assign(binaryIDs.begin(), binaryIDs.end());
    m_fontIDs.assign(fontIDs.begin(), fontIDs.end());
    m_intValues.assign(m_intIDs.size(), 0);
    m_stringValues.assign(m_stringIDs.size(), QString());
    m_binaryValues.assign(m_binaryIDs.size(), QUuid());
    m_fontValues.assign(m_fontIDs.size(), CFontSettings());
    m_bModified = false;
    m_bLoaded = false;
}

void CSavableSettings::ResetApplyFlags()
{
    for (CFontSettings& font : m_fontValues)
        font.m_bApplyToExisting = false;
}

void CSavableSettings::CopyValues(const CSavableSettings& other)
{
    const auto copy = [](auto& to, const auto& from) {
        std::copy_n(from.begin(), std::min(to.size(), from.size()), to.begin());
    };
    copy(m_intValues, other.m_intValues);
    copy(m_stringValues, other.m_stringValues);
    copy(m_binaryValues, other.m_binaryValues);
    copy(m_fontValues, other.m_fontValues);
}

std::int32_t CSavableSettings::GetIntID(int nSlot) const
{
    return valueAt(m_intIDs, nSlot);
}

std::int32_t CSavableSettings::GetStringID(int nSlot) const
{
    return valueAt(m_stringIDs, nSlot);
}

std::int32_t CSavableSettings::GetBinaryID(int nSlot) const
{
    return valueAt(m_binaryIDs, nSlot);
}

std::int32_t CSavableSettings::GetFontID(int nSlot) const
{
    return valueAt(m_fontIDs, nSlot);
}

int CSavableSettings::FindIntSlot(std::int32_t nID) const
{
    const auto it = m_intSlotByID.find(nID);
    return it != m_intSlotByID.end() ? it->second : -1;
}

void CSavableSettings::IndexIntIDs()
{
    m_intSlotByID.clear();
    m_intSlotByID.reserve(m_intIDs.size());
    for (int nSlot = 0; nSlot < int(m_intIDs.size()); ++nSlot)
        m_intSlotByID.emplace(m_intIDs[std::size_t(nSlot)], nSlot);
}

std::int32_t CSavableSettings::GetIntValue(int nSlot) const
{
    return valueAt(m_intValues, nSlot);
}

void CSavableSettings::SetIntValue(int nSlot, std::int32_t nValue)
{
    if (!holds(m_intValues, nSlot))
        return;
    std::int32_t& nStored = m_intValues[std::size_t(nSlot)];
    if (nStored != nValue) {
        nStored = nValue;
        m_bModified = true;
    }
}

QString CSavableSettings::GetStringValue(int nSlot) const
{
    return valueAt(m_stringValues, nSlot);
}

void CSavableSettings::SetStringValue(int nSlot, const QString& sValue)
{
    if (!holds(m_stringValues, nSlot))
        return;
    m_stringValues[std::size_t(nSlot)] = sValue;
    m_bModified = true;
}

const QUuid& CSavableSettings::GetBinaryValue(int nSlot) const
{
    return holds(m_binaryValues, nSlot) ? m_binaryValues[std::size_t(nSlot)] : g_nullGuid;
}

void CSavableSettings::SetBinaryValue(int nSlot, const QUuid& value)
{
    if (!holds(m_binaryValues, nSlot))
        return;
    QUuid& stored = m_binaryValues[std::size_t(nSlot)];
    if (stored != value) {
        stored = value;
        m_bModified = true;
    }
}

const CFontSettings& CSavableSettings::GetFontValue(int nSlot) const
{
    return holds(m_fontValues, nSlot) ? m_fontValues[std::size_t(nSlot)] : g_defaultFont;
}

CFontSettings& CSavableSettings::FontValue(int nSlot)
{
    if (holds(m_fontValues, nSlot))
        return m_fontValues[std::size_t(nSlot)];
    m_outsideFont = CFontSettings();
    return m_outsideFont;
}

void CSavableSettings::SetFontValue(int nSlot, const CFontSettings& value)
{
    if (!holds(m_fontValues, nSlot))
        return;
    m_fontValues[std::size_t(nSlot)] = value;
    m_bModified = true;
}

QString& CSavableSettings::SymbolBefore(int nIndex)
{
    if (holds(m_symbolsBefore, nIndex))
        return m_symbolsBefore[std::size_t(nIndex)];
    m_outsideSymbol.clear();
    return m_outsideSymbol;
}

QString& CSavableSettings::SymbolAfter(int nIndex)
{
    if (holds(m_symbolsAfter, nIndex))
        return m_symbolsAfter[std::size_t(nIndex)];
    m_outsideSymbol.clear();
    return m_outsideSymbol;
}

const QString& CSavableSettings::SymbolBefore(int nIndex) const
{
    return holds(m_symbolsBefore, nIndex) ? m_symbolsBefore[std::size_t(nIndex)] : g_emptySymbol;
}

const QString& CSavableSettings::SymbolAfter(int nIndex) const
{
    return holds(m_symbolsAfter, nIndex) ? m_symbolsAfter[std::size_t(nIndex)] : g_emptySymbol;
}

void CSavableSettings::WriteValues(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_intValues.size()));
    for (const std::int32_t nValue : m_intValues)
        WriteValue(out, nValue);
    WriteValue(out, std::uint32_t(m_stringValues.size()));
    for (const QString& sValue : m_stringValues)
        WriteString(out, sValue);
    WriteValue(out, std::uint32_t(m_binaryValues.size()));
    for (const QUuid& value : m_binaryValues)
        WriteValue(out, value);
    WriteValue(out, std::uint32_t(m_fontValues.size()));
    for (const CFontSettings& font : m_fontValues)
        font.Write(out);
    for (const QString& sSymbol : m_symbolsBefore)
        WriteString(out, sSymbol);
    for (const QString& sSymbol : m_symbolsAfter)
        WriteString(out, sSymbol);
}

std::uint32_t CSavableSettings::ReadValues(imemstream& in, std::uint32_t nVersion,
                                           bool bWithSymbols)
{
    readList(in, m_intValues, [&in](std::int32_t& nValue) { ReadValue(in, nValue); });
    const std::size_t nTextsAt = in.tellg();
    std::uint32_t nTexts = 0;
    ReadValue(in, nTexts);
    in.seekg(nTextsAt);
    readList(in, m_stringValues, [&in](QString& sValue) { ReadString(in, sValue); });
    readList(in, m_binaryValues, [&in](QUuid& value) { ReadValue(in, value); });
    readList(in, m_fontValues, [&in, nVersion](CFontSettings& font) { font.Read(in, nVersion); });
    if (bWithSymbols) {
        for (QString& sSymbol : m_symbolsBefore)
            ReadString(in, sSymbol);
        for (QString& sSymbol : m_symbolsAfter)
            ReadString(in, sSymbol);
    }
    return nTexts;
}

#include "main/items/bco.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/designationtext.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"
#include "platform/core/cp1251.h"

namespace {

// Project settings by position: number required in the code, ordinal number added, and the
// list of elements showing the device, functional group and constructive designation.
constexpr int kCodeNumberSetting = 8;
constexpr int kOrdinalNumberSetting = 10;
constexpr int kListUpperFieldSetting = 74;

constexpr std::array<const char16_t*, CBCO::kFieldCount> kPrefixes = {u"=", u"#", u"+",
                                                                      u"",  u":", u"("};
constexpr std::array<const char16_t*, CBCO::kFieldCount> kSuffixes = {u"", u"", u"",
                                                                      u"", u"", u")"};

bool IsKind(std::int32_t nKind)
{
    return nKind >= 0 && nKind < CBCO::kFieldCount;
}

constexpr qsizetype kKeyLength = 4;

// The first four single-byte characters of a text, zero-padded, first byte highest: two keys
// that differ order their texts as the texts themselves.
std::uint32_t PrefixKey(QStringView text)
{
    std::uint32_t nKey = 0;
    for (qsizetype i = 0; i < kKeyLength; ++i)
        nKey = (nKey << 8) |
               (i < text.size() ? static_cast<unsigned char>(VXText::toCp1251(text[i])) : 0u);
    return nKey;
}

// A text with its key and whether the key holds all of it.
struct SKeyed
{
    std::uint32_t nKey;
    bool bWhole;
    QStringView text;
};

// The order of two texts: by their keys when these differ or hold both texts whole, else by
// their bytes.
int CompareKeyed(const SKeyed& a, const SKeyed& b)
{
    if (a.nKey != b.nKey)
        return a.nKey < b.nKey ? -1 : 1;
    // Equal keys of whole texts leave only trailing zero bytes to tell them apart.
    if (a.bWhole && b.bWhole)
        return a.text.size() < b.text.size() ? -1 : (a.text.size() > b.text.size() ? 1 : 0);
    return VXText::compareCp1251(a.text, b.text);
}

void AppendSeparated(QString& str, const QString& strPart)
{
    if (!str.isEmpty())
        str += u'-';
    str += strPart;
}

} // namespace

CBCO::CBCO()
{
    for (int i = 0; i < kFieldCount; ++i) {
        m_fields[std::size_t(i)].m_nKind = i;
        m_prefixes[std::size_t(i)] = QString::fromUtf16(kPrefixes[std::size_t(i)]);
        m_suffixes[std::size_t(i)] = QString::fromUtf16(kSuffixes[std::size_t(i)]);
    }
    Update();
}

CBCO::~CBCO() = default;

QString CBCO::Piece(int nPosition) const
{
    const SField& field = m_fields[std::size_t(nPosition)];
    if (field.m_strText.isEmpty())
        return {};
    const auto nKind = std::size_t(field.m_nKind);
    return m_prefixes[nKind] + field.m_strText + m_suffixes[nKind];
}

const QString& CBCO::TextOfKind(int nKind) const
{
    static const QString kNone;
    const int nPosition = m_kindPositions[std::size_t(nKind)];
    return nPosition < 0 ? kNone : m_fields[std::size_t(nPosition)].m_strText;
}

void CBCO::UpdateSortKey()
{
    m_kindPositions.fill(-1);
    m_kindKeys.fill(0);
    m_nFilledKinds = 0;
    m_nWholeKeyKinds = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        const SField& field = m_fields[std::size_t(i)];
        const auto nKind = std::size_t(field.m_nKind);
        if (m_kindPositions[nKind] >= 0)
            continue;
        m_kindPositions[nKind] = std::int8_t(i);
        m_kindKeys[nKind] = PrefixKey(field.m_strText);
        if (!field.m_strText.isEmpty())
            m_nFilledKinds |= std::uint8_t(1u << nKind);
        if (field.m_strText.size() <= kKeyLength)
            m_nWholeKeyKinds |= std::uint8_t(1u << nKind);
    }
    const auto [letters, nNumber] = ViewLettersAndNumber(m_strCode);
    m_nCodeLetters = std::int32_t(letters.size());
    m_nCodeNumber = nNumber;
    m_nLettersKey = PrefixKey(letters);
    m_bLettersInKey = letters.size() <= kKeyLength;
}

QString CBCO::GetCodeText() const
{
    QString str = m_strCode;
    if (!m_strSecondCode.isEmpty())
        AppendSeparated(str, m_strSecondCode);
    if (m_bOrdinalNumberVisible && m_nOrdinalNumber != 0)
        str += u'.' + QString::number(m_nOrdinalNumber);
    return str;
}

QString CBCO::GetText(bool bForce) const
{
    QString str;
    if (!bForce && !m_bVisible)
        return str;
    for (int i = 0; i < kFieldCount; ++i) {
        if (m_fields[std::size_t(i)].m_bVisible || bForce)
            str += Piece(i);
        if (i == kUpperFieldCount - 1)
            AppendSeparated(str, GetCodeText());
    }
    return str;
}

QString CBCO::GetTextWithoutLastField(bool bUseCodeText) const
{
    QString str;
    for (int i = 0; i < kFieldCount - 1; ++i) {
        if (m_fields[std::size_t(i)].m_bVisible)
            str += Piece(i);
        if (i == kUpperFieldCount - 1)
            AppendSeparated(str, bUseCodeText ? GetCodeText() : m_strCode);
    }
    return str;
}

QString CBCO::ComposeFullText(const bool* pUpperShown) const
{
    QString str;
    for (int i = 0; i < kUpperFieldCount; ++i)
        if ((!pUpperShown || pUpperShown[i]) && m_fields[std::size_t(i)].m_nKind < kUpperFieldCount)
            str += Piece(i);
    if (!m_strCode.isEmpty())
        AppendSeparated(str, m_strCode);
    if (!m_strSecondCode.isEmpty())
        AppendSeparated(str, m_strSecondCode);
    return str;
}

void CBCO::UpdateFullText()
{
    m_strFullText = ComposeFullText(nullptr);
}

QString CBCO::GetUpperFieldsText() const
{
    QString str;
    for (int i = 0; i < kUpperFieldCount; ++i)
        if (m_fields[std::size_t(i)].m_nKind < kUpperFieldCount)
            str += Piece(i);
    return str;
}

QString CBCO::GetListText() const
{
    // Without a project in hand every upper position shows, as in the full text.
    bool shown[kUpperFieldCount] = {true, true, true};
    if (const CProject* pProject = CProjectContainer::Instance().GetProjectInHand())
        for (int i = 0; i < kUpperFieldCount; ++i)
            shown[i] =
                pProject->GetSettings().m_values.GetIntValue(kListUpperFieldSetting + i) != 0;
    return ComposeFullText(shown);
}

void CBCO::UpdateIndexedText()
{
    QString str;
    for (int i = 0; i < kFieldCount; ++i) {
        str += Piece(i);
        if (i == kUpperFieldCount - 1) {
            AppendSeparated(str, m_strCode);
            if (!m_strSecondCode.isEmpty())
                str += u'-' + m_strSecondCode;
            str += u'.' + QString::number(m_nOrdinalNumber);
        }
    }
    m_strIndexedText = str;
}

void CBCO::Update()
{
    UpdateSortKey();
    UpdateFullText();
    UpdateIndexedText();
}

QString CBCO::GetLetters() const
{
    return m_strCode.left(m_nCodeLetters);
}

std::int32_t CBCO::GetNumber() const
{
    return m_nCodeNumber;
}

bool CBCO::SetField(int nPosition, const SField& field)
{
    if (!IsKind(field.m_nKind))
        return false;
    m_fields.at(std::size_t(nPosition)) = field;
    Update();
    return true;
}

void CBCO::SetPrefixAndSuffix(int nKind, const QString& strPrefix, const QString& strSuffix)
{
    m_prefixes.at(std::size_t(nKind)) = strPrefix;
    m_suffixes.at(std::size_t(nKind)) = strSuffix;
    Update();
}

void CBCO::SetCodes(const QString& strCode, const QString& strSecondCode)
{
    m_strCode = strCode;
    m_strSecondCode = strSecondCode;
    Update();
}

void CBCO::SetSecondCode(const QString& strSecondCode)
{
    if (strSecondCode == m_strSecondCode)
        return;
    m_strSecondCode = strSecondCode;
    Update();
}

std::int32_t CBCO::SetOrdinalNumber(std::int32_t nNumber)
{
    const std::int32_t nPrevious = m_nOrdinalNumber;
    m_nOrdinalNumber = nNumber;
    UpdateIndexedText();
    return nPrevious;
}

void CBCO::IncrementNumber()
{
    // Past the 32-bit limit the number wraps as the stored integer does.
    SetCodeNumber(std::int32_t(std::uint32_t(GetNumber()) + 1u));
}

void CBCO::SetCodeNumber(std::int32_t nNumber)
{
    m_strCode = GetLetters() + QString::number(nNumber);
    Update();
}

void CBCO::SetCodeLettersAndNumber(const QString& strLetters, std::int32_t nNumber)
{
    const qsizetype nDash = m_strCode.indexOf(u'-');
    const QString strTail = nDash < 0 ? QString() : m_strCode.mid(nDash);
    m_strCode = strLetters + QString::number(nNumber) + strTail;
    Update();
}

void CBCO::Clear()
{
    for (int i = 0; i < kFieldCount; ++i) {
        SField& field = m_fields[std::size_t(i)];
        if (field.m_nKind >= kUpperFieldCount)
            field = {QString(), false, i};
    }
    m_nOrdinalNumber = 0;
    m_bVisible = true;
    m_strSecondCode.clear();
    Update();
}

void CBCO::AssignKeepNumber(const CBCO& other)
{
    const std::int32_t nKept = m_nOrdinalNumber;
    *this = other;
    SetOrdinalNumber(nKept);
}

void CBCO::CopyUpperFields(const CBCO& other)
{
    for (std::size_t i = 0; i < kUpperFieldCount; ++i) {
        m_fields[i].m_strText = other.m_fields[i].m_strText;
        m_fields[i].m_nKind = other.m_fields[i].m_nKind;
    }
    m_strCode = other.m_strCode;
    m_strSecondCode = other.m_strSecondCode;
    Update();
}

void CBCO::CopyLowerFieldTexts(const CBCO& other)
{
    for (std::size_t i = kUpperFieldCount; i < kFieldCount; ++i)
        m_fields[i].m_strText = other.m_fields[i].m_strText;
    UpdateSortKey();
}

void CBCO::CopyFieldVisibility(const CBCO& other)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        m_fields[i].m_bVisible = other.m_fields[i].m_bVisible;
}

void CBCO::CopyFieldTexts(const CBCO& other)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        m_fields[i].m_strText = other.m_fields[i].m_strText;
    UpdateSortKey();
}

bool CBCO::IsEqual(const CBCO& other) const
{
    return m_fields == other.m_fields && m_prefixes == other.m_prefixes &&
           m_suffixes == other.m_suffixes && m_bVisible == other.m_bVisible &&
           m_nOrdinalNumber == other.m_nOrdinalNumber &&
           m_bOrdinalNumberVisible == other.m_bOrdinalNumberVisible &&
           m_strCode == other.m_strCode && m_strSecondCode == other.m_strSecondCode;
}

bool CBCO::IsSameDesignation(const CBCO& other) const
{
    for (int k = 0; k < kFieldCount; ++k) {
        const auto n = std::size_t(k);
        if (TextOfKind(k) != other.TextOfKind(k) || m_prefixes[n] != other.m_prefixes[n] ||
            m_suffixes[n] != other.m_suffixes[n])
            return false;
        if (k == kUpperFieldCount - 1 &&
            (m_nCodeNumber != other.m_nCodeNumber || GetCodeLetters() != other.GetCodeLetters()))
            return false;
    }
    return true;
}

bool CBCO::IsLess(const CBCO& other) const
{
    for (int k = 0; k < kFieldCount; ++k) {
        const std::uint8_t nBit = std::uint8_t(1u << k);
        const bool bFilled = (m_nFilledKinds & nBit) != 0;
        // A text sorts before no text.
        if (bFilled != ((other.m_nFilledKinds & nBit) != 0))
            return bFilled;
        const auto nKind = std::size_t(k);
        if (bFilled)
            if (const int n =
                    CompareKeyed({m_kindKeys[nKind], (m_nWholeKeyKinds & nBit) != 0, TextOfKind(k)},
                                 {other.m_kindKeys[nKind], (other.m_nWholeKeyKinds & nBit) != 0,
                                  other.TextOfKind(k)});
                n != 0)
                return n < 0;
        if (k == kUpperFieldCount - 1) {
            if (const int n = CompareKeyed(
                    {m_nLettersKey, m_bLettersInKey, GetCodeLetters()},
                    {other.m_nLettersKey, other.m_bLettersInKey, other.GetCodeLetters()});
                n != 0)
                return n < 0;
            if (m_nCodeNumber != other.m_nCodeNumber)
                return m_nCodeNumber < other.m_nCodeNumber;
        }
    }
    return false;
}

bool CBCO::IsCodeValid() const
{
    if (m_strCode.isEmpty())
        return false;
    const CProject* pProject = CProjectContainer::Instance().GetProjectInHand();
    const bool bNumberRequired =
        (pProject ? pProject->GetSettings().m_values.GetIntValue(kCodeNumberSetting)
                  : GetSetting(kCodeNumberSetting)) != 0;
    if (!bNumberRequired)
        return true;
    const QChar last = m_strCode.back();
    return last >= u'0' && last <= u'9';
}

bool CBCO::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    CBCO read(*this);
    bool bKindsValid = true;
    ReadValue(in, read.m_bVisible);
    for (SField& field : read.m_fields) {
        ReadValue(in, field.m_bVisible);
        ReadValue(in, field.m_nKind);
        ReadString(in, field.m_strText);
        bKindsValid = bKindsValid && IsKind(field.m_nKind);
    }
    ReadString(in, read.m_strCode);
    ReadValue(in, read.m_nOrdinalNumber);
    if (v >= 264)
        ReadString(in, read.m_strSecondCode);
    if (v >= 266)
        ReadValue(in, read.m_bOrdinalNumberVisible);
    else if (ls.m_pProject)
        read.m_bOrdinalNumberVisible =
            ls.m_pProject->GetSettings().m_values.GetIntValue(kOrdinalNumberSetting) != 0;
    if (v >= 296)
        for (std::size_t k = 0; k < kFieldCount; ++k) {
            ReadString(in, read.m_prefixes[k]);
            ReadString(in, read.m_suffixes[k]);
        }
    if (in.fail() || !bKindsValid)
        return false;
    *this = read;
    Update();
    return true;
}

void CBCO::Save(omemstream& out) const
{
    WriteValue(out, m_bVisible);
    for (const SField& field : m_fields) {
        WriteValue(out, field.m_bVisible);
        WriteValue(out, field.m_nKind);
        WriteString(out, field.m_strText);
    }
    WriteString(out, m_strCode);
    WriteValue(out, m_nOrdinalNumber);
    WriteString(out, m_strSecondCode);
    WriteValue(out, m_bOrdinalNumberVisible);
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        WriteString(out, m_prefixes[k]);
        WriteString(out, m_suffixes[k]);
    }
}

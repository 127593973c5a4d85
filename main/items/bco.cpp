#include "main/items/bco.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/designationtext.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"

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

void AppendSeparated(QString& str, const QString& strPart)
{
    if (!str.isEmpty())
        str += u'-';
    str += strPart;
}

// Texts compared as first non-empty, then by their single-byte order.
int CompareTexts(const QString& a, const QString& b)
{
    if (a.isEmpty() != b.isEmpty())
        return a.isEmpty() ? 1 : -1;
    return CompareCp1251(a, b);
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
    // A new designation keeps every kind at its own position.
    if (m_fields[std::size_t(nKind)].m_nKind == nKind)
        return m_fields[std::size_t(nKind)].m_strText;
    for (const SField& field : m_fields)
        if (field.m_nKind == nKind)
            return field.m_strText;
    static const QString kNone;
    return kNone;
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
    UpdateFullText();
    UpdateIndexedText();
}

QString CBCO::GetLetters() const
{
    return GetLetterPart(m_strCode);
}

std::int32_t CBCO::GetNumber() const
{
    return ViewLettersAndNumber(m_strCode).second;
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
            ViewLettersAndNumber(m_strCode) != ViewLettersAndNumber(other.m_strCode))
            return false;
    }
    return true;
}

bool CBCO::IsLess(const CBCO& other) const
{
    for (int k = 0; k < kFieldCount; ++k) {
        if (const int n = CompareTexts(TextOfKind(k), other.TextOfKind(k)); n != 0)
            return n < 0;
        if (k == kUpperFieldCount - 1) {
            const auto [letters, nNumber] = ViewLettersAndNumber(m_strCode);
            const auto [otherLetters, nOtherNumber] = ViewLettersAndNumber(other.m_strCode);
            if (const int n = CompareCp1251(letters, otherLetters); n != 0)
                return n < 0;
            if (nNumber != nOtherNumber)
                return nNumber < nOtherNumber;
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

#include "main/symgraphics/objectparserdb.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/graphicstream.h"

#include <algorithm>
#include <tuple>

namespace {

// Older streams name the kind of the apparatus' base designation by its short name.
QString CurrentKindName(const QString& sKind)
{
    return sKind == QStringLiteral("БЦО") ? QStringLiteral("БЦО аппарата") : sKind;
}

// Three texts, a number and the 16 placements of 28 bytes each.
constexpr std::size_t kMinFieldSize = 3 + 4 + 16 * 28;

} // namespace

const CTextFieldDef* CObjectParserDB::FindTextField(const QString& sKind,
                                                    std::uint32_t nNumber) const
{
    for (const CTextFieldDef& f : m_fields)
        if (f.sKind == sKind && (nNumber == 0 || f.nNumber == nNumber))
            return &f;
    return nullptr;
}

CTextFieldDef* CObjectParserDB::FindTextField(const QString& sKind, std::uint32_t nNumber)
{
    return const_cast<CTextFieldDef*>(std::as_const(*this).FindTextField(sKind, nNumber));
}

QString CObjectParserDB::GetFieldValue(const QString& sName) const
{
    for (const CFieldMeaning& m : m_meanings)
        if (m.sName == sName)
            return m.sMeaning;
    return {};
}

void CObjectParserDB::SetFieldValue(const QString& sName, const QString& sMeaning)
{
    auto it = std::find_if(m_meanings.begin(), m_meanings.end(),
                           [&](const CFieldMeaning& m) { return m.sName == sName; });
    if (sMeaning.isEmpty()) {
        if (it != m_meanings.end())
            m_meanings.erase(it);
    } else if (it != m_meanings.end()) {
        it->sMeaning = sMeaning;
    } else {
        m_meanings.push_back({sName, sMeaning});
    }
}

void CObjectParserDB::SetFieldValue(CTextObject& text, const QString& sName)
{
    if (text.m_lines.empty())
        text.m_lines.emplace_back();
    if (text.m_lines.front().empty())
        text.m_lines.front().push_back({});
    text.m_lines.front().front().sFieldName = sName;
    auto it = std::find_if(m_fields.begin(), m_fields.end(),
                           [&](const CTextFieldDef& f) { return f.sName == sName; });
    if (it == m_fields.end())
        it = m_fields.insert(m_fields.end(), CTextFieldDef{GetFieldValue(sName), sName});
    it->sText = text.FullText();
    it->placements = text.m_placements;
}

std::uint32_t CObjectParserDB::GetFieldNumber(const QString& sName) const
{
    for (const CTextFieldDef& f : m_fields)
        if (f.sName == sName)
            return f.nNumber;
    return 0;
}

QString CObjectParserDB::GetTextFieldText(const QString& sName, std::uint32_t nNumber,
                                          const QString& sDefault)
{
    if (nNumber == 0) {
        std::erase_if(m_fields,
                      [&](const CTextFieldDef& f) { return f.sName == sName && f.nNumber != 0; });
        return sDefault;
    }
    for (const CTextFieldDef& f : m_fields)
        if (f.sName == sName && f.nNumber == nNumber)
            return f.sText;
    m_fields.push_back(CTextFieldDef{GetFieldValue(sName), sName, nNumber, sDefault});
    return sDefault;
}

void CObjectParserDB::RemoveTextFieldsOfNumber(std::uint32_t nNumber)
{
    std::erase_if(m_fields, [nNumber](const CTextFieldDef& f) { return f.nNumber == nNumber; });
}

void CObjectParserDB::FillTextPoints(CTextPointList& list, std::int32_t nCode) const
{
    list.clear();
    if (nCode < 0 || nCode >= static_cast<std::int32_t>(kOrientationVariants))
        return;
    for (const CTextFieldDef& f : m_fields)
        list.emplace_back(f.sName, f.placements[static_cast<std::size_t>(nCode)].position);
}

void CObjectParserDB::MarkHidden(COneTypeObject& object)
{
    object.m_bHidden = true;
    if (std::find(m_hidden.begin(), m_hidden.end(), object.m_nId) == m_hidden.end())
        m_hidden.push_back(object.m_nId);
}

void CObjectParserDB::UnmarkHidden(COneTypeObject& object)
{
    object.m_bHidden = false;
    std::erase(m_hidden, object.m_nId);
}

void CObjectParserDB::ClearHidden()
{
    for (std::uint32_t nId : m_hidden)
        if (COneTypeObject* p = FindObject(nId))
            p->m_bHidden = false;
    m_hidden.clear();
}

bool CObjectParserDB::IsCompatible(const CObjectParser& other) const
{
    const auto* pOther = dynamic_cast<const CObjectParserDB*>(&other);
    if (!pOther)
        return false;
    auto keys = [](const CObjectParserDB& p) {
        std::vector<std::tuple<QString, QString, std::uint32_t>> v;
        for (const CTextFieldDef& f : p.m_fields)
            v.emplace_back(f.sKind, f.sName, f.nNumber);
        std::sort(v.begin(), v.end());
        return v;
    };
    return keys(*this) == keys(*pOther);
}

void CObjectParserDB::Clear()
{
    CObjectParser::Clear();
    m_meanings.clear();
    m_fields.clear();
    m_hidden.clear();
}

bool CObjectParserDB::ReadOwnData(imemstream& in, std::uint32_t)
{
    std::uint32_t nCount = 0;
    std::vector<CFieldMeaning> meanings;
    if (!VXSymGraphics::ReadCount(in, 2, nCount))
        return false;
    meanings.resize(nCount);
    for (CFieldMeaning& m : meanings)
        if (!VXSymGraphics::ReadText(in, m.sName) || !VXSymGraphics::ReadText(in, m.sMeaning))
            return false;
    std::vector<CTextFieldDef> fields;
    if (!VXSymGraphics::ReadCount(in, kMinFieldSize, nCount))
        return false;
    fields.resize(nCount);
    for (CTextFieldDef& f : fields) {
        if (!VXSymGraphics::ReadText(in, f.sKind) || !VXSymGraphics::ReadText(in, f.sName))
            return false;
        ReadValue(in, f.nNumber);
        if (!VXSymGraphics::ReadText(in, f.sText) || !ReadPlacements(in, f.placements))
            return false;
        f.sKind = CurrentKindName(f.sKind);
    }
    for (CFieldMeaning& m : meanings)
        m.sMeaning = CurrentKindName(m.sMeaning);
    std::vector<std::uint32_t> hidden;
    if (!VXSymGraphics::ReadCount(in, 4, nCount))
        return false;
    hidden.resize(nCount);
    for (std::uint32_t& nId : hidden)
        ReadValue(in, nId);
    if (in.fail())
        return false;
    m_meanings = std::move(meanings);
    m_fields = std::move(fields);
    m_hidden = std::move(hidden);
    return true;
}

void CObjectParserDB::WriteOwnData(omemstream& out) const
{
    WriteValue(out, static_cast<std::uint32_t>(m_meanings.size()));
    for (const CFieldMeaning& m : m_meanings) {
        WriteString(out, m.sName);
        WriteString(out, m.sMeaning);
    }
    WriteValue(out, static_cast<std::uint32_t>(m_fields.size()));
    for (const CTextFieldDef& f : m_fields) {
        WriteString(out, f.sKind);
        WriteString(out, f.sName);
        WriteValue(out, f.nNumber);
        WriteString(out, f.sText);
        WritePlacements(out, f.placements);
    }
    WriteValue(out, static_cast<std::uint32_t>(m_hidden.size()));
    for (std::uint32_t nId : m_hidden)
        WriteValue(out, nId);
}

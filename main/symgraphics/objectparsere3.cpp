#include "main/symgraphics/objectparsere3.h"

#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/graphicstream.h"

#include <QStringList>

#include <algorithm>

CTextItem* CObjectParserE3::FindTextField(const QString& sName)
{
    for (CTextObject* pText : Texts())
        for (CTextLine& line : pText->m_lines)
            for (CTextItem& item : line)
                if (item.sText == sName)
                    return &item;
    return nullptr;
}

void CObjectParserE3::GetNamesByPurpose(const QString& sPurpose, QStringList& names) const
{
    names.clear();
    for (const CFieldMeaning& m : Meanings())
        if (m.sMeaning == sPurpose)
            names.append(m.sName);
}

QStringList CObjectParserE3::GetNamesTiedTo(std::uint32_t nNumber) const
{
    QStringList names;
    for (const CTextFieldTie& t : m_ties)
        if (t.nNumber == nNumber)
            names.append(t.sName);
    return names;
}

CTextFieldTie* CObjectParserE3::FindTie(const QString& sName)
{
    auto it = std::find_if(m_ties.begin(), m_ties.end(),
                           [&](const CTextFieldTie& t) { return t.sName == sName; });
    return it == m_ties.end() ? nullptr : &*it;
}

QString CObjectParserE3::GetTieBCO(const QString& sName) const
{
    const CTextFieldTie* p = const_cast<CObjectParserE3*>(this)->FindTie(sName);
    return p ? p->sBCO : QString();
}

std::uint32_t CObjectParserE3::GetTieNumber(const QString& sName) const
{
    const CTextFieldTie* p = const_cast<CObjectParserE3*>(this)->FindTie(sName);
    return p ? p->nNumber : 0;
}

void CObjectParserE3::RemoveTiesOfPoint(std::uint32_t nNumber)
{
    std::erase_if(m_ties, [nNumber](const CTextFieldTie& t) { return t.nNumber == nNumber; });
}

QString CObjectParserE3::LastBCOField() const
{
    QStringList names;
    GetNamesByPurpose(kBCOPurpose, names);
    return names.isEmpty() ? QString() : names.last();
}

void CObjectParserE3::SetDefaultBCOs()
{
    const QString sLast = LastBCOField();
    if (sLast.isEmpty())
        return;
    for (CTextFieldTie& t : m_ties) {
        if (GetFieldValue(t.sName) != kClampNumberPurpose)
            continue;
        const bool bNamesField =
            std::any_of(Meanings().begin(), Meanings().end(),
                        [&](const CFieldMeaning& m) { return m.sName == t.sBCO; });
        if (!bNamesField)
            t.sBCO = sLast;
    }
}

QString CObjectParserE3::SetTie(const QString& sName, std::uint32_t nNumber, const QString& sBCO)
{
    if (nNumber == 0) {
        std::erase_if(m_ties, [&](const CTextFieldTie& t) { return t.sName == sName; });
        return {};
    }
    if (FindTie(sName))
        return sName;
    QString sTieBCO = sBCO;
    if (sTieBCO.isEmpty() && GetFieldValue(sName) == kClampNumberPurpose)
        sTieBCO = LastBCOField();
    m_ties.push_back({sName, nNumber, sTieBCO});
    return {};
}

bool CObjectParserE3::SetTieBCO(const QString& sName, const QString& sBCO)
{
    CTextFieldTie* p = FindTie(sName);
    if (p)
        p->sBCO = sBCO;
    return p != nullptr;
}

void CObjectParserE3::StoreCorrectedTexts(const std::vector<CCorrectedText>& texts,
                                          std::size_t nVariant)
{
    if (nVariant >= kOrientationVariants)
        return;
    for (const CCorrectedText& c : texts)
        if (COneTypeObject* p = FindObject(c.nId); p && p->GetType() == GO_TEXT)
            static_cast<CTextObject*>(p)->m_placements[nVariant] = c.placement;
}

void CObjectParserE3::Clear()
{
    CObjectParserDB::Clear();
    m_ties.clear();
}

bool CObjectParserE3::ReadOwnData(imemstream& in, std::uint32_t nVersion)
{
    if (!CObjectParserDB::ReadOwnData(in, nVersion))
        return false;
    std::uint32_t nCount = 0;
    if (!VXSymGraphics::ReadCount(in, 1 + 4 + 1, nCount))
        return false;
    std::vector<CTextFieldTie> ties(nCount);
    for (CTextFieldTie& t : ties) {
        if (!VXSymGraphics::ReadText(in, t.sName))
            return false;
        ReadValue(in, t.nNumber);
        if (in.fail() || !VXSymGraphics::ReadText(in, t.sBCO))
            return false;
    }
    m_ties = std::move(ties);
    return true;
}

void CObjectParserE3::WriteOwnData(omemstream& out) const
{
    CObjectParserDB::WriteOwnData(out);
    WriteValue(out, static_cast<std::uint32_t>(m_ties.size()));
    for (const CTextFieldTie& t : m_ties) {
        WriteString(out, t.sName);
        WriteValue(out, t.nNumber);
        WriteString(out, t.sBCO);
    }
}

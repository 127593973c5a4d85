#include "main/symgraphics/textobject.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/symgraphics/graphicstream.h"

#include <QStringList>

namespace {

// The font record as model version 162 writes it.
constexpr std::uint32_t kFontVersion = 162;
constexpr std::size_t kMinItemSize = 2 + 4;

bool SamePlacements(const CTextPlacements& a, const CTextPlacements& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!IsNearlyEqual(a[i].position.x, b[i].position.x) ||
            !IsNearlyEqual(a[i].position.y, b[i].position.y) ||
            !IsNearlyEqual(a[i].dAngle, b[i].dAngle) || a[i].nAlign != b[i].nAlign)
            return false;
    return true;
}

// The apply-to-existing switch is a setting of the editor, not of the text.
bool SameFont(CFontSettings a, const CFontSettings& b)
{
    a.m_bApplyToExisting = b.m_bApplyToExisting;
    return a == b;
}

} // namespace

QString CTextObject::FullText() const
{
    QStringList lines;
    for (const CTextLine& line : m_lines) {
        QString s;
        for (const CTextItem& item : line)
            s += item.sText;
        lines.append(s);
    }
    return lines.join(QLatin1Char('\n'));
}

double CTextObject::GetAngle(std::size_t nVariant) const
{
    return nVariant < m_placements.size() ? m_placements[nVariant].dAngle : 0.0;
}

void CTextObject::SetAngle(std::size_t nVariant, double dAngle)
{
    if (nVariant < m_placements.size())
        m_placements[nVariant].dAngle = dAngle;
}

std::int32_t CTextObject::GetAlign(std::size_t nVariant) const
{
    return nVariant < m_placements.size() ? m_placements[nVariant].nAlign : 0;
}

void CTextObject::SetAlign(std::size_t nVariant, std::int32_t nAlign)
{
    if (nVariant < m_placements.size())
        m_placements[nVariant].nAlign = nAlign;
}

void WritePlacements(omemstream& out, const CTextPlacements& placements)
{
    for (const CTextPlacement& p : placements) {
        WriteCDPoint(out, p.position);
        WriteValue(out, p.dAngle);
        WriteValue(out, p.nAlign);
    }
}

bool ReadPlacements(imemstream& in, CTextPlacements& placements)
{
    for (CTextPlacement& p : placements) {
        ReadCDPoint(in, p.position);
        ReadValue(in, p.dAngle);
        ReadValue(in, p.nAlign);
    }
    return !in.fail();
}

void CTextObject::WriteTail(omemstream& out) const
{
    WriteValue(out, static_cast<std::uint32_t>(m_lines.size()));
    for (const CTextLine& line : m_lines) {
        WriteValue(out, static_cast<std::uint32_t>(line.size()));
        for (const CTextItem& item : line) {
            WriteString(out, item.sText);
            WriteString(out, item.sFieldName);
            WriteValue(out, item.nType);
        }
    }
    m_font.Write(out);
    WritePlacements(out, m_placements);
}

bool CTextObject::ReadTail(imemstream& in, std::uint32_t)
{
    std::uint32_t nLines = 0;
    if (!VXSymGraphics::ReadCount(in, 4, nLines))
        return false;
    m_lines.assign(nLines, {});
    for (CTextLine& line : m_lines) {
        std::uint32_t nItems = 0;
        if (!VXSymGraphics::ReadCount(in, kMinItemSize, nItems))
            return false;
        line.resize(nItems);
        for (CTextItem& item : line) {
            if (!VXSymGraphics::ReadText(in, item.sText) ||
                !VXSymGraphics::ReadText(in, item.sFieldName))
                return false;
            ReadValue(in, item.nType);
        }
    }
    m_font.Read(in, kFontVersion);
    return !in.fail() && ReadPlacements(in, m_placements);
}

bool CTextObject::IsEqualTail(const COneTypeObject& other) const
{
    const auto& o = static_cast<const CTextObject&>(other);
    return m_lines == o.m_lines && SameFont(m_font, o.m_font) &&
           SamePlacements(m_placements, o.m_placements);
}

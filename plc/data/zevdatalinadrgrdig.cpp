#include "plc/data/zevdatalinadrgrdig.h"

#include "libs/base/vg2archive.h"
#include "libs/base/vg2error.h"
#include "platform/core/cp1251.h"

#include <QStringList>

#include <limits>

namespace {

constexpr qsizetype kMinLength = 8;
constexpr qsizetype kBoundsAt = 5;

int HexValue(QChar ch)
{
    const char16_t c = ch.toUpper().unicode();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

unsigned char CodeOf(QChar ch)
{
    return static_cast<unsigned char>(VXText::toCp1251(ch));
}

} // namespace

int CzevDataLinAdrGrDig::GetBaseDig(unsigned char chKind)
{
    switch (chKind) {
    case 'H':
        return 16;
    case 'O':
        return 8;
    default:
        return 10;
    }
}

bool CzevDataLinAdrGrDig::IsHexSymb(int c)
{
    return IsDecSymb(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

tagResSyntAddrStr CzevDataLinAdrGrDig::Parse(const QString& sText, SParsed& parsed)
{
    if (sText.size() < kMinLength)
        return RES_SYNT_SHORT;
    const char16_t chKind = sText[0].toUpper().unicode();
    if (chKind != 'D' && chKind != 'H' && chKind != 'O' && chKind != 'S')
        return RES_SYNT_KIND;
    const int nWidth = HexValue(sText[1]);
    const int nStep = HexValue(sText[3]);
    if (sText[4] != QLatin1Char('|') || nWidth <= 0 || nStep < 0)
        return RES_SYNT_FORMAT;
    const QStringList bounds = sText.mid(kBoundsAt).split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (bounds.size() < 2)
        return RES_SYNT_SHORT;
    parsed.chKind = static_cast<char>(chKind);
    parsed.nWidth = std::uint32_t(nWidth);
    parsed.chFill = sText[2];
    parsed.nStep = std::uint32_t(nStep);

    if (chKind == 'S') {
        for (const QString& sBound : bounds.first(2))
            if (sBound.size() != 1 || CodeOf(sBound[0]) < 32)
                return RES_SYNT_FORMAT;
        parsed.nBeg = CodeOf(bounds[0][0]);
        parsed.nEnd = CodeOf(bounds[1][0]);
        return parsed.nEnd < parsed.nBeg ? RES_SYNT_FORMAT : RES_SYNT_OK;
    }

    const int nBase = GetBaseDig(static_cast<unsigned char>(chKind));
    std::uint32_t values[2] = {};
    for (int i = 0; i < 2; ++i) {
        const QString& sBound = bounds[i];
        if (sBound.size() > nWidth)
            return RES_SYNT_BOUNDS;
        std::uint64_t nValue = 0;
        for (const QChar ch : sBound) {
            const int c = ch.unicode() < 0x80 ? ch.unicode() : -1;
            const bool bDigit =
                nBase == 16 ? IsHexSymb(c) : (nBase == 8 ? IsOctSymb(c) : IsDecSymb(c));
            if (!bDigit)
                return RES_SYNT_BOUNDS;
            nValue = nValue * std::uint64_t(nBase) + std::uint64_t(HexValue(ch));
            // A bound must be an unsigned 32-bit number.
            if (nValue > std::numeric_limits<std::uint32_t>::max())
                return RES_SYNT_BOUNDS;
        }
        values[i] = std::uint32_t(nValue);
    }
    if (values[1] < values[0])
        return RES_SYNT_BOUNDS;
    parsed.nBeg = values[0];
    parsed.nEnd = values[1];
    return RES_SYNT_OK;
}

tagResSyntAddrStr CzevDataLinAdrGrDig::CheckSyntGrDig(const QString& sText)
{
    SParsed parsed;
    return Parse(sText, parsed);
}

tagResSyntAddrStr CzevDataLinAdrGrDig::Init(const QString& sText, bool /*bChecked*/)
{
    SParsed parsed;
    const tagResSyntAddrStr nResult = Parse(sText, parsed);
    if (nResult != RES_SYNT_OK)
        return nResult;
    m_chKind = parsed.chKind;
    m_nWidth = parsed.nWidth;
    m_chFill = parsed.chFill;
    m_nStep = parsed.nStep;
    m_nBeg = parsed.nBeg;
    m_nEnd = parsed.nStep == 0 ? parsed.nBeg : parsed.nEnd;
    m_nCur = m_nBeg;
    m_sText = sText;
    m_bInit = true;
    return RES_SYNT_OK;
}

bool CzevDataLinAdrGrDig::CalcNext()
{
    if (!m_bInit || m_nStep == 0)
        return true;
    // In 64 bits, so that a group near 2^32 - 1 wraps instead of stepping past its end.
    const std::uint64_t nNext = std::uint64_t(m_nCur) + m_nStep;
    if (nNext <= m_nEnd) {
        m_nCur = std::uint32_t(nNext);
        return false;
    }
    m_nCur = m_nBeg;
    return true;
}

std::uint64_t CzevDataLinAdrGrDig::GetCountAddrGrDig() const
{
    if (!m_bInit)
        return 0;
    if (m_nStep == 0)
        return 1;
    return (std::uint64_t(m_nEnd) - m_nBeg) / m_nStep + 1;
}

QString CzevDataLinAdrGrDig::GetCurAddrStr() const
{
    if (!m_bInit)
        return {};
    QString sValue;
    switch (m_chKind) {
    case 'S':
        sValue = QString(VXText::fromCp1251(static_cast<char>(m_nCur)));
        break;
    case 'H':
        sValue = QString::number(m_nCur, 16).toUpper();
        break;
    case 'O':
        sValue = QString::number(m_nCur, 8);
        break;
    default:
        sValue = QString::number(m_nCur);
        break;
    }
    return sValue.rightJustified(qsizetype(m_nWidth), m_chFill);
}

bool CzevDataLinAdrGrDig::Serialize(Cvg2Archive& ar)
{
    if (!ar.IsLoading()) {
        return m_bInit && ar.Serialize(m_sText);
    }
    QString sText;
    if (!ar.Serialize(sText))
        return false;
    if (Init(sText, false) != RES_SYNT_OK) {
        vg2Error::SetError(vg2Error::Project, ar.GetName());
        return false;
    }
    return true;
}

#include "plc/data/textforms.h"

#include "platform/core/cp1251.h"

#include <QByteArray>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace Vg2Text {

namespace {

bool IsBlank(QChar ch)
{
    const char16_t c = ch.unicode();
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Upper case of every byte of the code page, for its Latin and Cyrillic letters only.
const std::array<char16_t, 256>& UpperTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> upper{};
        for (int b = 0; b < 256; ++b) {
            const QChar ch = VXText::fromCp1251(static_cast<char>(b));
            const QChar up = ch.toUpper();
            const bool bLetter =
                ch.script() == QChar::Script_Latin || ch.script() == QChar::Script_Cyrillic;
            const bool bInPage = VXText::toCp1251(up) != '?' || up == QLatin1Char('?');
            upper[b] = bLetter && bInPage ? up.unicode() : ch.unicode();
        }
        return upper;
    }();
    return table;
}

unsigned char Byte(QChar ch)
{
    return static_cast<unsigned char>(VXText::toCp1251(ch));
}

} // namespace

QString TrimBlanks(const QString& s)
{
    qsizetype nBegin = 0;
    qsizetype nEnd = s.size();
    while (nBegin < nEnd && IsBlank(s[nBegin]))
        ++nBegin;
    while (nEnd > nBegin && IsBlank(s[nEnd - 1]))
        --nEnd;
    if (nBegin == 0 && nEnd == s.size())
        return s;
    return s.mid(nBegin, nEnd - nBegin);
}

QString ToUpperCp1251(const QString& s)
{
    const auto& upper = UpperTable();
    QString result = s;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        // Characters outside the code page stay as they are.
        if (c < 0x80 || VXText::toCp1251(ch) != '?')
            ch = QChar(upper[Byte(ch)]);
    }
    return result;
}

int CompareCp1251(QStringView a, QStringView b)
{
    const qsizetype nCommon = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < nCommon; ++i) {
        const int nDiff = int(Byte(a[i])) - int(Byte(b[i]));
        if (nDiff != 0)
            return nDiff;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int LeadingInt(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    bool bNegative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        bNegative = s[i++] == QLatin1Char('-');
    long long nValue = 0;
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i) {
        // Saturates instead of overflowing.
        nValue = std::min<long long>(nValue * 10 + (s[i].unicode() - '0'),
                                     std::numeric_limits<int>::max() + 1LL);
    }
    if (bNegative)
        nValue = -nValue;
    return static_cast<int>(std::clamp<long long>(nValue, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

bool ToInt(const QString& s, int& nValue, int nRadix)
{
    nValue = 0;
    const QByteArray bytes = TrimBlanks(s).toLatin1();
    char* pEnd = nullptr;
    errno = 0;
    const long long nRead = std::strtoll(bytes.constData(), &pEnd, nRadix);
    if (pEnd != bytes.constData() + bytes.size() || errno == ERANGE ||
        nRead < std::numeric_limits<int>::min() || nRead > std::numeric_limits<int>::max())
        return false;
    nValue = static_cast<int>(nRead);
    return true;
}

} // namespace Vg2Text

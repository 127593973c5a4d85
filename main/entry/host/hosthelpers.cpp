#include "main/entry/host/hosthelpers.h"

#include "main/entry/host/cda.h"
#include "platform/core/cp1251.h"

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace {

std::multiset<std::pair<std::uint32_t, std::int32_t>> s_libraryMacros;

bool IsDigits(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Compares two digit strings by value without overflow.
int CompareNumbers(const QString& a, const QString& b)
{
    auto strip = [](const QString& s) {
        qsizetype i = 0;
        while (i < s.size() && s[i] == u'0')
            ++i;
        return s.mid(i);
    };
    const QString x = strip(a);
    const QString y = strip(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
}

// Byte order of the single-byte code page, the order the model's texts compare in.
int CompareText(const QString& a, const QString& b)
{
    const QByteArray x = VXText::toCp1251(a);
    const QByteArray y = VXText::toCp1251(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

bool IsControl(QChar c, int nVersion)
{
    switch (c.unicode()) {
    case u'$':
    case u'&':
    case u'@':
    case u'^':
    case u'`':
        return true;
    case u'#':
        return nVersion >= 12;
    case u'~':
        return nVersion < 12 || nVersion >= 17;
    default:
        return false;
    }
}

} // namespace

QString GuidToHexString(const QUuid& guid)
{
    QString s = QString::asprintf("%08X%04X%04X", guid.data1, guid.data2, guid.data3);
    for (unsigned char b : guid.data4)
        s += QString::asprintf("%02X", b);
    return s;
}

QUuid HexStringToGuid(const QString& sText)
{
    if (sText.size() != 32)
        return {};
    for (QChar c : sText)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return {};
    auto hex = [&](int nFrom, int nLength) {
        return sText.mid(nFrom, nLength).toUInt(nullptr, 16);
    };
    QUuid guid;
    guid.data1 = hex(0, 8);
    guid.data2 = static_cast<ushort>(hex(8, 4));
    guid.data3 = static_cast<ushort>(hex(12, 4));
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = static_cast<uchar>(hex(16 + 2 * i, 2));
    return guid;
}

void ZeroGuid(QUuid& guid)
{
    guid = QUuid();
}

bool IsNullGuid(const QUuid& guid)
{
    return guid.isNull();
}

QString EscapeHostText(const QString& sText, bool bKeepBackslash)
{
    return EscapeHostText(sText, bKeepBackslash, GetDraxonVersion());
}

QString EscapeHostText(const QString& sText, bool bKeepBackslash, int nHostVersion)
{
    QString result;
    result.reserve(sText.size() * 2);
    for (QChar c : sText) {
        if (c == u'\\') {
            result += bKeepBackslash ? QChar(u'\\') : QChar(u'\n');
        } else {
            result += c;
            if (IsControl(c, nHostVersion))
                result += c;
        }
    }
    return result;
}

QString UnescapeHostText(const QString& sText)
{
    return UnescapeHostText(sText, GetDraxonVersion());
}

QString UnescapeHostText(const QString& sText, int nHostVersion)
{
    QString result;
    int nCount = 1;
    for (QChar c : sText) {
        if (c == u'#' && nHostVersion < 12)
            continue;
        if (c == u'~' && nHostVersion >= 12 && nHostVersion <= 16)
            continue;
        if (c == u'\\' || IsControl(c, nHostVersion)) {
            if (nCount == 2) {
                nCount = 1;
                continue;
            }
            nCount = 2;
        }
        result += c;
    }
    return result;
}

bool LessNumericOrText(const QString& a, const QString& b)
{
    const bool bA = IsDigits(a);
    const bool bB = IsDigits(b);
    if (bA != bB)
        return bA;
    if (bA)
        return CompareNumbers(a, b) < 0;
    return CompareText(a, b) < 0;
}

bool LessPrefixedNumber(const QString& a, const QString& b)
{
    auto split = [](const QString& s) {
        qsizetype n = s.size();
        while (n > 0 && s[n - 1] >= u'0' && s[n - 1] <= u'9')
            --n;
        // A text of digits only is the empty prefix with number 0.
        if (n == 0)
            return std::make_pair(QString(), QString());
        return std::make_pair(s.left(n), s.mid(n));
    };
    const auto [sPrefixA, sNumberA] = split(a);
    const auto [sPrefixB, sNumberB] = split(b);
    const int nPrefix = CompareText(sPrefixA, sPrefixB);
    if (nPrefix != 0)
        return nPrefix < 0;
    return CompareNumbers(sNumberA, sNumberB) < 0;
}

int NearestOctantIndex(double dAngle)
{
    if (!std::isfinite(dAngle))
        return -1;
    int nBest = 0;
    double dBest = std::abs(dAngle);
    for (int k = 1; k < 8; ++k) {
        const double d = std::abs(dAngle - k * std::numbers::pi / 4);
        if (d < dBest) {
            dBest = d;
            nBest = k;
        }
    }
    return nBest;
}

void ClearLibraryMacroSet()
{
    s_libraryMacros.clear();
}

void AddLibraryMacro(std::uint32_t nId, std::int32_t nKind)
{
    s_libraryMacros.emplace(nId, nKind);
}

bool HasLibraryMacro(std::uint32_t nId, std::int32_t nKind)
{
    return s_libraryMacros.count({nId, nKind}) > 0;
}

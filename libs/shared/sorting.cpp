#include "libs/shared/sorting.h"

#include "platform/core/cp1251.h"

#include <cstdint>
#include <limits>

namespace {

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

qsizetype runEnd(const QString& s, qsizetype i)
{
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

// The decimal value of a digit run, saturating like the C library's conversion.
std::int32_t runValue(QStringView run)
{
    std::int64_t value = 0;
    for (QChar ch : run) {
        value = value * 10 + (ch.unicode() - u'0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return std::int32_t(value);
}

unsigned char byteOf(QChar ch)
{
    return static_cast<unsigned char>(VXText::toCp1251(ch));
}

} // namespace

int CSorting::Cmp_AsInt(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype ia = 0;
    qsizetype ib = 0;
    // Both texts stay aligned: each step consumes equal tokens from both.
    while (ia < n && ib < n && ia < a.size() && ib < b.size()) {
        if (isDigit(a[ia]) && isDigit(b[ib])) {
            const qsizetype ea = runEnd(a, ia);
            const qsizetype eb = runEnd(b, ib);
            const QStringView ra = QStringView(a).mid(ia, ea - ia);
            const QStringView rb = QStringView(b).mid(ib, eb - ib);
            const std::int32_t va = runValue(ra);
            const std::int32_t vb = runValue(rb);
            if (va != vb)
                return va < vb ? -1 : 1;
            if (ra != rb) // equal values, different texts: the smaller text comes later
                return ra.compare(rb) < 0 ? 1 : -1;
            ia = ea;
            ib = eb;
            continue;
        }
        const unsigned char ca = byteOf(a[ia]);
        const unsigned char cb = byteOf(b[ib]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++ia;
        ++ib;
    }
    const qsizetype restA = a.size() - ia;
    const qsizetype restB = b.size() - ib;
    if (restA == restB)
        return 0;
    return restA < restB ? -1 : 1;
}

bool CSorting::IsLess_AsInt(const QString& a, const QString& b)
{
    return Cmp_AsInt(a, b) > 0;
}

int CSorting::GetNumber(const QString& /*sName*/, QString& sStem)
{
    qsizetype nStart = sStem.size();
    while (nStart > 0 && isDigit(sStem[nStart - 1]))
        --nStart;
    const std::int32_t nValue = runValue(QStringView(sStem).mid(nStart));
    sStem.truncate(nStart);
    return nValue;
}

QString CSorting::GetNext(const QString& sName)
{
    QString sStem = sName;
    const std::int64_t nValue = GetNumber(sName, sStem);
    return sStem + QString::number(nValue + 1);
}

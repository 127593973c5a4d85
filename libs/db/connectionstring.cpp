#include "libs/db/connectionstring.h"

namespace VX_DB {

QString CConnectionString::Quote(const QString& sValue)
{
    const bool bPlain = !sValue.contains(u';') && !sValue.contains(u'=') &&
                        !sValue.contains(u'{') && !sValue.contains(u'}') &&
                        sValue.trimmed() == sValue;
    if (bPlain)
        return sValue;
    QString sEscaped = sValue;
    sEscaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + sEscaped + u'}';
}

QString CConnectionString::Build(const Pairs& pairs)
{
    QString sText;
    for (const auto& [sKey, sValue] : pairs)
        sText += sKey + u'=' + Quote(sValue) + u';';
    return sText;
}

std::optional<std::map<QString, QString>> CConnectionString::Parse(const QString& sText)
{
    std::map<QString, QString> values;
    qsizetype i = 0;
    const qsizetype n = sText.size();
    while (i < n) {
        while (i < n && (sText[i] == u' ' || sText[i] == u';'))
            ++i;
        if (i >= n)
            break;
        const qsizetype nEq = sText.indexOf(u'=', i);
        if (nEq < 0)
            return std::nullopt;
        const QString sKey = sText.mid(i, nEq - i).trimmed().toUpper();
        if (sKey.isEmpty() || sKey.contains(u';'))
            return std::nullopt;
        i = nEq + 1;
        while (i < n && sText[i] == u' ')
            ++i;
        QString sValue;
        if (i < n && sText[i] == u'{') {
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt; // unterminated brace
                if (sText[i] == u'}') {
                    if (i + 1 < n && sText[i + 1] == u'}') {
                        sValue += u'}';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                sValue += sText[i++];
            }
            while (i < n && sText[i] == u' ')
                ++i;
            if (i < n && sText[i] != u';')
                return std::nullopt;
        } else {
            const qsizetype nEnd = sText.indexOf(u';', i);
            sValue = sText.mid(i, (nEnd < 0 ? n : nEnd) - i).trimmed();
            if (sValue.contains(u'{') || sValue.contains(u'}'))
                return std::nullopt;
            i = nEnd < 0 ? n : nEnd;
        }
        values[sKey] = sValue;
    }
    return values;
}

} // namespace VX_DB

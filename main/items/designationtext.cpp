#include "main/items/designationtext.h"

#include <algorithm>
#include <limits>

namespace {

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// Where the trailing digits begin; the text's size when there are none.
qsizetype TrailingDigitsStart(QStringView strText)
{
    qsizetype i = strText.size();
    while (i > 0 && IsDigit(strText[i - 1]))
        --i;
    return i;
}

// The leading decimal digits of the text, saturated at the 32-bit limit.
std::int32_t DecimalValue(QStringView text)
{
    std::int64_t n = 0;
    for (const QChar ch : text) {
        if (!IsDigit(ch))
            break;
        n = std::min<std::int64_t>(n * 10 + (ch.unicode() - u'0'),
                                   std::numeric_limits<std::int32_t>::max());
    }
    return std::int32_t(n);
}

} // namespace

std::int32_t GetTrailingNumber(const QString& strText)
{
    const qsizetype nStart = TrailingDigitsStart(strText);
    if (nStart == 0)
        return 0;
    return DecimalValue(QStringView(strText).mid(nStart));
}

SLettersAndNumber SplitLettersAndNumber(const QString& strText)
{
    const auto [letters, nNumber] = ViewLettersAndNumber(strText);
    return {letters.toString(), nNumber};
}

SLettersAndNumber SplitLettersAndNumberAtSeparator(const QString& strText)
{
    // A cut of digits only reads the same number as the whole text: reading stops at the cut.
    const auto it = std::find_if(strText.begin(), strText.end(),
                                 [](QChar ch) { return ch == u',' || ch == u'.' || ch == u';'; });
    const qsizetype nCut = it - strText.begin();
    if (nCut == 0 || nCut == strText.size())
        return SplitLettersAndNumber(strText);
    return SplitLettersAndNumber(strText.left(nCut));
}

QString GetLetterPart(const QString& strText)
{
    return strText.left(TrailingDigitsStart(strText));
}

std::pair<QStringView, std::int32_t> ViewLettersAndNumber(QStringView text)
{
    const qsizetype nStart = TrailingDigitsStart(text);
    return {text.left(nStart), DecimalValue(text.mid(nStart))};
}

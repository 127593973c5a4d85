#include "platform/core/printable.h"

namespace VXText {

QString Printable(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype nUnits = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            nUnits = 2;
        }
        // A lone surrogate is not a character; line and paragraph separators break lines.
        const QChar::Category eCategory = QChar::category(c);
        if (QChar::isPrint(c) && !QChar::isSurrogate(c) && eCategory != QChar::Separator_Line &&
            eCategory != QChar::Separator_Paragraph)
            out += text.mid(i, nUnits);
        else if (c < 0x100)
            out += QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        i += nUnits - 1;
    }
    return out;
}

} // namespace VXText

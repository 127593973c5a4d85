#include "platform/core/printable.h"

#include <gtest/gtest.h>

using namespace VXText;

TEST(Printable, OnlyCharactersThatDoNotPrintAreEscaped)
{
    const struct
    {
        QString sIn;
        QString sOut;
    } cases[] = {
        {QStringLiteral("Отрезок \"a\\b\" 1.5"), QStringLiteral("Отрезок \"a\\b\" 1.5")},
        {QStringLiteral("\x1b[2J\x1b]0;title\x07"), QStringLiteral("\\x1b[2J\\x1b]0;title\\x07")},
        {QStringLiteral("a\tb\r\nc\x7f"), QStringLiteral("a\\x09b\\x0d\\x0ac\\x7f")},
        {QString::fromUtf16(u"\u009b31m\u202Eevil\u2028"),
         QStringLiteral("\\x9b31m\\u{202e}evil\\u{2028}")},
        {QString::fromUcs4(U"\U0001F600"), QString::fromUcs4(U"\U0001F600")},
        {QString(QChar(0xD800)) + 'x', QStringLiteral("\\u{d800}x")},
        {QString(QChar(0)), QStringLiteral("\\x00")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printable(c.sIn), c.sOut) << c.sOut.toStdString();
}

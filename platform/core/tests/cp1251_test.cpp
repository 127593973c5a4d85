#include "platform/core/cp1251.h"

#include <gtest/gtest.h>

using namespace VXText;

TEST(Cp1251, CyrillicAndAsciiMapToTheirBytes)
{
    EXPECT_EQ(toCp1251(QStringLiteral("Аб")), QByteArray("\xC0\xE1"));
    EXPECT_EQ(toCp1251(QStringLiteral("ЁёA№")), QByteArray("\xA8\xB8"
                                                           "A\xB9"));
    EXPECT_EQ(fromCp1251("\xCF\xF0\xEE\xE5\xEA\xF2"), QStringLiteral("Проект"));
}

TEST(Cp1251, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1251(fromCp1251(all)), all);
}

TEST(Cp1251, CharacterOutsideTheCodePageBecomesQuestionMark)
{
    EXPECT_EQ(toCp1251(QStringLiteral("a\u4E2Db\u00E9")), QByteArray("a?b?"));
    // A character beyond the BMP is two UTF-16 units, each unmappable.
    EXPECT_EQ(toCp1251(QString::fromUcs4(U"\U0001F600")), QByteArray("??"));
}

TEST(Cp1251, ComparesByTheCodePagesBytes)
{
    struct
    {
        const char16_t* a;
        const char16_t* b;
        int nOrder;
    } const cases[] = {
        {u"Z", u"А", -1},                          // Latin before Cyrillic
        {u"Ё", u"А", -1},                          // 0xA8 before 0xC0, unlike UTF-16
        {u"я", u"№", 1},                           // 0xFF after 0xB9
        {u"K1", u"K10", -1},                       // a proper prefix first
        {u"КМ", u"КМ", 0},   {u"\u4e00", u"?", 0}, // outside the code page: '?'
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(VXText::compareCp1251(a, b), c.nOrder) << a.toStdString();
        EXPECT_EQ(VXText::compareCp1251(b, a), -c.nOrder) << a.toStdString();
    }
}

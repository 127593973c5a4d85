#include "main/entry/host/hosthelpers.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(HostHelpersTest, GuidTextFormRoundTrips)
{
    const QUuid guid(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF);
    EXPECT_EQ(GuidToHexString(guid), "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(HexStringToGuid("00112233445566778899AABBCCDDEEFF"), guid);
    EXPECT_EQ(HexStringToGuid("00112233445566778899aabbccddeeff"), guid);
    for (const char* szBad :
         {"00112233445566778899AABBCCDDEEF", "00112233445566778899AABBCCDDEEFF0",
          "0011223-445566778899AABBCCDDEEFF", "0011223G445566778899AABBCCDDEEFF"}) {
        SCOPED_TRACE(szBad);
        EXPECT_TRUE(IsNullGuid(HexStringToGuid(szBad)));
    }
    QUuid last(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_FALSE(IsNullGuid(last));
    ZeroGuid(last);
    EXPECT_TRUE(IsNullGuid(last));
}

TEST(HostHelpersTest, EscapingDependsOnTheHostVersion)
{
    struct
    {
        int nVersion;
        const char* szIn;
        bool bKeep;
        const char* szOut;
    } cases[] = {
        {12, "#~", false, "##~"},           {11, "#~", false, "#~~"},    {17, "#~", false, "##~~"},
        {16, "$&@^`", false, "$$&&@@^^``"}, {16, "a\\b", false, "a\nb"}, {16, "a\\b", true, "a\\b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szIn);
        EXPECT_EQ(EscapeHostText(c.szIn, c.bKeep, c.nVersion), QString(c.szOut));
    }
}

TEST(HostHelpersTest, UnescapingKeepsOneOfEachDoubledControlCharacter)
{
    EXPECT_EQ(UnescapeHostText("$$A$$", 16), "$A$");
    EXPECT_EQ(UnescapeHostText("##1", 12), "#1");
    EXPECT_EQ(UnescapeHostText("#1", 11), "1");
    EXPECT_EQ(UnescapeHostText("~x", 14), "x");
    EXPECT_EQ(UnescapeHostText("~~x", 17), "~x");
    // Escaping and unescaping give the text back; number sign and tilde only where the host
    // version treats both as control characters.
    const QString sText = "K1$&@^` text";
    for (int nVersion : {11, 12, 16, 17})
        EXPECT_EQ(UnescapeHostText(EscapeHostText(sText, true, nVersion), nVersion), sText)
            << nVersion;
    EXPECT_EQ(UnescapeHostText(EscapeHostText("#~", true, 17), 17), "#~");
}

TEST(HostHelpersTest, Orderings)
{
    EXPECT_TRUE(LessNumericOrText("9", "10"));
    EXPECT_TRUE(LessNumericOrText("10", "A"));
    EXPECT_FALSE(LessNumericOrText("A", "10"));
    EXPECT_TRUE(LessNumericOrText("", "A"));
    EXPECT_TRUE(LessNumericOrText("99999999999999999998", "99999999999999999999"));
    EXPECT_TRUE(LessNumericOrText("A", "B"));
    EXPECT_FALSE(LessNumericOrText("b", "B"));

    EXPECT_TRUE(LessPrefixedNumber("X2", "X10"));
    EXPECT_TRUE(LessPrefixedNumber("X10", "Y1"));
    EXPECT_FALSE(LessPrefixedNumber("X10", "X2"));
    EXPECT_TRUE(LessPrefixedNumber("12", "A1")); // digits only: empty prefix
    EXPECT_FALSE(LessPrefixedNumber("12", "3")); // both number 0
    EXPECT_TRUE(LessPrefixedNumber("X", "X1"));
}

TEST(HostHelpersTest, NearestOctant)
{
    constexpr double pi = std::numbers::pi;
    EXPECT_EQ(NearestOctantIndex(pi / 8), 0);
    EXPECT_EQ(NearestOctantIndex(6.2), 7);
    EXPECT_EQ(NearestOctantIndex(pi / 2), 2);
    EXPECT_EQ(NearestOctantIndex(-1.0), 0);
    EXPECT_EQ(NearestOctantIndex(std::nan("")), -1);
    EXPECT_EQ(NearestOctantIndex(INFINITY), -1);
}

TEST(HostHelpersTest, LibraryMacroSet)
{
    ClearLibraryMacroSet();
    AddLibraryMacro(5, 1);
    AddLibraryMacro(5, 1);
    AddLibraryMacro(6, 2);
    EXPECT_TRUE(HasLibraryMacro(5, 1));
    EXPECT_FALSE(HasLibraryMacro(5, 2));
    ClearLibraryMacroSet();
    EXPECT_FALSE(HasLibraryMacro(6, 2));
}

#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Draxon;

namespace {

CLineStyleRecord Style(const char* szName, std::uint8_t nKind, std::size_t nElements = 0)
{
    CLineStyleRecord style;
    std::memcpy(style.record.data(), szName, std::strlen(szName));
    style.record[CLineStyleRecord::kKindByte] = nKind;
    style.record[132] = 0x5A;
    style.elements.resize(nElements);
    for (std::size_t i = 0; i < nElements; ++i)
        style.elements[i].record[0] = static_cast<std::uint8_t>(i + 1);
    return style;
}

} // namespace

TEST(LineStyleLibrary, RegisteredStylesGetNumbersAbove25AndAreReadBack)
{
    CLineStyleRecord drawn = Style("test drawn", 2, 1);
    drawn.elements[0].polylines[1] = {{{0, 0}, {1, 0.5}}, {{2, 2}}};
    const CLineStyleRecord plain = Style("test plain", 0);
    const CLineStyleRecord elements = Style("test elements", 1, 2);
    const std::int32_t nPlain = dr2dAddLineStyle(kLineStyleRecordAny, &plain);
    const std::int32_t nElements = dr2dAddLineStyle(kLineStyleRecordElements, &elements);
    const std::int32_t nDrawn = dr2dAddLineStyle(kLineStyleRecordAny, &drawn);
    EXPECT_GE(nPlain, kFirstLibraryLineStyle);
    EXPECT_LE(nDrawn, kLastLibraryLineStyle);
    EXPECT_NE(nPlain, nElements);
    EXPECT_NE(nElements, nDrawn);

    CLineStyleRecord read;
    ASSERT_TRUE(dr2dGetLineStyle(nDrawn, kLineStyleRecordAny, &read));
    EXPECT_EQ(read, drawn);
    ASSERT_TRUE(dr2dGetLineStyle(nElements, kLineStyleRecordAny, &read));
    EXPECT_EQ(read.elements.size(), 2u);
    ASSERT_TRUE(dr2dGetLineStyle(nElements, kLineStyleRecordElements, &read));
    // Record type 1 holds styles of elements only.
    EXPECT_FALSE(dr2dGetLineStyle(nPlain, kLineStyleRecordElements, &read));
    EXPECT_EQ(read.Kind(), 1);
}

TEST(LineStyleLibrary, StyleRegisteredAgainUnderItsNameKeepsItsNumber)
{
    // A style of elements is registered after each element is added: the last record holds.
    CLineStyleRecord style = Style("test growing", 1, 1);
    const std::int32_t nFirst = dr2dAddLineStyle(kLineStyleRecordElements, &style);
    style.elements.resize(3);
    EXPECT_EQ(dr2dAddLineStyle(kLineStyleRecordElements, &style), nFirst);
    CLineStyleRecord read;
    ASSERT_TRUE(dr2dGetLineStyle(nFirst, kLineStyleRecordAny, &read));
    EXPECT_EQ(read.elements.size(), 3u);
    const CLineStyleRecord other = Style("test growing 2", 1, 1);
    EXPECT_NE(dr2dAddLineStyle(kLineStyleRecordElements, &other), nFirst);
}

TEST(LineStyleLibrary, RecordsThatDoNotFitTheirTypeAreRefused)
{
    const struct
    {
        const char* szName;
        std::int32_t nType;
        CLineStyleRecord style;
    } cases[] = {
        {"type 1 of kind 0", kLineStyleRecordElements, Style("refused a", 0)},
        {"type 1 of kind 2", kLineStyleRecordElements, Style("refused b", 2, 1)},
        {"type 2", 2, Style("refused c", 0)},
        {"kind 3", kLineStyleRecordAny, Style("refused d", 3)},
        {"kind 0 with elements", kLineStyleRecordAny, Style("refused e", 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(dr2dAddLineStyle(c.nType, &c.style), 0);
    }
    EXPECT_EQ(dr2dAddLineStyle(kLineStyleRecordAny, nullptr), 0);
    CLineStyleRecord untouched = Style("untouched", 0);
    const CLineStyleRecord before = untouched;
    EXPECT_FALSE(dr2dGetLineStyle(7, kLineStyleRecordAny, &untouched)) << "a host style of its own";
    EXPECT_FALSE(dr2dGetLineStyle(kLastLibraryLineStyle, kLineStyleRecordAny, &untouched));
    EXPECT_EQ(untouched, before);
    EXPECT_FALSE(dr2dGetLineStyle(kFirstLibraryLineStyle, kLineStyleRecordAny, nullptr));
}

#include "main/tables/clampfieldkinds.h"

#include <gtest/gtest.h>

TEST(ClampFieldKindsTest, TableHoldsTheEightKindsInOrder)
{
    const auto& kinds = ClampFieldKinds();
    const std::pair<const char16_t*, const char16_t*> expected[] = {
        {u"", u""},
        {u"Номер зажима", u"З"},
        {u"Адрес канала", u"АК"},
        {u"Адресная ссылка", u"АС"},
        {u"БЦО аппарата", u"БЦО"},
        {u"БЦО составной части", u"БЦО"},
        {u"Надпись", u"НДП"},
        {u"Перекрестная ссылка", u"ПС"},
    };
    ASSERT_EQ(kinds.size(), std::size(expected));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i].sName, QString::fromUtf16(expected[i].first)) << i;
        EXPECT_EQ(kinds[i].sCode, QString::fromUtf16(expected[i].second)) << i;
    }
}

TEST(ClampFieldKindsTest, FullNamesMatchExactly)
{
    const std::pair<QString, std::uint32_t> cases[] = {
        {"Номер зажима", 1},
        {"Адрес канала", 2},
        {"БЦО составной части", 5},
        {"Перекрестная ссылка", 7},
        {"номер зажима", 0},
        {"Номер зажима ", 0},
        {"", 0},
        {"Обозначение", 0},
    };
    for (const auto& [sName, nKind] : cases)
        EXPECT_EQ(GetClampFieldType(sName), nKind) << sName.toStdString();
}

TEST(ClampFieldKindsTest, TagsFindTheirKindByCode)
{
    const auto& kinds = ClampFieldKinds();
    const std::pair<QString, std::size_t> cases[] = {
        {"АК", 2},  {"АС1", 3}, {"БЦО", 4}, {"БЦО1", 5}, {"НД", 0},  {"", 0},
        {"З12", 1}, {"З", 1},   {"ПС", 7},  {"НДП2", 6}, {"ХYZ", 0}, {"ак", 0},
    };
    for (const auto& [sTag, nKind] : cases) {
        const CClampFieldKind& kind = FindClampFieldKindByCode(sTag);
        EXPECT_EQ(&kind, &kinds[nKind]) << sTag.toStdString();
    }
    EXPECT_TRUE(FindClampFieldKindByCode("НД").sName.isEmpty());
}

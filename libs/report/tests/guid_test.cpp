#include "libs/report/guid.h"

#include <gtest/gtest.h>

TEST(GUID, ThreeTextFormsReadAsOneValue)
{
    const QString dashed = QStringLiteral("9F135293-B546-4BC7-8E21-3D71D4762BEA");
    const char* forms[] = {
        "9F135293-B546-4BC7-8E21-3D71D4762BEA", "{9F135293-B546-4BC7-8E21-3D71D4762BEA}",
        "9F135293B5464BC78E213D71D4762BEA",     "9f135293-b546-4bc7-8e21-3d71d4762bea",
        "9F135293 B546 4BC7 8E21 3D71D4762BEA",
    };
    for (const char* form : forms) {
        const CGUID guid(form);
        EXPECT_EQ(guid.GetStringValue36(), dashed) << form;
        EXPECT_TRUE(guid == dashed) << form;
    }
    const CGUID guid(dashed);
    EXPECT_EQ(guid.GetStringValue32(), QStringLiteral("9F135293B5464BC78E213D71D4762BEA"));
    EXPECT_EQ(guid.GetStringValue38(), u'{' + dashed + u'}');
    const CGUID::GUID& raw = guid;
    EXPECT_EQ(raw.Data1, 0x9F135293u);
    EXPECT_EQ(raw.Data4[7], 0xEAu);
}

TEST(GUID, WrongLengthReadsAsEmpty)
{
    for (const char* text : {"", "9F135293-B546-4BC7-8E21-3D71D4762BE", "9F135293B546"}) {
        const CGUID guid(text);
        EXPECT_TRUE(guid.IsEmpty()) << text;
        EXPECT_TRUE(CGUID() == text) << text;
    }
    EXPECT_EQ(CGUID().GetStringValue36(), QStringLiteral("00000000-0000-0000-0000-000000000000"));
}

TEST(GUID, OrderAndEmptiness)
{
    CGUID::GUID raw;
    raw.Data1 = 0xFFFFFFFF;
    raw.Data2 = 1;
    EXPECT_FALSE(CGUID(raw).IsEmpty());

    const CGUID a("9F135293-B546-4BC7-8E21-3D71D4762BE0");
    const CGUID b("9F135293-B546-4BC7-8E21-3D71D4762BEA");
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(a != b);
    // Data1 decides before the later fields, compared unsigned.
    EXPECT_TRUE(CGUID("0000000F-FFFF-FFFF-FFFF-FFFFFFFFFFFF") <
                CGUID("F0000000-0000-0000-0000-000000000000"));

    CGUID c;
    c = "9F135293B5464BC78E213D71D4762BEA";
    EXPECT_EQ(c, b);
    c.Empty();
    EXPECT_TRUE(c.IsEmpty());
}

TEST(GUID, GeneratedValuesDiffer)
{
    const CGUID a = CGUID::GenerateGUID();
    const CGUID b = CGUID::GenerateGUID();
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_NE(a, b);
    EXPECT_EQ(CGUID(a.GetStringValue36()), a);
}

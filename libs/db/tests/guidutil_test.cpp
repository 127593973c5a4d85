#include "libs/db/guidutil.h"

#include <gtest/gtest.h>

namespace {

using VX_DB::CGuidUtil;

TEST(CGuidUtilTest, TextRoundTripIsUpperCaseAndExact)
{
    for (int i = 0; i < 200; ++i) {
        const QUuid guid = CGuidUtil::CreateGUID();
        const QString sText = CGuidUtil::GuidToStr(guid);
        ASSERT_EQ(sText.size(), 32);
        EXPECT_EQ(sText, sText.toUpper());
        EXPECT_EQ(CGuidUtil::StrToGuid(sText), guid);
        EXPECT_EQ(CGuidUtil::StrToGuid(sText.toLower()), guid);
    }
}

TEST(CGuidUtilTest, DigitsStandInTheUsualGuidOrder)
{
    const QUuid guid = CGuidUtil::StrToGuid("0123456789abcdefFEDCBA9876543210");
    EXPECT_EQ(guid.data1, 0x01234567u);
    EXPECT_EQ(guid.data2, 0x89ab);
    EXPECT_EQ(guid.data3, 0xcdef);
    const uchar data4[] = {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(guid.data4[i], data4[i]);
    EXPECT_EQ(CGuidUtil::GuidToStr(guid), "0123456789ABCDEFFEDCBA9876543210");
    EXPECT_EQ(guid.toString(QUuid::WithoutBraces).remove('-').toUpper(),
              CGuidUtil::GuidToStr(guid));
}

TEST(CGuidUtilTest, MalformedTextGivesTheNullIdentifier)
{
    const QString sGood = "0123456789ABCDEF0123456789ABCDEF";
    const QString texts[] = {
        "",
        sGood.left(31),
        sGood + "0",
        "01234567-89AB-CDEF-0123-456789ABCDEF",
        "{01234567-89AB-CDEF-0123-456789ABCDEF}",
        "0123456789ABCDEF0123456789ABCDE ",
        "0123456789ABCDEF-123456789ABCDEF",
        "G123456789ABCDEF0123456789ABCDEF",
        QString::fromUtf8("Ф123456789ABCDEF0123456789ABCDEF"),
        "00000000000000000000000000000000",
    };
    for (const QString& sText : texts)
        EXPECT_TRUE(CGuidUtil::IsGuidNULL(CGuidUtil::StrToGuid(sText))) << sText.toStdString();
}

TEST(CGuidUtilTest, NullTestLooksAtEveryByte)
{
    QUuid guid;
    EXPECT_TRUE(CGuidUtil::IsGuidNULL(guid));
    guid.data4[7] = 1;
    EXPECT_FALSE(CGuidUtil::IsGuidNULL(guid));
    EXPECT_EQ(CGuidUtil::GuidToStr(guid), "00000000000000000000000000000001");
    CGuidUtil::ClearGuid(guid);
    EXPECT_TRUE(CGuidUtil::IsGuidNULL(guid));
    EXPECT_FALSE(CGuidUtil::IsGuidNULL(CGuidUtil::CreateGUID()));
}

} // namespace

#include "platform/win/clipboard.h"

#include <gtest/gtest.h>

using namespace VXWin;

TEST(ClipboardTest, RegisteredFormatsCarryTheirBytes)
{
    const std::uint32_t nFragment =
        CClipboard::RegisterFormat(QStringLiteral("VX_RXQ_Clipboard_Format"));
    const std::uint32_t nOther = CClipboard::RegisterFormat(QStringLiteral("Другой формат"));
    ASSERT_NE(nFragment, 0u);
    ASSERT_NE(nOther, 0u);
    EXPECT_NE(nFragment, nOther);
    EXPECT_EQ(CClipboard::RegisterFormat(QStringLiteral("vx_rxq_clipboard_format")), nFragment);
    EXPECT_FALSE(CClipboard::MimeType(nFragment).isEmpty());
    EXPECT_NE(CClipboard::MimeType(nFragment), CClipboard::MimeType(nOther));

    const QByteArray fragment("\x00\x01\xff\x80 fragment", 14);
    ASSERT_TRUE(CClipboard::SetData({{nFragment, fragment}}));
    EXPECT_EQ(CClipboard::Data(nFragment), fragment);
    EXPECT_TRUE(CClipboard::IsFormatAvailable(nFragment));
    EXPECT_FALSE(CClipboard::IsFormatAvailable(nOther));
    EXPECT_FALSE(CClipboard::Data(nOther));

    // New content replaces all formats at once.
    ASSERT_TRUE(CClipboard::SetData({{nOther, QByteArray("a")}, {nFragment, QByteArray()}}));
    EXPECT_EQ(CClipboard::Data(nOther), QByteArray("a"));
    EXPECT_EQ(CClipboard::Data(nFragment), QByteArray());
    EXPECT_FALSE(CClipboard::SetData({{0xBEEF, QByteArray("x")}}));
    EXPECT_EQ(CClipboard::Data(nOther), QByteArray("a"));
    CClipboard::Clear();
    EXPECT_FALSE(CClipboard::IsFormatAvailable(nOther));
}

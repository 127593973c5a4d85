#include "platform/core/vxerror.h"
#include "platform/draxon/program/librarymenu.h"

#include <gtest/gtest.h>

using namespace Draxon;

TEST(LibraryMenuTest, MenuKeepsPopupsSeparatorsAndCommandsInOrder)
{
    const auto menu = CLibraryMenu::ParseMenu(R"([
        {"popup": "Символы", "items": [{"popup": "Клемма", "items": [{"id": 24, "text": "Клемма 1"}]},
                                       {"id": 2, "text": "УГО..."}]},
        {"separator": true},
        {"id": 10, "text": "Менеджер проектов..."}])");
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_TRUE(menu[0].IsPopup());
    EXPECT_EQ(menu[0].sText, "Символы");
    EXPECT_TRUE(menu[1].IsSeparator());
    EXPECT_EQ(menu[2].nCommand, 10);
    const auto commands = CLibraryMenu::Commands(menu);
    const std::vector<std::pair<std::int32_t, QString>> expected{
        {24, "Клемма 1"}, {2, "УГО..."}, {10, "Менеджер проектов..."}};
    EXPECT_EQ(commands, expected);
}

TEST(LibraryMenuTest, MalformedMenusAreRefused)
{
    const char* cases[] = {
        "{}",                                  // not an array
        "[",                                   // not JSON
        R"([1])",                              // item not an object
        R"([{"text": "Без номера"}])",         // command without number
        R"([{"id": 0, "text": "Ноль"}])",      // number out of range
        R"([{"id": 65536, "text": "Велик"}])", // does not fit WM_COMMAND
        R"([{"id": 2.5, "text": "Дробь"}])",   // not a whole number
        R"([{"id": 3}])",                      // command without text
        R"([{"popup": "Пусто"}])",             // popup without items
    };
    for (const char* szMenu : cases)
        EXPECT_THROW(CLibraryMenu::ParseMenu(szMenu), CVXError) << szMenu;
    // Nine levels of popups.
    QByteArray deep = R"({"id": 1, "text": "x"})";
    for (int i = 0; i < 9; ++i)
        deep = R"({"popup": "p", "items": [)" + deep + "]}";
    EXPECT_THROW(CLibraryMenu::ParseMenu("[" + deep + "]"), CVXError);
}

TEST(LibraryMenuTest, ToolbarIsReadUpToItsEndMark)
{
    const QByteArray data("\x0a\x00\x01\x00\x05\x80\xff\xff\x07\x00", 10);
    EXPECT_EQ(CLibraryMenu::ParseToolbar(data), (std::vector<std::int32_t>{10, 1, 0x8005}));
    EXPECT_TRUE(CLibraryMenu::ParseToolbar(QByteArray("\xff\xff", 2)).empty());
    // Without the end mark, with a half number, with command 0.
    for (const QByteArray& bad : {QByteArray("\x0a\x00", 2), QByteArray("\x0a\x00\xff", 3),
                                  QByteArray("\x00\x00\xff\xff", 4), QByteArray()})
        EXPECT_THROW(CLibraryMenu::ParseToolbar(bad), CVXError) << bad.toHex().toStdString();
}

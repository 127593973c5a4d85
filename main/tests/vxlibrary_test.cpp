// The main library as the host loads it: its exports bound by name, its menu, toolbar and start.

#include "main/entry/commandtable.h"
#include "platform/draxon/program/librarymenu.h"
#include "platform/draxon/program/librarymodule.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

namespace {

QString LibraryPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libVX.so");
}

std::vector<std::int32_t> ReadToolbar(int nId)
{
    QFile file(QStringLiteral(":/Voltrix/rcdata/%1").arg(nId));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Draxon::CLibraryMenu::ParseToolbar(file.readAll());
}

} // namespace

TEST(VXLibrary, HostBindsItsMenuAndToolbar)
{
    const auto pModule = Draxon::CLibraryModule::Load(LibraryPath());
    EXPECT_EQ(pModule->Name(), QStringLiteral("Voltrix"));
    EXPECT_EQ(pModule->DisplayName(), QStringLiteral("Voltrix"));
    EXPECT_NE(pModule->SpecPoint(), nullptr);
    EXPECT_NE(pModule->ObjInterfaceEntry(), nullptr);

    // Every menu command carries the text of its row in the command table.
    const auto commands = Draxon::CLibraryMenu::Commands(pModule->Menu());
    EXPECT_EQ(commands.size(), 43u);
    for (const auto& [nCommand, sText] : commands) {
        const SCommand* pRow = FindCommand(nCommand, nCommand == 10);
        ASSERT_NE(pRow, nullptr) << nCommand;
        EXPECT_EQ(sText, QString::fromUtf8(pRow->szMenuText)) << nCommand;
    }
    std::vector<QString> popups;
    for (const Draxon::CMenuItem& item : pModule->Menu())
        if (item.IsPopup())
            popups.push_back(item.sText);
    EXPECT_EQ(popups, (std::vector<QString>{"Мастер сохранения", "Редактор", "Cимволы",
                                            "Линии связей", "Объекты", "Операции"}));

    const std::vector<std::int32_t> toolbar = {10, 1,  23, 22, 43, 44, 3,  24, 4,  5,  37,
                                               39, 38, 33, 34, 35, 36, 20, 7,  21, 18, 2,
                                               32, 27, 28, 30, 14, 40, 45, 46, 41, 42};
    EXPECT_EQ(pModule->Toolbar(), toolbar);
    EXPECT_EQ(ReadToolbar(101), toolbar);
    EXPECT_EQ(ReadToolbar(103),
              (std::vector<std::int32_t>{10, 1, 43, 44, 3, 24, 4,  5,  37, 39, 38, 33,
                                         20, 7, 21, 18, 2, 14, 40, 45, 46, 41, 42}));
    EXPECT_EQ(ReadToolbar(1034), (std::vector<std::int32_t>{34, 49}));

    // The reduced menu leaves out the save wizards and the later commands.
    QFile reduced(QStringLiteral(":/Voltrix/menu/8406.json"));
    ASSERT_TRUE(reduced.open(QIODevice::ReadOnly));
    const auto reducedCommands =
        Draxon::CLibraryMenu::Commands(Draxon::CLibraryMenu::ParseMenu(reduced.readAll()));
    for (const auto& [nCommand, sText] : reducedCommands) {
        EXPECT_FALSE(nCommand == 22 || nCommand == 23 || nCommand == 27 || nCommand == 28 ||
                     nCommand == 30 || nCommand == 32 || (nCommand >= 34 && nCommand <= 36) ||
                     nCommand >= 49)
            << nCommand;
        EXPECT_NE(nCommand, 1);
    }
    EXPECT_EQ(reducedCommands.size(), 24u);
}

TEST(VXLibrary, ExportsTheCursorCallbacksOfItsPlacements)
{
    QLibrary library(LibraryPath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_NE(library.resolve("UGOE7_CALLBACKPROCCURSOR"), nullptr);
    EXPECT_NE(library.resolve("LINECALLBACKPROCCURSOR"), nullptr);
}

#include "platform/core/vxerror.h"
#include "platform/draxon/program/librarymodule.h"
#include "platform/draxon/program/tests/testpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Draxon;

TEST(LibraryModuleTest, ExportsAreBoundByNameAndResourcesRead)
{
    const auto pLibrary = CLibraryModule::Load(TestLibraryPath());
    EXPECT_EQ(pLibrary->Name(), "DraxonTest");
    EXPECT_EQ(pLibrary->DisplayName(), "Проверка");
    const std::vector<std::pair<std::int32_t, QString>> commands{
        {1, "Отрезок"}, {2, "Метка"}, {3, "Новый лист"}, {4, "Лист по таймеру"}};
    EXPECT_EQ(CLibraryMenu::Commands(pLibrary->Menu()), commands);
    EXPECT_EQ(pLibrary->Toolbar(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(pLibrary->CommandImage(1).size(), QSize(16, 16));
    EXPECT_TRUE(pLibrary->CommandImage(2).isNull());

    ASSERT_NE(pLibrary->SpecPoint(), nullptr);
    double x = 0;
    double y = 0;
    EXPECT_EQ(pLibrary->SpecPoint()(5, 42, 0, u"", 3, &x, &y), 3);
    EXPECT_EQ(QPointF(x, y), QPointF(5, 42));
    EXPECT_EQ(pLibrary->SpecPoint()(5, 42, 9, u"", 0, &x, &y), -5);
    const FnCursorCallback fnCursor = pLibrary->CursorCallback("LINECALLBACKPROCCURSOR");
    ASSERT_NE(fnCursor, nullptr);
    fnCursor(7, -9);
    EXPECT_EQ(pLibrary->SpecPoint()(0, 0, 1, u"", 0, &x, &y), 0);
    EXPECT_EQ(QPointF(x, y), QPointF(7, -9));
    EXPECT_EQ(pLibrary->CursorCallback("BUSCALLBACKPROCCURSOR"), nullptr);
    ASSERT_NE(pLibrary->ObjInterfaceEntry(), nullptr);
    void* pObject = &x;
    pLibrary->ObjInterfaceEntry()(1, 8022, &pObject);
    EXPECT_EQ(pObject, nullptr);
}

TEST(LibraryModuleTest, WhatIsNoApplicationLibraryIsRefusedClearly)
{
    QTemporaryDir dir;
    QFile text(dir.filePath("libtext.so"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a library");
    text.close();
    const struct
    {
        QString sPath;
        QString sMessage;
    } cases[] = {
        {dir.filePath("libnone.so"), "Файл библиотеки не найден: " + dir.filePath("libnone.so")},
        {text.fileName(), "Невозможно загрузить библиотеку " + text.fileName()},
        {BinaryPath("libdraxoncore.so"), "нет функции LIBRARYNAME"},
    };
    for (const auto& c : cases) {
        try {
            CLibraryModule::Load(c.sPath);
            ADD_FAILURE() << "loaded " << c.sPath.toStdString();
        } catch (const CVXError& error) {
            EXPECT_TRUE(error.Message().contains(c.sMessage)) << error.Message().toStdString();
        }
    }
}

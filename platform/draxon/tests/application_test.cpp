#include "platform/core/vxerror.h"
#include "platform/draxon/draxonobject.h"
#include "platform/draxon/tests/hostfixture.h"

#include <QCoreApplication>
#include <QLibrary>

using namespace Draxon;

using ApplicationTest = CHostTest;

TEST_F(ApplicationTest, HostLibrariesHandOutTheOneModelOfTheProcess)
{
    const QString sDir = QCoreApplication::applicationDirPath();
    QLibrary api7(sDir + "/libdAPI7.so");
    QLibrary api5(sDir + "/libdAPI5.so");
    auto create7 = reinterpret_cast<IApplication* (*)()>(api7.resolve("CreateDraxonApplication"));
    auto create5 = reinterpret_cast<IDraxonObject* (*)()>(api5.resolve("CreateDraxonObject"));
    ASSERT_NE(create7, nullptr) << api7.errorString().toStdString();
    ASSERT_NE(create5, nullptr) << api5.errorString().toStdString();
    IDocument* pDoc = NewSheet();
    EXPECT_EQ(create7(), &App());
    EXPECT_EQ(create5()->Application(), &App());
    EXPECT_EQ(create7()->ActiveDocument(), pDoc);
}

TEST_F(ApplicationTest, LibraryCommandsRunByNumberAndByMenuText)
{
    std::vector<std::int32_t> ran;
    ILibrary* pLibrary = App().Libraries().AddLibrary(
        "Voltrix", "libVX.so", {{10, "Менеджер проектов..."}, {7, "Линия электрической связи"}},
        [&](std::int32_t n) { ran.push_back(n); });
    EXPECT_THROW(App().Libraries().AddLibrary("VOLTRIX", "x", {}, nullptr), CVXError);
    EXPECT_EQ(App().Libraries().ItemByName("voltrix"), pLibrary);
    EXPECT_EQ(pLibrary->CommandByText("Менеджер проектов..."), 10);
    EXPECT_EQ(pLibrary->CommandByText("Нет такой"), 0);
    EXPECT_TRUE(pLibrary->RunCommand(pLibrary->CommandByText("Менеджер проектов...")));
    EXPECT_TRUE(pLibrary->RunCommand(7));
    EXPECT_EQ(ran, (std::vector<std::int32_t>{10, 7}));
    EXPECT_TRUE(App().Libraries().Remove("Voltrix"));
    EXPECT_EQ(App().Libraries().ItemByName("Voltrix"), nullptr);
}

TEST_F(ApplicationTest, MessagesGoThroughTheMessageBoxServiceOwnedByTheMainWindow)
{
    using namespace VXWin;
    CMessageBoxService::Clear();
    App().SetMainWindow(42);
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    EXPECT_EQ(App().MessageBox("Сохранить?", "Voltrix", EMsgButtons::YesNo, EMsgIcon::Question),
              EMsgResult::No);
    EXPECT_EQ(CDraxonObject::Instance().Message("Команда запрещена"), EMsgResult::Ok);
    const auto shown = CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].sText, "Сохранить?");
    EXPECT_EQ(shown[0].hOwner, 42u);
    EXPECT_EQ(shown[1].sText, "Команда запрещена");
    App().SetMainWindow(0);
    CMessageBoxService::Clear();
}

#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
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

TEST_F(ApplicationTest, StatusBarProgressRunsThroughThe2DCalls)
{
    int nChanges = 0;
    App().SetStatusObserver([&] { ++nChanges; });
    const QString sText = "Автосохранение проектов Voltrix ...";
    const QString sEmpty;
    dr2dSetProgressPos(5, &sEmpty, false); // nothing runs yet
    EXPECT_FALSE(App().StatusProgress().bShown);
    EXPECT_EQ(App().StatusProgress().nPos, 0);

    dr2dStartProgress(0, 3, &sText, 1);
    SStatusProgress status = App().StatusProgress();
    EXPECT_TRUE(status.bShown);
    EXPECT_EQ(status.nMaximum, 3);
    EXPECT_EQ(status.nPos, 0);
    EXPECT_EQ(status.sText, sText);

    dr2dSetProgressPos(2, &sEmpty, false); // an empty text keeps the status text
    EXPECT_EQ(App().StatusProgress().nPos, 2);
    EXPECT_EQ(App().StatusProgress().sText, sText);
    dr2dSetProgressPos(9, nullptr, false); // held within the range
    EXPECT_EQ(App().StatusProgress().nPos, 3);
    const QString sStep = "Проект 2";
    dr2dSetProgressPos(-4, &sStep, false);
    EXPECT_EQ(App().StatusProgress().nPos, 0);
    EXPECT_EQ(App().StatusProgress().sText, sStep);

    dr2dStopProgress(&sEmpty, 1);
    status = App().StatusProgress();
    EXPECT_FALSE(status.bShown);
    EXPECT_EQ(status.nMaximum, 3);
    EXPECT_TRUE(status.sText.isEmpty());
    EXPECT_EQ(nChanges, 5);
    App().SetStatusObserver(nullptr);
}

TEST_F(ApplicationTest, AStatusRangeBelowItsMinimumIsEmpty)
{
    const QString sText = "Формирование данных Voltrix";
    dr2dStartProgress(10, 2, &sText, 1);
    EXPECT_EQ(App().StatusProgress().nMinimum, 10);
    EXPECT_EQ(App().StatusProgress().nMaximum, 10);
    dr2dSetProgressPos(11, nullptr, false);
    EXPECT_EQ(App().StatusProgress().nPos, 10);
}

#include "main/project/tests/sheetfixture.h"

#include "main/entry/host/cda.h"
#include "main/project/projectcontainer.h"
#include "main/settings/regappsettings.h"
#include "platform/win/batchmode.h"
#include "platform/win/windowmessages.h"

#include <QFileInfo>

class ProjectSave : public CProjectFileTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        m_project.SetName("Стенд");
        ASSERT_TRUE(m_project.GetProjectFile().CreateNew("Стенд"));
        m_project.GetProjectFile().SetPath(Path("Стенд.vxp"));
        ASSERT_TRUE(m_project.SaveToFile(false));
        m_saved = ReadBytes(Path("Стенд.vxp"));
        VXWin::CMessageBoxService::Clear();
    }
    void TearDown() override
    {
        VXWin::CMessageBoxService::SetPresenter(nullptr);
        VXWin::SetBatchMode(true);
        m_project.GetProjectFile().Clear();
        CProjectFileTest::TearDown();
    }

    CProject m_project;
    QByteArray m_saved;
};

TEST_F(ProjectSave, AFailedWriteIsRetriedUntilItSucceeds)
{
    m_project.SetDesignation("АБВГ.001");
    QDir().mkpath(Path("Стенд.vx~/x"));
    int nAsked = 0;
    VXWin::SetBatchMode(false);
    VXWin::CMessageBoxService::SetPresenter([&](const VXWin::SMessageBox& box) {
        EXPECT_EQ(box.sText, "Произошла ошибка при записи файла проекта!\n Возможно диск "
                             "переполнен, защищен от записи или у вас недостаточно прав доступа!");
        EXPECT_EQ(box.sCaption, "Ошибка");
        EXPECT_EQ(box.eButtons, VXWin::EMsgButtons::RetryCancel);
        EXPECT_EQ(box.eIcon, VXWin::EMsgIcon::Warning);
        // The second retry finds the obstacle gone.
        if (++nAsked == 2)
            QDir(Path("Стенд.vx~")).removeRecursively();
        return VXWin::EMsgResult::Retry;
    });
    EXPECT_TRUE(m_project.SaveToFile(false));
    EXPECT_EQ(nAsked, 2);
    EXPECT_NE(ReadBytes(Path("Стенд.vxp")), m_saved);
    EXPECT_EQ(ReadBytes(Path("Стенд.bak")), m_saved);
}

TEST_F(ProjectSave, CancelEndsTheSaveWithTheFileUnwritten)
{
    m_project.SetDesignation("АБВГ.002");
    QDir().mkpath(Path("Стенд.vx~/x"));
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Cancel);
    EXPECT_FALSE(m_project.SaveToFile(false));
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(ReadBytes(Path("Стенд.vxp")), m_saved);
    // Unanswered, the question cancels too.
    EXPECT_FALSE(m_project.SaveToFile(true));
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), 2u);
    EXPECT_EQ(m_project.GetDesignation(), "АБВГ.002");
}

TEST_F(ProjectSave, BackupCopyGoesBesideTheFileOrIntoTheConfiguredFolder)
{
    EXPECT_EQ(m_project.GetBackupCopyPath(), Path("Стенд.vx_"));
    WriteBytes(Path("Стенд.vx_"), "older backup");
    ASSERT_TRUE(m_project.CreateBackupCopy());
    EXPECT_EQ(ReadBytes(Path("Стенд.vx_")), m_saved);

    QDir().mkpath(Path("копии"));
    CRegAppSettings::Current().WriteProfileString("Сохранение", "Резервное копирование",
                                                  Path("копии") + '/');
    ASSERT_TRUE(m_project.CreateBackupCopy());
    EXPECT_EQ(ReadBytes(Path("копии/Стенд.vx_")), m_saved);
    CRegAppSettings::Current().WriteProfileString("Сохранение", "Резервное копирование",
                                                  Path("нет такой") + '/');
    EXPECT_FALSE(m_project.CreateBackupCopy());
    CRegAppSettings::Current().WriteProfileString("Сохранение", "Резервное копирование", "");
}

TEST_F(ProjectSave, SwitchingToTheOpenSheetDoesNothing)
{
    CSheetsDocument* pDoc = AddDocument(m_project);
    CTableSheet* pSheet = pDoc->Add<CTableSheet>(4, "Таблица");
    pSheet->SetOpen(true);
    m_project.SetDesignation("не сохранять");
    EXPECT_TRUE(m_project.CloseDocument(pSheet));
    EXPECT_EQ(ReadBytes(Path("Стенд.tmp")), m_saved);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(ProjectSave, RefusedSwitchesLeaveRedrawOn)
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    ASSERT_NE(pHost, nullptr);
    CSheetsDocument* pDoc = AddDocument(m_project);
    CTableSheet* pCurrent = pDoc->Add<CTableSheet>(4, "Текущий");
    CTableSheet* pTarget = pDoc->Add<CTableSheet>(6, "Другой");
    CProjectContainer::Instance().SetActiveSheet(pCurrent);

    // A current sheet that is not open.
    EXPECT_FALSE(m_project.CloseDocument(pTarget));
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText,
              "Неправильно получен идентификатор открытой страницы");

    // A modal dialog of the host has disabled its main window.
    VXWin::CMessageBoxService::Clear();
    pCurrent->SetOpen(true);
    QObject mainWindow;
    mainWindow.setProperty("enabled", false);
    const VXWin::HWnd hMain = VXWin::CreateWindowHandle(
        &mainWindow, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return 0; });
    pHost->SetMainWindow(hMain);
    EXPECT_FALSE(m_project.CloseDocument(pTarget));
    pHost->SetMainWindow(0);
    VXWin::DestroyWindowHandle(hMain);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown()[0].sText.startsWith("Нельзя закрыть документ!"));
    EXPECT_TRUE(pCurrent->IsOpen());
    EXPECT_TRUE(pHost->IsRedrawEnabled());
    CProjectContainer::Instance().SetActiveSheet(nullptr);
}

// The autosave tick through the library's real entry: the host runs the command the tick asks
// for, the command passes the entry's gates and saves the open project into its working copy.

#include "main/entry/autosave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/libraryentry.h"
#include "main/entry/tests/framefixture.h"
#include "main/project/projectcontainer.h"
#include "main/settings/settingstable.h"

#include <QDir>

namespace {

constexpr int kTemporaryFolderSetting = 7;
constexpr int kIntervalSetting = 15;

class AutoSaveThroughEntry : public CFrameTest
{
protected:
    void SetUp() override
    {
        CFrameTest::SetUp();
        ChooseDatabase();
        while (CAutoSave::GetLockCount() > 0) // what an earlier test may have left
            CAutoSave::Unlock();
        const QString sWork = m_dir.filePath(QStringLiteral("work")) + '/';
        QDir().mkpath(sWork);
        WriteStringSetting(kTemporaryFolderSetting, sWork);
        ResetHostLibraryCache();
        App().Libraries().Remove("Voltrix");
        App().Libraries().AddLibrary("Voltrix", "libVX.so", {},
                                     [](std::int32_t n) { LIBRARYENTRY(n); });
    }
    void TearDown() override
    {
        CAutoSave::KillTimer();
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        while (!container.GetProjects().empty()) {
            CProject* pProject = container.GetProjects().front().get();
            pProject->GetProjectFile().Clear();
            container.RemoveProject(pProject->GetProjectNumber());
        }
        App().Libraries().Remove("Voltrix");
        ResetHostLibraryCache();
        CFrameTest::TearDown();
    }
};

} // namespace

TEST_F(AutoSaveThroughEntry, TheTickSavesTheProjectThroughTheLibraryEntry)
{
    CProject* pProject = CProjectContainer::Instance().AddProject();
    pProject->SetName("Авто");
    ASSERT_TRUE(pProject->GetProjectFile().CreateNew("Авто"));
    pProject->GetProjectFile().SetPath(m_dir.filePath("Авто.vxp"));
    ASSERT_TRUE(pProject->SaveToFile(false));
    pProject->SetDesignation("АБВГ.003");
    ASSERT_FALSE(pProject->GetProjectFile().IsModified());

    WriteSetting(kIntervalSetting, 3);
    ASSERT_TRUE(CAutoSave::Start());
    AutoSaveTimerProc(0, 0);

    EXPECT_TRUE(pProject->GetProjectFile().IsModified()) << "the working copy took the change";
    EXPECT_EQ(g_nRunningCommand, 0);
    EXPECT_EQ(CAutoSave::GetLockCount(), 0) << "the command gave its lock back";
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), 180000);
}

TEST_F(AutoSaveThroughEntry, TheStatusBarCountsTheSavedProjectsAndIsClearedAfterwards)
{
    for (const char* szName : {"Первый", "Второй"}) {
        CProject* pProject = CProjectContainer::Instance().AddProject();
        pProject->SetName(szName);
        ASSERT_TRUE(pProject->GetProjectFile().CreateNew(szName));
        pProject->GetProjectFile().SetPath(m_dir.filePath(QString::fromUtf8(szName) + ".vxp"));
    }
    // What the host's status bar shows at each change.
    std::vector<Draxon::SStatusProgress> seen;
    App().SetStatusObserver([&] { seen.push_back(App().StatusProgress()); });
    ASSERT_TRUE(CAutoSave::Start());
    AutoSaveTimerProc(0, 0);
    App().SetStatusObserver(nullptr);

    ASSERT_EQ(seen.size(), 4u) << "start, two projects, stop";
    EXPECT_TRUE(seen[0].bShown);
    EXPECT_EQ(seen[0].nMinimum, 0);
    EXPECT_EQ(seen[0].nMaximum, 2);
    EXPECT_EQ(seen[0].nPos, 0);
    EXPECT_EQ(seen[0].sText, "Автосохранение проектов Voltrix ...");
    EXPECT_EQ(seen[1].nPos, 1);
    EXPECT_EQ(seen[2].nPos, 2);
    EXPECT_EQ(seen[2].sText, "Автосохранение проектов Voltrix ...");
    const Draxon::SStatusProgress after = App().StatusProgress();
    EXPECT_FALSE(after.bShown);
    EXPECT_EQ(after.nPos, 2);
    EXPECT_TRUE(after.sText.isEmpty());
}

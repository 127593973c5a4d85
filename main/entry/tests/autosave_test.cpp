#include "main/entry/autosave.h"
#include "main/entry/tests/entryfixture.h"
#include "main/project/tests/sheetfixture.h"

#include "main/settings/settingstable.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int kIntervalSetting = 15;

class AutoSave : public CEntryTest
{
protected:
    void SetUp() override
    {
        CEntryTest::SetUp();
        ResetState();
    }
    void TearDown() override
    {
        ResetState();
        CEntryTest::TearDown();
    }
    static void ResetState()
    {
        CAutoSave::KillTimer();
        while (CAutoSave::GetLockCount() > 0)
            CAutoSave::Unlock();
    }
    static void StartWithInterval(std::int32_t nMinutes)
    {
        WriteSetting(kIntervalSetting, nMinutes);
        CAutoSave::Start();
    }
    static void Tick() { AutoSaveTimerProc(0, 0); }
};

} // namespace

TEST_F(AutoSave, PeriodFollowsTheIntervalSetting)
{
    struct
    {
        std::int32_t nMinutes;
        std::int32_t nPeriod;
    } cases[] = {{3, 180000}, {5, 300000}, {1, 60000}, {0, 60000}, {-4, 60000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMinutes);
        CAutoSave::KillTimer();
        StartWithInterval(c.nMinutes);
        EXPECT_TRUE(CAutoSave::IsTimerRunning());
        EXPECT_EQ(CAutoSave::GetConfiguredPeriod(), c.nPeriod);
        EXPECT_EQ(CAutoSave::GetCurrentPeriod(), c.nPeriod);
    }
}

TEST_F(AutoSave, ChangedIntervalRestartsTheTimerAndSameIntervalKeepsIt)
{
    WriteSetting(kIntervalSetting, 3);
    ASSERT_TRUE(CAutoSave::Start());
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), 180000);

    EXPECT_FALSE(CAutoSave::Start()) << "a running timer with the same interval stays";
    EXPECT_TRUE(CAutoSave::IsTimerRunning());
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), 180000);

    WriteSetting(kIntervalSetting, 5);
    EXPECT_TRUE(CAutoSave::Start());
    EXPECT_TRUE(CAutoSave::IsTimerRunning());
    EXPECT_EQ(CAutoSave::GetConfiguredPeriod(), 300000);
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), 300000);

    CAutoSave::KillTimer();
    EXPECT_FALSE(CAutoSave::IsTimerRunning());
    EXPECT_TRUE(CAutoSave::Start()) << "a killed timer starts again";
}

TEST_F(AutoSave, ATickUnderTheLockRetriesAfterTenSecondsAndTheFirstFreeTickSaves)
{
    CProjectContainer::Instance().AddProject();
    StartWithInterval(3);
    CAutoSave::Lock();
    CAutoSave::Lock();

    Tick();
    EXPECT_TRUE(m_requested.empty());
    EXPECT_TRUE(CAutoSave::IsTimerRunning());
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), CAutoSave::kRetryPeriod);
    CAutoSave::Unlock();
    Tick();
    EXPECT_TRUE(m_requested.empty()) << "still locked once";
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), CAutoSave::kRetryPeriod);

    CAutoSave::Unlock();
    Tick();
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{CAutoSave::kCommand});
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), 180000);
    EXPECT_TRUE(CAutoSave::IsTimerRunning());
}

TEST_F(AutoSave, WhatATickRequests)
{
    struct
    {
        const char* szName;
        bool bProject;
        bool bHostSheet;
        std::uint32_t nLibraryID;
        bool bRequested;
        std::int32_t nPeriodAfter;
    } cases[] = {
        {"no project open", false, false, 0, false, 180000},
        {"project, no host document", true, false, 0, true, 180000},
        {"project, active project sheet", true, true, 7, true, 180000},
        {"project, active document of no project", true, true, 0, false, CAutoSave::kRetryPeriod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        CloseHostDocuments();
        m_requested.clear();
        CProjectContainer& container = CProjectContainer::Instance();
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
        if (c.bProject)
            container.AddProject();
        if (c.bHostSheet)
            NewHostSheet(c.nLibraryID);
        CAutoSave::KillTimer();
        StartWithInterval(3);

        Tick();
        EXPECT_EQ(m_requested.size(), c.bRequested ? 1u : 0u);
        EXPECT_EQ(CAutoSave::GetCurrentPeriod(), c.nPeriodAfter);
    }
}

TEST_F(AutoSave, TheRealTimerTicksIntoTheCommand)
{
    CProjectContainer::Instance().AddProject();
    StartWithInterval(3);
    // A short period in place of the configured one: the first tick restores it.
    CAutoSave::KillTimer();
    ASSERT_TRUE(CAutoSave::SetTimer(1));
    for (int i = 0; i < 5000 && m_requested.empty(); ++i) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{CAutoSave::kCommand});
    EXPECT_EQ(CAutoSave::GetCurrentPeriod(), 180000);
    EXPECT_TRUE(CAutoSave::IsTimerRunning());
}

TEST_F(AutoSave, TicksWithoutATimerAndRefusedRequestsChangeNothing)
{
    CProjectContainer::Instance().AddProject();
    Tick();
    EXPECT_TRUE(m_requested.empty()) << "no timer";

    StartWithInterval(3);
    Host().Libraries().Remove("Voltrix");
    ResetHostLibraryCache();
    Tick(); // the host knows no such library: the tick ends quietly
    EXPECT_TRUE(CAutoSave::IsTimerRunning());
    Host().Libraries().AddLibrary("Voltrix", "libVX.so", {},
                                  [this](std::int32_t n) { m_requested.push_back(n); });
    ResetHostLibraryCache();
    Tick();
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{CAutoSave::kCommand});
}

TEST_F(AutoSave, LockCountNeverGoesBelowZero)
{
    CAutoSave::Unlock();
    EXPECT_EQ(CAutoSave::GetLockCount(), 0);
    {
        CAutoSave::CLock lock;
        EXPECT_EQ(CAutoSave::GetLockCount(), 1);
        {
            CAutoSave::CLock inner;
            EXPECT_EQ(CAutoSave::GetLockCount(), 2);
        }
        EXPECT_EQ(CAutoSave::GetLockCount(), 1);
    }
    EXPECT_EQ(CAutoSave::GetLockCount(), 0);
    CAutoSave::Unlock();
    EXPECT_EQ(CAutoSave::GetLockCount(), 0);
}

namespace {

class AutoSaveRun : public CProjectFileTest
{
protected:
    void TearDown() override
    {
        CProjectContainer& container = CProjectContainer::Instance();
        container.SetActiveSheet(nullptr);
        while (Host().DocumentCount() > 0)
            Host().Document(0)->Close();
        while (!container.GetProjects().empty()) {
            CProject* pProject = container.GetProjects().front().get();
            pProject->GetProjectFile().Clear();
            container.RemoveProject(pProject->GetProjectNumber());
        }
        CTableSheet::SetProjectManagerState(false, false);
        CProjectFileTest::TearDown();
    }
    CProject* NewSavedProject(const QString& sName)
    {
        CProject* pProject = CProjectContainer::Instance().AddProject();
        pProject->SetName(sName);
        EXPECT_TRUE(pProject->GetProjectFile().CreateNew(sName));
        pProject->GetProjectFile().SetPath(Path(sName + ".vxp"));
        EXPECT_TRUE(pProject->SaveToFile(false));
        return pProject;
    }
};

} // namespace

TEST_F(AutoSaveRun, EveryProjectGoesIntoItsWorkingCopyAndTheCurrentSheetFirst)
{
    CTableSheet::SetProjectManagerState(true, false);
    CProject* pFirst = NewSavedProject("Первый");
    CProject* pSecond = NewSavedProject("Второй");

    // The current sheet of the first project, edited in the host.
    CTableSheet* pSheet = AddDocument(*pFirst)->Add<CTableSheet>(4, "Перечень");
    Draxon::IDocument* pHostDoc = Host().AddDocument(Draxon::EDocKind::Specification, false);
    const QString sSheetPath = pFirst->GetProjectFile().GetSheetFilePath(*pSheet);
    pHostDoc->SaveAs(sSheetPath);
    pHostDoc->Close();
    pSheet->SetFilePath(sSheetPath);
    pSheet->SetEdited(true);
    ASSERT_TRUE(pFirst->SaveToFile(false));
    ASSERT_TRUE(pSheet->OpenSheet());
    pSheet->GetHostDocument()->SetStampCell(2, "Правка");
    pSheet->GetHostDocument()->SetModified(true);
    pSecond->SetDesignation("АБВГ.002");

    const QByteArray firstFile = ReadBytes(Path("Первый.vxp"));
    const QByteArray secondFile = ReadBytes(Path("Второй.vxp"));
    ASSERT_FALSE(pFirst->GetProjectFile().IsModified());
    ASSERT_FALSE(pSecond->GetProjectFile().IsModified());

    CAutoSave::Run();

    EXPECT_FALSE(pSheet->GetHostDocument()->IsModified()) << "the sheet was saved";
    EXPECT_TRUE(pFirst->GetProjectFile().IsModified());
    EXPECT_TRUE(pSecond->GetProjectFile().IsModified());
    EXPECT_EQ(ReadBytes(Path("Первый.vxp")), firstFile) << "project files stay as they were";
    EXPECT_EQ(ReadBytes(Path("Второй.vxp")), secondFile);

    // The working copy holds the sheet's edit: a full save from it carries it into the file.
    ASSERT_TRUE(pSheet->CloseSheet());
    ASSERT_TRUE(pFirst->SaveToFile(false));
    ASSERT_TRUE(pSheet->OpenSheet());
    EXPECT_EQ(pSheet->GetHostDocument()->StampCell(2), "Правка");
}

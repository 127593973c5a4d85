#include "main/entry/tests/entryfixture.h"
#include "main/entry/tests/testprojectmanager.h"
#include "main/entry/updatecheck.h"
#include "main/entry/vxapp.h"

#include <QCoreApplication>
#include <QThread>

#include <QRandomGenerator>

namespace {

class UpdateCheck : public CEntryTest
{
protected:
    void SetUp() override
    {
        CEntryTest::SetUp();
        CUpdateCheck::KillTimer();
    }
    void TearDown() override
    {
        CUpdateCheck::KillTimer();
        CEntryTest::TearDown();
    }
};

} // namespace

TEST(UpdateCheckDelay, IsNeverZeroNorSixtyMinutes)
{
    struct
    {
        std::uint32_t nDrawn;
        std::int32_t nMinutes;
    } cases[] = {{0, 1},    {1, 1},   {59, 59}, {60, 1},           {61, 1},
                 {119, 59}, {120, 1}, {7, 7},   {0xFFFFFFFFu, 15}, {0xFFFFFFF0u, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CUpdateCheck::DelayMinutes(c.nDrawn), c.nMinutes) << c.nDrawn;

    // Numbers drawn from seeded generators stay in range as well.
    for (quint32 nSeed : {1u, 42u, 1234567u, 0xDEADBEEFu}) {
        QRandomGenerator generator(nSeed);
        for (int i = 0; i < 1000; ++i) {
            const std::int32_t nMinutes = CUpdateCheck::DelayMinutes(generator.generate());
            ASSERT_GE(nMinutes, 1);
            ASSERT_LE(nMinutes, 59);
        }
    }
}

TEST_F(UpdateCheck, StartsOnceWithADelayOfWholeMinutes)
{
    ASSERT_TRUE(CUpdateCheck::Start());
    EXPECT_TRUE(CUpdateCheck::IsTimerRunning());
    const std::int32_t nPeriod = CUpdateCheck::GetPeriod();
    EXPECT_EQ(nPeriod % 60000, 0);
    EXPECT_GE(nPeriod, 60000);
    EXPECT_LE(nPeriod, 59 * 60000);

    EXPECT_FALSE(CUpdateCheck::Start()) << "the timer is already waiting";
    EXPECT_EQ(CUpdateCheck::GetPeriod(), nPeriod);
}

TEST_F(UpdateCheck, TheTickEndsTheTimerAndRequestsTheCheckOnce)
{
    UpdateCheckTimerProc(0, 0);
    EXPECT_TRUE(m_requested.empty()) << "no timer";

    ASSERT_TRUE(CUpdateCheck::Start());
    UpdateCheckTimerProc(0, 0);
    EXPECT_FALSE(CUpdateCheck::IsTimerRunning());
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{CUpdateCheck::kCommand});
    UpdateCheckTimerProc(0, 0);
    EXPECT_EQ(m_requested.size(), 1u) << "one-shot";
    EXPECT_TRUE(CUpdateCheck::Start()) << "a new opening starts it again";
}

TEST_F(UpdateCheck, TheRealTimerTicksOnceIntoTheCommand)
{
    ASSERT_TRUE(CUpdateCheck::SetTimer(1));
    for (int i = 0; i < 5000 && m_requested.empty(); ++i) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(m_requested, std::vector<std::int32_t>{CUpdateCheck::kCommand});
    EXPECT_FALSE(CUpdateCheck::IsTimerRunning());
}

TEST_F(UpdateCheck, TheCommandRunsTheProjectManagersCheck)
{
    RunUpdateCheck(); // no project manager: nothing to do
    CTestProjectManager manager;
    CVXApp::Instance().SetProjectManager(&manager);
    RunUpdateCheck();
    CVXApp::Instance().SetProjectManager(nullptr);
    EXPECT_EQ(manager.m_nUpdateChecks, 1);
}

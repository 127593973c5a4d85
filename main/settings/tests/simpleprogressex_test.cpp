#include "main/settings/simpleprogressex.h"
#include "platform/draxon/application.h"

#include <gtest/gtest.h>

using Draxon::CApplication;
using Draxon::SStatusProgress;

namespace {

class SimpleProgressEx : public ::testing::Test
{
protected:
    void SetUp() override { CApplication::Instance().CloseAllDocuments(); }
    void TearDown() override
    {
        CApplication::Instance().SetStatusObserver(nullptr);
        CApplication::Instance().CloseAllDocuments();
    }
    static SStatusProgress Status() { return CApplication::Instance().StatusProgress(); }
};

} // namespace

TEST_F(SimpleProgressEx, DrivesTheHostsStatusBarAndStopsItWhenDestroyed)
{
    {
        CSimpleProgressEx progress(true);
        progress.Start(0, 4, "Формирование данных Voltrix");
        EXPECT_TRUE(Status().bShown);
        EXPECT_EQ(Status().nMaximum, 4);
        progress.SetPos(3, QString(), false);
        EXPECT_EQ(Status().nPos, 3);
        EXPECT_EQ(Status().sText, "Формирование данных Voltrix");
    }
    EXPECT_FALSE(Status().bShown);
    EXPECT_EQ(Status().nPos, 3);
    EXPECT_TRUE(Status().sText.isEmpty());
}

TEST_F(SimpleProgressEx, ADisabledIndicatorMakesNoHostCall)
{
    int nCalls = 0;
    CApplication::Instance().SetStatusObserver([&] { ++nCalls; });
    {
        CSimpleProgressEx progress(false);
        progress.Start(0, 4, "Текст");
        progress.SetPos(2, "Шаг", true);
        progress.Stop("Конец");
    }
    EXPECT_EQ(nCalls, 0);
    EXPECT_FALSE(Status().bShown);
    EXPECT_TRUE(Status().sText.isEmpty());
}

#include "platform/win/filemapping.h"
#include "platform/win/namedevent.h"
#include "platform/win/namedmutex.h"
#include "platform/win/sharedobject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using namespace VXWin;

namespace {

// A real second process running the test peer.
class CPeer
{
public:
    explicit CPeer(const QStringList& args)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/vx_win_peer"));
        m_process.setArguments(args);
        m_process.start();
    }
    ~CPeer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Waits for the next line the peer prints.
    QByteArray Line()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }
    void Tell()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten(10000);
    }
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Exit code, or -1 when it did not end normally in time.
    int Finish()
    {
        if (!m_process.waitForFinished(20000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }

private:
    QProcess m_process;
};

} // namespace

TEST(NamedEventTest, ResetModesAndStates)
{
    const struct
    {
        bool bManual;
        bool bInitial;
        EWaitResult eFirst;
        EWaitResult eSecond;
    } cases[] = {
        {true, true, EWaitResult::Signalled, EWaitResult::Signalled},
        {false, true, EWaitResult::Signalled, EWaitResult::Timeout},
        {true, false, EWaitResult::Timeout, EWaitResult::Timeout},
        {false, false, EWaitResult::Timeout, EWaitResult::Timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "manual " << c.bManual << " initial " << c.bInitial);
        bool bExisted = true;
        auto pEvent =
            CNamedEvent::Create(QStringLiteral("VXRotateEvent"), c.bManual, c.bInitial, &bExisted);
        ASSERT_TRUE(pEvent);
        EXPECT_FALSE(bExisted);
        EXPECT_EQ(pEvent->IsManualReset(), c.bManual);
        auto pOther = CNamedEvent::Open(QStringLiteral("VXRotateEvent"));
        ASSERT_TRUE(pOther);
        EXPECT_EQ(pOther->Wait(0), c.eFirst);
        EXPECT_EQ(pEvent->Wait(0), c.eSecond);
        pOther->Set();
        EXPECT_EQ(pEvent->Wait(0), EWaitResult::Signalled);
        EXPECT_EQ(pEvent->Wait(0), c.bManual ? EWaitResult::Signalled : EWaitResult::Timeout);
        pOther->Reset();
        EXPECT_EQ(pEvent->Wait(10), EWaitResult::Timeout);
    }
}

TEST(NamedEventTest, OpenCreateAndExistsSemantics)
{
    EXPECT_FALSE(CNamedEvent::Open(QStringLiteral("VXBusyEvent")));
    auto pEvent = CNamedEvent::Create(QStringLiteral("VXBusyEvent"), true, false);
    ASSERT_TRUE(pEvent);
    bool bExisted = false;
    // A second create gets the existing event with its mode and state.
    auto pAgain = CNamedEvent::Create(QStringLiteral("VXBusyEvent"), false, true, &bExisted);
    ASSERT_TRUE(pAgain);
    EXPECT_TRUE(bExisted);
    EXPECT_TRUE(pAgain->IsManualReset());
    EXPECT_EQ(pAgain->Wait(0), EWaitResult::Timeout);
    // One namespace for every kind of object.
    EXPECT_FALSE(CNamedMutex::Open(QStringLiteral("VXBusyEvent")));
    EXPECT_FALSE(CFileMapping::Create(QStringLiteral("VXBusyEvent"), 16));
    EXPECT_FALSE(CNamedEvent::Open(QString()));
    EXPECT_FALSE(CNamedEvent::Create(QString(300, 'x'), true, false));
    // Names are exact, any text is allowed.
    auto pOdd = CNamedEvent::Create(QStringLiteral("Событие/1 %"), true, true);
    ASSERT_TRUE(pOdd);
    EXPECT_FALSE(CNamedEvent::Open(QStringLiteral("событие/1 %")));
    EXPECT_EQ(CNamedEvent::Open(QStringLiteral("Событие/1 %"))->Wait(0), EWaitResult::Signalled);
    // The event vanishes with its last handle.
    pEvent.reset();
    EXPECT_TRUE(CNamedEvent::Open(QStringLiteral("VXBusyEvent")));
    pAgain.reset();
    EXPECT_FALSE(CNamedEvent::Open(QStringLiteral("VXBusyEvent")));
}

TEST(NamedEventTest, PulseReleasesWaitersAndLeavesItReset)
{
    for (const bool bManual : {true, false}) {
        auto pEvent = CNamedEvent::Create(QStringLiteral("ZEV_EVENT"), bManual, false);
        ASSERT_TRUE(pEvent);
        pEvent->Pulse(); // no one waits: nothing happens
        EXPECT_EQ(pEvent->Wait(0), EWaitResult::Timeout);
        std::atomic<bool> bReleased = false;
        std::thread waiter([&] {
            auto pMine = CNamedEvent::Open(QStringLiteral("ZEV_EVENT"));
            bReleased = pMine && pMine->Wait(20000) == EWaitResult::Signalled;
        });
        // The waiter may not be waiting yet; pulse until it is released.
        for (int i = 0; i < 2000 && !bReleased; ++i) {
            pEvent->Pulse();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        waiter.join();
        EXPECT_TRUE(bReleased);
        EXPECT_EQ(pEvent->Wait(0), EWaitResult::Timeout);
    }
}

TEST(NamedEventTest, SignalCrossesProcesses)
{
    auto pEvent = CNamedEvent::Create(QStringLiteral("VXFlipEvent"), true, false);
    ASSERT_TRUE(pEvent);
    {
        CPeer peer(
            {QStringLiteral("event-wait"), QStringLiteral("VXFlipEvent"), QStringLiteral("20000")});
        ASSERT_EQ(peer.Line(), "waiting");
        pEvent->Set();
        EXPECT_EQ(peer.Finish(), 0);
    }
    pEvent->Reset();
    {
        CPeer peer(
            {QStringLiteral("event-wait"), QStringLiteral("VXFlipEvent"), QStringLiteral("50")});
        EXPECT_EQ(peer.Finish(), 1);
    }
    {
        CPeer peer({QStringLiteral("event-set"), QStringLiteral("VXFlipEvent")});
        EXPECT_EQ(pEvent->Wait(20000), EWaitResult::Signalled);
        EXPECT_EQ(peer.Finish(), 0);
    }
    CPeer missing({QStringLiteral("event-set"), QStringLiteral("NoSuchEvent")});
    EXPECT_EQ(missing.Finish(), 2);
}

TEST(NamedMutexTest, OwnershipIsRecursiveAndOnlyTheOwnerReleases)
{
    auto pMutex = CNamedMutex::Create(QStringLiteral("ZEV_MUTEX"), true);
    ASSERT_TRUE(pMutex);
    EXPECT_EQ(pMutex->Wait(0), EWaitResult::Signalled);
    std::atomic<int> nOtherThread = -1;
    std::thread other([&] {
        auto pMine = CNamedMutex::Open(QStringLiteral("ZEV_MUTEX"));
        nOtherThread = static_cast<int>(pMine->Wait(20)) * 10 + (pMine->Release() ? 1 : 0);
    });
    other.join();
    EXPECT_EQ(nOtherThread, static_cast<int>(EWaitResult::Timeout) * 10);
    EXPECT_TRUE(pMutex->Release());
    EXPECT_TRUE(pMutex->Release());
    EXPECT_FALSE(pMutex->Release());
    EXPECT_FALSE(CNamedEvent::Open(QStringLiteral("ZEV_MUTEX")));
}

TEST(NamedMutexTest, HandedOverBetweenProcesses)
{
    auto pMutex = CNamedMutex::Create(QStringLiteral("ZEV_MUTEX"), false);
    ASSERT_TRUE(pMutex);
    CPeer peer({QStringLiteral("mutex-hold"), QStringLiteral("ZEV_MUTEX")});
    ASSERT_EQ(peer.Line(), "owned");
    EXPECT_EQ(pMutex->Wait(30), EWaitResult::Timeout);
    EXPECT_FALSE(pMutex->Release());
    peer.Tell();
    EXPECT_EQ(pMutex->Wait(20000), EWaitResult::Signalled);
    EXPECT_EQ(peer.Finish(), 0);
    EXPECT_TRUE(pMutex->Release());
}

TEST(NamedMutexTest, DeadOwnerLeavesItAbandoned)
{
    auto pMutex = CNamedMutex::Create(QStringLiteral("ZEV_MUTEX"), false);
    ASSERT_TRUE(pMutex);
    {
        CPeer peer({QStringLiteral("mutex-abandon"), QStringLiteral("ZEV_MUTEX")});
        ASSERT_EQ(peer.Line(), "owned");
        EXPECT_EQ(peer.Finish(), 0);
    }
    EXPECT_EQ(pMutex->Wait(20000), EWaitResult::Abandoned);
    EXPECT_TRUE(pMutex->Release());
    EXPECT_EQ(pMutex->Wait(0), EWaitResult::Signalled);
    EXPECT_TRUE(pMutex->Release());

    // A waiter already blocked sees the owner die, too.
    CPeer killed({QStringLiteral("mutex-hold"), QStringLiteral("ZEV_MUTEX")});
    ASSERT_EQ(killed.Line(), "owned");
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        killed.Kill();
    });
    EXPECT_EQ(pMutex->Wait(20000), EWaitResult::Abandoned);
    killer.join();
    EXPECT_TRUE(pMutex->Release());
}

TEST(FileMappingTest, WrittenByOneProcessReadByAnother)
{
    bool bExisted = true;
    auto pMapping = CFileMapping::Create(QStringLiteral("ZEV_FILE_MAPPING"), 61440, &bExisted);
    ASSERT_TRUE(pMapping);
    EXPECT_FALSE(bExisted);
    EXPECT_EQ(pMapping->Size(), 61440u);
    unsigned char* p = pMapping->Map();
    ASSERT_TRUE(p);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[61439], 0);
    {
        CPeer peer({QStringLiteral("map-write"), QStringLiteral("ZEV_FILE_MAPPING"),
                    QStringLiteral("запрос 1001")});
        ASSERT_EQ(peer.Finish(), 0);
    }
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(p)), QStringLiteral("запрос 1001"));
    std::strcpy(reinterpret_cast<char*>(p), "reply");
    CPeer reader({QStringLiteral("map-read"), QStringLiteral("ZEV_FILE_MAPPING")});
    EXPECT_EQ(reader.Line(), "reply");
    EXPECT_EQ(reader.Finish(), 0);
    EXPECT_EQ(pMapping->Map(61440), p);
    EXPECT_FALSE(pMapping->Map(61441));
}

TEST(FileMappingTest, ExistingMappingKeepsItsSizeAndVanishesWithItsHolder)
{
    CPeer holder({QStringLiteral("map-hold"), QStringLiteral("VX2PLM"), QStringLiteral("8"),
                  QStringLiteral("answer")});
    ASSERT_EQ(holder.Line(), "ready");
    auto pOpened = CFileMapping::Open(QStringLiteral("VX2PLM"));
    ASSERT_TRUE(pOpened);
    EXPECT_EQ(pOpened->Size(), 8u);
    EXPECT_STREQ(reinterpret_cast<const char*>(pOpened->Map(7)), "answer");
    EXPECT_FALSE(pOpened->Map(9));
    bool bExisted = false;
    auto pCreated = CFileMapping::Create(QStringLiteral("VX2PLM"), 4096, &bExisted);
    ASSERT_TRUE(pCreated);
    EXPECT_TRUE(bExisted);
    EXPECT_EQ(pCreated->Size(), 8u);
    EXPECT_FALSE(pCreated->Map(4096));
    pOpened.reset();
    pCreated.reset();
    holder.Tell();
    EXPECT_EQ(holder.Finish(), 0);
    EXPECT_FALSE(CFileMapping::Open(QStringLiteral("VX2PLM")));

    // A holder that is killed does not keep its mapping alive.
    CPeer killed({QStringLiteral("map-hold"), QStringLiteral("PLM2VX"), QStringLiteral("8"),
                  QStringLiteral("x")});
    ASSERT_EQ(killed.Line(), "ready");
    EXPECT_TRUE(CFileMapping::Open(QStringLiteral("PLM2VX")));
    killed.Kill();
    EXPECT_FALSE(CFileMapping::Open(QStringLiteral("PLM2VX")));
    bExisted = true;
    auto pFresh = CFileMapping::Create(QStringLiteral("PLM2VX"), 16, &bExisted);
    ASSERT_TRUE(pFresh);
    EXPECT_FALSE(bExisted);
    EXPECT_EQ(pFresh->Size(), 16u);
}

TEST(FileMappingTest, SizeNeverPassesWhatThisProcessMapped)
{
    auto pMapping = CFileMapping::Create(QStringLiteral("VX2PLM"), 64);
    ASSERT_TRUE(pMapping);
    // Another process of the user rewrites the shared header's size.
    auto pRaw = Detail::CSharedObject::Open(QStringLiteral("VX2PLM"), Detail::EObjectKind::Mapping);
    ASSERT_TRUE(pRaw);
    pRaw->Header().nDataSize = std::uint64_t(1) << 30;
    EXPECT_LE(pMapping->Size(), pRaw->MappedDataSize());
    EXPECT_FALSE(pMapping->Map(std::uint64_t(1) << 20));
}

#include "platform/win/windowmessages.h"

#include "platform/win/messagechannel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

using namespace VXWin;

namespace {

constexpr std::uint32_t kA = kWmUser + 1;
constexpr std::uint32_t kB = kWmUser + 2;
constexpr std::uint32_t kC = kWmUser + 3;

// A window object that records what its own procedure receives.
struct CLoggingWindow
{
    CLoggingWindow()
    {
        hWnd = CreateWindowHandle(&object, [this](const SMessage& msg, const FnPrevious&) {
            log.push_back(msg);
            return static_cast<std::int64_t>(msg.wParam) + 1;
        });
    }
    std::vector<std::uint32_t> Messages() const
    {
        std::vector<std::uint32_t> n;
        for (const SMessage& msg : log)
            n.push_back(msg.nMessage);
        return n;
    }

    QObject object;
    HWnd hWnd = 0;
    std::vector<SMessage> log;
};

// Runs the event loop until the condition holds (or a generous limit passes).
template <typename F>
bool RunUntil(F condition)
{
    QDeadlineTimer deadline(20000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

QString PeerProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer");
}

// The peer's next line, read while this process goes on serving its messages.
QByteArray NextLine(QProcess& peer)
{
    RunUntil([&] { return peer.canReadLine() || peer.state() == QProcess::NotRunning; });
    return peer.readLine().trimmed();
}

// A handle that names a window of the process.
HWnd HandleIn(std::int64_t nPid)
{
    return static_cast<HWnd>(nPid) << 32 | 1;
}

} // namespace

TEST(WindowMessagesTest, SentMessagesRunAtOncePostedOnesInOrderLater)
{
    CLoggingWindow window;
    ASSERT_NE(window.hWnd, 0u);
    EXPECT_EQ(window.hWnd >> 32, static_cast<HWnd>(::getpid()));
    EXPECT_EQ(WindowHandle(&window.object), window.hWnd);
    EXPECT_EQ(WindowObject(window.hWnd), &window.object);
    EXPECT_TRUE(PostMessage(window.hWnd, kA, 1, -1));
    EXPECT_EQ(SendMessage(window.hWnd, kB, 41, 0), 42);
    EXPECT_TRUE(PostMessage(window.hWnd, kC, 3, 0));
    EXPECT_EQ(window.Messages(), (std::vector<std::uint32_t>{kB}));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Messages(), (std::vector<std::uint32_t>{kB, kA, kC}));
    ASSERT_EQ(window.log.size(), 3u);
    EXPECT_EQ(window.log[1].hWnd, window.hWnd);
    EXPECT_EQ(window.log[1].wParam, 1u);
    EXPECT_EQ(window.log[1].lParam, -1);
}

TEST(WindowMessagesTest, HandleEndsWithItsWindow)
{
    HWnd hWnd = 0;
    std::vector<std::uint32_t> seen;
    {
        QObject object;
        hWnd = CreateWindowHandle(&object, [&](const SMessage& msg, const FnPrevious&) {
            seen.push_back(msg.nMessage);
            return 0;
        });
        EXPECT_EQ(CreateWindowHandle(&object, [](const SMessage&, const FnPrevious&) { return 0; }),
                  0u);
        ASSERT_TRUE(PostMessage(hWnd, kA, 0, 0)); // still queued when the window goes
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_FALSE(PostMessage(hWnd, kA, 0, 0));
    EXPECT_EQ(SendMessage(hWnd, kA, 0, 0), 0);
    EXPECT_EQ(SubclassWindow(hWnd, [](const SMessage&, const FnPrevious&) { return 0; }), 0u);

    CLoggingWindow window;
    ASSERT_TRUE(DestroyWindowHandle(window.hWnd));
    EXPECT_FALSE(DestroyWindowHandle(window.hWnd));
    EXPECT_EQ(WindowHandle(&window.object), 0u);
    EXPECT_FALSE(PostMessage(window.hWnd, kA, 0, 0));
}

TEST(WindowMessagesTest, SubclassesChainToThePreviousProcedure)
{
    CLoggingWindow window;
    // The first subclass handles kB itself and passes everything else on.
    const auto nFirst =
        SubclassWindow(window.hWnd, [](const SMessage& msg, const FnPrevious& previous) {
            return msg.nMessage == kB ? 100 : previous(msg);
        });
    // The second changes what it passes on.
    const auto nSecond =
        SubclassWindow(window.hWnd, [](const SMessage& msg, const FnPrevious& previous) {
            SMessage changed = msg;
            changed.wParam *= 10;
            return previous(changed);
        });
    ASSERT_NE(nFirst, 0u);
    ASSERT_NE(nSecond, 0u);
    EXPECT_EQ(SendMessage(window.hWnd, kA, 2, 0), 21);
    EXPECT_EQ(SendMessage(window.hWnd, kB, 2, 0), 100);
    // Posted messages pass the same chain.
    PostMessage(window.hWnd, kA, 3, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.log.size(), 2u);
    EXPECT_EQ(window.log.back().wParam, 30u);

    EXPECT_TRUE(RemoveSubclass(window.hWnd, nSecond));
    EXPECT_FALSE(RemoveSubclass(window.hWnd, nSecond));
    EXPECT_EQ(SendMessage(window.hWnd, kA, 2, 0), 3);
    EXPECT_EQ(SendMessage(window.hWnd, kB, 2, 0), 100);

    // A procedure may take itself off while it runs; the message still completes.
    std::uint64_t nSelf = 0;
    nSelf = SubclassWindow(window.hWnd, [&](const SMessage& msg, const FnPrevious& previous) {
        RemoveSubclass(window.hWnd, nSelf);
        return previous(msg) + 1000;
    });
    EXPECT_EQ(SendMessage(window.hWnd, kA, 2, 0), 1003);
    EXPECT_EQ(SendMessage(window.hWnd, kA, 2, 0), 3);
    EXPECT_TRUE(RemoveSubclass(window.hWnd, nFirst));
    EXPECT_EQ(SendMessage(window.hWnd, kB, 2, 0), 3);
}

TEST(WindowMessagesTest, HooksSeePostedMessagesOnly)
{
    CLoggingWindow window;
    std::vector<std::uint32_t> older;
    std::vector<std::uint32_t> newer;
    const auto nOlder = SetMessageHook([&](SMessage& msg) {
        older.push_back(msg.nMessage);
        return true;
    });
    // The newer hook sees first, turns kC into a null message and keeps kB from the older hook.
    const auto nNewer = SetMessageHook([&](SMessage& msg) {
        newer.push_back(msg.nMessage);
        if (msg.nMessage == kC)
            msg.nMessage = kWmNull;
        return msg.nMessage != kB;
    });
    SendMessage(window.hWnd, kA, 0, 0);
    PostMessage(window.hWnd, kA, 0, 0);
    PostMessage(window.hWnd, kB, 0, 0);
    PostMessage(window.hWnd, kC, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(newer, (std::vector<std::uint32_t>{kA, kB, kC}));
    EXPECT_EQ(older, (std::vector<std::uint32_t>{kA, kWmNull}));
    EXPECT_EQ(window.Messages(), (std::vector<std::uint32_t>{kA, kA, kB, kWmNull}));

    EXPECT_TRUE(RemoveMessageHook(nNewer));
    EXPECT_FALSE(RemoveMessageHook(nNewer));
    PostMessage(window.hWnd, kB, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(older.back(), kB);
    EXPECT_EQ(newer.size(), 3u);
    EXPECT_TRUE(RemoveMessageHook(nOlder));
}

TEST(WindowMessagesTest, DeliveredKeyMessagesSetTheKeyStateBeforeTheHooks)
{
    constexpr std::uint32_t kControl = 0x11;
    constexpr std::uint32_t kKeyS = 'S';
    CLoggingWindow window;
    std::vector<bool> controlSeenByHook;
    const auto nHook = SetMessageHook([&](SMessage& msg) {
        if (msg.nMessage == kWmKeyDown && msg.wParam == kKeyS)
            controlSeenByHook.push_back(IsKeyDown(kControl));
        return true;
    });
    PostMessage(window.hWnd, kWmKeyDown, kControl, 0);
    EXPECT_FALSE(IsKeyDown(kControl)) << "not delivered yet";
    PostMessage(window.hWnd, kWmKeyDown, kKeyS, 0);
    PostMessage(window.hWnd, kWmKeyUp, kControl, 0);
    PostMessage(window.hWnd, kWmKeyDown, kKeyS, 0);
    SendMessage(window.hWnd, kWmKeyDown, kControl, 0); // sent messages leave the state alone
    QCoreApplication::processEvents();
    EXPECT_EQ(controlSeenByHook, (std::vector<bool>{true, false}));
    EXPECT_FALSE(IsKeyDown(kControl));
    EXPECT_TRUE(IsKeyDown(kKeyS));
    PostMessage(window.hWnd, kWmKeyUp, kKeyS, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsKeyDown(kKeyS));
    EXPECT_TRUE(RemoveMessageHook(nHook));
}

TEST(WindowMessagesTest, TimersTickThroughTheHooks)
{
    CLoggingWindow window;
    std::vector<SMessage> hooked;
    const auto nHook = SetMessageHook([&](SMessage& msg) {
        hooked.push_back(msg);
        return true;
    });
    ASSERT_EQ(SetTimer(window.hWnd, 2806, 1), 2806u);
    ASSERT_TRUE(RunUntil([&] { return window.log.size() >= 2; }));
    EXPECT_TRUE(KillTimer(window.hWnd, 2806));
    EXPECT_FALSE(KillTimer(window.hWnd, 2806));
    EXPECT_EQ(window.log[0].nMessage, kWmTimer);
    EXPECT_EQ(window.log[0].wParam, 2806u);
    ASSERT_FALSE(hooked.empty());
    EXPECT_EQ(hooked[0].hWnd, window.hWnd);
    EXPECT_EQ(hooked[0].nMessage, kWmTimer);

    // A thread timer: no window, a new id, its procedure runs; killing it from a tick is safe.
    std::vector<std::uint32_t> ticks;
    std::uint32_t nThread = 0;
    nThread = SetTimer(0, 0, 1, [&](HWnd hWnd, std::uint32_t nId) {
        EXPECT_EQ(hWnd, 0u);
        ticks.push_back(nId);
        if (ticks.size() == 3)
            KillTimer(0, nId);
    });
    ASSERT_NE(nThread, 0u);
    ASSERT_TRUE(RunUntil([&] { return ticks.size() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>(3, nThread)));
    EXPECT_FALSE(KillTimer(0, nThread));
    EXPECT_EQ(SetTimer(HWnd(12345), 1, 1), 0u);
    RemoveMessageHook(nHook);

    // A window's timers end with it.
    HWnd hGone = 0;
    {
        CLoggingWindow shortLived;
        hGone = shortLived.hWnd;
        ASSERT_EQ(SetTimer(hGone, 7, 1), 7u);
    }
    EXPECT_FALSE(KillTimer(hGone, 7));
}

TEST(WindowMessagesTest, RegisteredNamesGiveOneNumberAcrossProcesses)
{
    const std::uint32_t nSave = RegisterWindowMessage(QStringLiteral("WM_EXECUTE_AUTOSAVE"));
    const std::uint32_t nTest = RegisterWindowMessage(QStringLiteral("WM_USER_TEST"));
    EXPECT_GE(nSave, 0xC000u);
    EXPECT_LE(nSave, 0xFFFFu);
    EXPECT_NE(nSave, nTest);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("wm_execute_autosave")), nSave);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("Сообщение")),
              RegisterWindowMessage(QStringLiteral("СООБЩЕНИЕ")));
    EXPECT_EQ(RegisterWindowMessage(QString()), 0u);
    EXPECT_EQ(RegisterWindowMessage(QString(200, 'x')), 0u);

    // Another process sees the same table while this one holds it.
    QProcess peer;
    peer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer"),
               {QStringLiteral("register"), QStringLiteral("FILTERTREE_CHECK_CHANGED"),
                QStringLiteral("WM_USER_TEST"), QStringLiteral("WM_EXECUTE_AUTOSAVE")});
    ASSERT_TRUE(peer.waitForFinished(20000));
    EXPECT_EQ(peer.exitCode(), 0);
    const QList<QByteArray> numbers = peer.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_EQ(numbers[1].toUInt(), nTest);
    EXPECT_EQ(numbers[2].toUInt(), nSave);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("FILTERTREE_CHECK_CHANGED")),
              numbers[0].toUInt());
}

TEST(WindowMessagesTest, MessagesReachWindowsOfAnotherProcess)
{
    const std::uint32_t nDouble = RegisterWindowMessage(QStringLiteral("VX_TEST_DOUBLE"));
    const std::uint32_t nCallBack = RegisterWindowMessage(QStringLiteral("VX_TEST_CALLBACK"));
    const std::uint32_t nQuit = RegisterWindowMessage(QStringLiteral("VX_TEST_QUIT"));
    const std::uint32_t nDone = RegisterWindowMessage(QStringLiteral("VX_TEST_DONE"));
    std::vector<SMessage> log;
    std::vector<std::uint32_t> hooked;
    QObject object;
    const HWnd hWnd = CreateWindowHandle(&object, [&](const SMessage& msg, const FnPrevious&) {
        log.push_back(msg);
        return msg.nMessage == nDouble ? static_cast<std::int64_t>(msg.wParam * 3) : 0;
    });
    const auto nHook = SetMessageHook([&](SMessage& msg) {
        hooked.push_back(msg.nMessage);
        return true;
    });

    QProcess peer;
    peer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer"),
               {QStringLiteral("window-serve"), QString::number(hWnd)});
    ASSERT_TRUE(RunUntil([&] { return peer.canReadLine(); }));
    const HWnd hPeer = peer.readLine().trimmed().toULongLong();
    ASSERT_NE(hPeer >> 32, hWnd >> 32);
    EXPECT_FALSE(IsWindow(hPeer));

    EXPECT_EQ(SendMessage(hPeer, nDouble, 21, 0), 42);
    // The peer calls back into this process while this one waits for its answer.
    EXPECT_EQ(SendMessage(hPeer, nCallBack, 5, 0), 16);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].nMessage, nDouble);
    EXPECT_TRUE(hooked.empty());                            // sent, not posted
    EXPECT_EQ(SendMessage(hPeer + 1000, nDouble, 1, 0), 0); // that process has no such window

    ASSERT_TRUE(PostMessage(hPeer, nQuit, 9, 0));
    ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log[1].nMessage, nDone);
    EXPECT_EQ(log[1].wParam, 9u);
    EXPECT_EQ(static_cast<HWnd>(log[1].lParam), hPeer);
    EXPECT_EQ(hooked, std::vector<std::uint32_t>{nDone});
    // The peer ends right after posting; the event loop above may already have seen it end, and
    // then waitForFinished() would answer false.
    ASSERT_TRUE(RunUntil([&] { return peer.state() == QProcess::NotRunning; }));
    EXPECT_EQ(peer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().constData();
    EXPECT_EQ(SendMessage(hPeer, nDouble, 1, 0), 0);
    EXPECT_FALSE(PostMessage(hPeer, nDouble, 1, 0));
    RemoveMessageHook(nHook);
}

TEST(WindowMessagesTest, AnAnswerCountsOnlyForItsOwnRequest)
{
    QProcess peer;
    peer.start(PeerProgram(), {QStringLiteral("answer-twice"), QStringLiteral("-")});
    const HWnd hPeer = NextLine(peer).toULongLong();
    ASSERT_NE(hPeer, 0u) << peer.readAllStandardError().constData();
    EXPECT_EQ(SendMessage(hPeer, kA, 1, 0), 42);
    ASSERT_TRUE(RunUntil([&] { return peer.state() == QProcess::NotRunning; }));
    EXPECT_EQ(peer.exitCode(), 0);
}

TEST(WindowMessagesTest, ASocketPlantedAtAProcessesPathIsNeverWrittenTo)
{
    QProcess sleeper;
    sleeper.start(PeerProgram(), {QStringLiteral("sleep"), QStringLiteral("60000")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const std::int64_t nPid = sleeper.processId();
    QLocalServer planted;
    ASSERT_TRUE(planted.listen(Detail::MessageSocketPath(nPid)));
    EXPECT_EQ(SendMessage(HandleIn(nPid), kA, 1, 0), 0);
    EXPECT_FALSE(PostMessage(HandleIn(nPid), kA, 1, 0));
    planted.waitForNewConnection(0);
    while (QLocalSocket* pSocket = planted.nextPendingConnection()) {
        pSocket->waitForReadyRead(0);
        EXPECT_EQ(pSocket->bytesAvailable(), 0);
    }
    sleeper.kill();
    sleeper.waitForFinished();
}

TEST(WindowMessagesTest, AListenerOfAnotherUserIsNeverWrittenTo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    QTemporaryDir dir; // where the other user may make its socket
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    QProcess peer;
    peer.setWorkingDirectory(dir.path());
    peer.start(PeerProgram(),
               {QStringLiteral("listen-as"), QStringLiteral("65534"), QStringLiteral("socket")});
    ASSERT_EQ(NextLine(peer), "ready") << peer.readAllStandardError().constData();
    // Put where the peer's own socket belongs.
    ASSERT_EQ(
        std::rename(QFile::encodeName(dir.filePath("socket")).constData(),
                    QFile::encodeName(Detail::MessageSocketPath(peer.processId())).constData()),
        0);
    EXPECT_EQ(SendMessage(HandleIn(peer.processId()), kA, 1, 0), 0);
    EXPECT_EQ(NextLine(peer), "closed");
}

TEST(WindowMessagesTest, AMessageFromAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    CLoggingWindow window;
    const QFileInfo socket(Detail::MessageSocketPath(::getpid()));
    // Opened to the other user for this test only; the folder is closed again on its next use.
    ASSERT_EQ(::chmod(QFile::encodeName(socket.absolutePath()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(socket.filePath()).constData(), 0777), 0);
    QProcess peer;
    peer.setWorkingDirectory(socket.absolutePath());
    peer.start(PeerProgram(),
               {QStringLiteral("send-as"), QStringLiteral("65534"), socket.fileName(),
                QString::number(window.hWnd), QStringLiteral("VX_TEST_DOUBLE")});
    EXPECT_EQ(NextLine(peer), "closed") << peer.readAllStandardError().constData();
    ::chmod(QFile::encodeName(socket.absolutePath()).constData(), 0700);
    EXPECT_TRUE(window.log.empty());
}

TEST(WindowMessagesTest, NoMessageIsPassedOnToAThirdProcess)
{
    const std::uint32_t nQuit = RegisterWindowMessage(QStringLiteral("VX_TEST_QUIT"));
    const std::uint32_t nDone = RegisterWindowMessage(QStringLiteral("VX_TEST_DONE"));
    CLoggingWindow window;
    QProcess third;
    third.start(PeerProgram(), {QStringLiteral("window-serve"), QString::number(window.hWnd)});
    const HWnd hThird = NextLine(third).toULongLong();
    ASSERT_NE(hThird, 0u);
    // Another process hands this one a post for the third one's window, then a message to
    // this one's window, whose answer shows that the post has been dealt with.
    QProcess sender;
    sender.start(PeerProgram(), {QStringLiteral("post-via"), QString::number(::getpid()),
                                 QString::number(hThird), QStringLiteral("VX_TEST_QUIT"),
                                 QStringLiteral("1"), QString::number(window.hWnd)});
    ASSERT_EQ(NextLine(sender), "handled");
    // The third process answers the first quit it gets: had the post been passed on, through
    // the same connection and before this one, it would answer that.
    ASSERT_TRUE(PostMessage(hThird, nQuit, 2, 0));
    const auto done = [&] {
        for (const SMessage& msg : window.log)
            if (msg.nMessage == nDone)
                return msg.wParam;
        return std::uint64_t(0);
    };
    ASSERT_TRUE(RunUntil([&] { return done() != 0; }));
    EXPECT_EQ(done(), 2u);
    ASSERT_TRUE(RunUntil([&] { return third.state() == QProcess::NotRunning; }));
}

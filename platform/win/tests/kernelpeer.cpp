// Second process of the cross-process tests: does one thing (with a named object, a registry key, a
// registered message, its arguments) and reports on stdout. Exit codes: 0 done, 1 time-out, 2 no
// such object, 3 failure, 4 bad arguments; "exit N" ends with N.

#include "platform/win/filemapping.h"
#include "platform/win/messagechannel.h"
#include "platform/win/namedevent.h"
#include "platform/win/namedmutex.h"
#include "platform/win/registry.h"
#include "platform/win/windowmessages.h"

#include "platform/core/littleendian.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace VXWin;

namespace {

void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// A window that doubles kDouble, answers kCallBack by asking the caller's window, and on kQuit
// posts kDone back and ends.
int ServeWindow(HWnd hCaller)
{
    const std::uint32_t nDouble = RegisterWindowMessage(QStringLiteral("VX_TEST_DOUBLE"));
    const std::uint32_t nCallBack = RegisterWindowMessage(QStringLiteral("VX_TEST_CALLBACK"));
    const std::uint32_t nQuit = RegisterWindowMessage(QStringLiteral("VX_TEST_QUIT"));
    const std::uint32_t nDone = RegisterWindowMessage(QStringLiteral("VX_TEST_DONE"));
    QObject window;
    const HWnd hWnd = CreateWindowHandle(&window, [&](const SMessage& msg, const FnPrevious&) {
        if (msg.nMessage == nDouble)
            return static_cast<std::int64_t>(msg.wParam * 2);
        if (msg.nMessage == nCallBack)
            return SendMessage(hCaller, nDouble, msg.wParam, 0) + 1;
        if (msg.nMessage == nQuit) {
            PostMessage(hCaller, nDone, msg.wParam, static_cast<std::int64_t>(msg.hWnd));
            QCoreApplication::quit();
        }
        return std::int64_t(0);
    });
    if (hWnd == 0)
        return 3;
    std::printf("%llu\n", static_cast<unsigned long long>(hWnd));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// A message frame as the channel writes it: kind, request number, window, message, wParam, lParam.
QByteArray Frame(unsigned char nKind, std::uint64_t nRequest, HWnd hWnd, std::uint32_t nMessage,
                 std::uint64_t wParam, std::int64_t lParam)
{
    QByteArray frame(37, '\0');
    auto* p = reinterpret_cast<unsigned char*>(frame.data());
    p[0] = nKind;
    VXBytes::storeLE(nRequest, p + 1);
    VXBytes::storeLE(hWnd, p + 9);
    VXBytes::storeLE(nMessage, p + 17);
    VXBytes::storeLE(wParam, p + 21);
    VXBytes::storeLE(lParam, p + 29);
    return frame;
}

// Listens on this process's message socket without the channel and answers the first request
// twice: first with a wrong request number and 666, then rightly with 42.
int AnswerTwice()
{
    QLocalServer server;
    if (!server.listen(Detail::MessageSocketPath(::getpid())))
        return 3;
    std::printf("%llu\n", static_cast<unsigned long long>(HWnd(::getpid()) << 32 | 1));
    std::fflush(stdout);
    if (!server.waitForNewConnection(20000))
        return 1;
    QLocalSocket* pSocket = server.nextPendingConnection();
    while (pSocket->bytesAvailable() < 37)
        if (!pSocket->waitForReadyRead(20000))
            return 1;
    const QByteArray request = pSocket->read(37);
    const auto nRequest =
        VXBytes::loadLE<std::uint64_t>(reinterpret_cast<const unsigned char*>(request.data()) + 1);
    pSocket->write(Frame(3, nRequest + 1, 0, 0, 0, 666) + Frame(3, nRequest, 0, 0, 0, 42));
    return pSocket->waitForBytesWritten(20000) ? 0 : 3;
}

// As another user: listens at a socket in the current folder (made by the caller), reports
// "ready", then whether the first caller wrote anything ("got") or closed at once ("closed").
int ListenAs(uid_t nUser, const char* pName)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, pName, sizeof(address.sun_path) - 1);
    if (fd < 0 || ::setgid(nUser) != 0 || ::setuid(nUser) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 1) != 0)
        return 3;
    Say("ready");
    const int connection = ::accept(fd, nullptr, nullptr);
    char byte = 0;
    Say(connection >= 0 && ::read(connection, &byte, 1) == 1 ? "got" : "closed");
    return 0;
}

// As another user: connects to the socket of that name in the current folder, sends the message
// to the window and reports "reply" or "closed".
int SendAs(uid_t nUser, const char* pName, HWnd hWnd, std::uint32_t nMessage)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, pName, sizeof(address.sun_path) - 1);
    if (fd < 0 || ::setgid(nUser) != 0 || ::setuid(nUser) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        return 3;
    const QByteArray frame = Frame(2, 1, hWnd, nMessage, 7, 0);
    if (::write(fd, frame.constData(), std::size_t(frame.size())) != frame.size())
        return 3;
    char reply[37];
    std::size_t nRead = 0;
    for (ssize_t n = 1; n > 0 && nRead < sizeof(reply);
         nRead += std::size_t(std::max<ssize_t>(n, 0)))
        n = ::read(fd, reply + nRead, sizeof(reply) - nRead);
    Say(nRead == sizeof(reply) ? "reply" : "closed");
    return 0;
}

int Run(const QStringList& args)
{
    if (args.size() < 2)
        return 4;
    const QString& sCommand = args[0];
    const QString& sName = args[1];
    if (sCommand == QLatin1String("exit"))
        return args[1].toInt();
    if (sCommand == QLatin1String("sleep")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(args[1].toInt()));
        return 0;
    }
    if (sCommand == QLatin1String("write-args")) {
        QFile file(args[1]);
        if (!file.open(QIODevice::WriteOnly))
            return 3;
        file.write(args.mid(2).join('\n').toUtf8());
        return 0;
    }
    if (sCommand == QLatin1String("window-serve"))
        return ServeWindow(sName.toULongLong());
    if (sCommand == QLatin1String("answer-twice"))
        return AnswerTwice();
    if (sCommand == QLatin1String("listen-as") && args.size() == 3)
        return ListenAs(sName.toUInt(), QFile::encodeName(args[2]).constData());
    if (sCommand == QLatin1String("send-as") && args.size() == 5)
        return SendAs(sName.toUInt(), QFile::encodeName(args[2]).constData(), args[3].toULongLong(),
                      RegisterWindowMessage(args[4]));
    if (sCommand == QLatin1String("send") && args.size() == 5) {
        // A sent message, through the channel as any process sends it.
        std::printf("%lld\n", static_cast<long long>(
                                  SendMessage(sName.toULongLong(), RegisterWindowMessage(args[2]),
                                              args[3].toULongLong(), args[4].toLongLong())));
        return 0;
    }
    if (sCommand == QLatin1String("post-via") && args.size() == 6) {
        // Straight to the socket of process NAME: a post to window 2 (of some other process),
        // then a message sent to window 4 there, whose answer shows that the post was handled.
        QLocalSocket socket;
        socket.connectToServer(Detail::MessageSocketPath(sName.toLongLong()));
        if (!socket.waitForConnected(20000))
            return 3;
        const std::uint32_t nMessage = RegisterWindowMessage(args[3]);
        socket.write(Frame(1, 0, args[2].toULongLong(), nMessage, args[4].toULongLong(), 0) +
                     Frame(2, 1, args[5].toULongLong(), nMessage, 0, 0));
        while (socket.bytesAvailable() < 37)
            if (!socket.waitForReadyRead(20000))
                return 1;
        Say("handled");
        return 0;
    }
    if (sCommand == QLatin1String("register")) {
        for (const QString& sMessage : args.mid(1)) {
            const std::uint32_t nMessage = RegisterWindowMessage(sMessage);
            if (nMessage == 0)
                return 3;
            std::printf("%u\n", nMessage);
        }
        return 0;
    }
    if (sCommand == QLatin1String("event-set")) {
        auto pEvent = CNamedEvent::Open(sName);
        if (!pEvent)
            return 2;
        pEvent->Set();
        return 0;
    }
    if (sCommand == QLatin1String("event-wait") && args.size() == 3) {
        auto pEvent = CNamedEvent::Open(sName);
        if (!pEvent)
            return 2;
        Say("waiting");
        return pEvent->Wait(args[2].toInt()) == EWaitResult::Signalled ? 0 : 1;
    }
    if (sCommand == QLatin1String("mutex-hold") || sCommand == QLatin1String("mutex-abandon")) {
        auto pMutex = CNamedMutex::Open(sName);
        if (!pMutex)
            return 2;
        if (pMutex->Wait(kInfinite) != EWaitResult::Signalled)
            return 3;
        Say("owned");
        if (sCommand == QLatin1String("mutex-abandon"))
            return 0; // ends while it owns the mutex
        std::string line;
        std::getline(std::cin, line);
        return pMutex->Release() ? 0 : 3;
    }
    if (sCommand == QLatin1String("map-write") && args.size() == 3) {
        auto pMapping = CFileMapping::Open(sName);
        if (!pMapping)
            return 2;
        const QByteArray text = args[2].toUtf8();
        unsigned char* p = pMapping->Map(text.size() + 1);
        if (!p)
            return 3;
        std::memcpy(p, text.constData(), text.size() + 1);
        return 0;
    }
    if (sCommand == QLatin1String("map-read")) {
        auto pMapping = CFileMapping::Open(sName);
        if (!pMapping)
            return 2;
        Say(reinterpret_cast<const char*>(pMapping->Map()));
        return 0;
    }
    if (sCommand == QLatin1String("map-hold") && args.size() == 4) {
        auto pMapping = CFileMapping::Create(sName, args[2].toULongLong());
        if (!pMapping)
            return 3;
        const QByteArray text = args[3].toUtf8();
        std::memcpy(pMapping->Map(text.size() + 1), text.constData(), text.size() + 1);
        Say("ready");
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    if (sCommand == QLatin1String("reg-read") && args.size() == 3) {
        const auto key = CRegKey::Open(ERegHive::CurrentUser, sName);
        if (!key)
            return 2;
        std::printf(
            "%s\n",
            key->ReadString(args[2]).value_or(QStringLiteral("missing")).toUtf8().constData());
        return 0;
    }
    if (sCommand == QLatin1String("reg-write") && args.size() == 4) {
        auto key = CRegKey::Create(ERegHive::CurrentUser, sName);
        if (!key || !key->WriteString(args[2], args[3]))
            return 3;
        // Ends normally without closing the key: the change must reach the file all the same.
        std::exit(0);
    }
    return 4;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return Run(QCoreApplication::arguments().mid(1));
}

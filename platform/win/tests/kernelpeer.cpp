// Second process of the cross-process tests: does one thing (with a named object, a registry key, a
// registered message, its arguments) and reports on stdout. Exit codes: 0 done, 1 time-out, 2 no
// such object, 3 failure, 4 bad arguments; "exit N" ends with N.

#include "platform/win/filemapping.h"
#include "platform/win/namedevent.h"
#include "platform/win/namedmutex.h"
#include "platform/win/registry.h"
#include "platform/win/windowmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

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

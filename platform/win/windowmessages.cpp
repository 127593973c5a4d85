#include "platform/win/windowmessages.h"

#include "platform/win/messagechannel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace VXWin {

namespace {

const QEvent::Type kMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// 0 stands for this process.
thread_local std::int64_t g_nSender = 0;

// The sender of the messages handled while it lives.
class CSenderScope
{
public:
    explicit CSenderScope(std::int64_t nSender) : m_nOuter(g_nSender) { g_nSender = nSender; }
    ~CSenderScope() { g_nSender = m_nOuter; }
    CSenderScope(const CSenderScope&) = delete;
    CSenderScope& operator=(const CSenderScope&) = delete;

private:
    std::int64_t m_nOuter;
};

class CMessageEvent : public QEvent
{
public:
    CMessageEvent(const SMessage& msg, std::int64_t nSender)
        : QEvent(kMessageEvent), m_msg(msg), m_nSender(nSender)
    {
    }
    const SMessage& Message() const { return m_msg; }
    std::int64_t Sender() const { return m_nSender; }

private:
    SMessage m_msg;
    std::int64_t m_nSender;
};

using CChain = std::vector<std::pair<std::uint64_t, std::shared_ptr<FnWindowProc>>>;

// The handle's side of a window object: a child of it, so it lives in its thread and ends with it.
class CWindowEntry : public QObject
{
public:
    CWindowEntry(QObject* pWindow, HWnd hWnd) : QObject(pWindow), m_hWnd(hWnd) {}
    ~CWindowEntry() override;
    HWnd Handle() const { return m_hWnd; }

protected:
    bool event(QEvent* pEvent) override;

private:
    HWnd m_hWnd;
};

struct STimer
{
    std::unique_ptr<QTimer> pTimer;
    FnTimerProc proc;
};

struct SState
{
    std::mutex mutex;
    std::map<HWnd, CWindowEntry*> windows;
    std::map<HWnd, CChain> chains;
    std::map<const QObject*, HWnd> handles;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<FnMessageHook>>> hooks;
    std::map<std::pair<HWnd, std::uint32_t>, STimer> timers;
    std::uint32_t nNextHandle = 1;
    std::uint64_t nNextId = 1;
    std::uint32_t nNextTimer = 1;
    std::set<std::uint32_t> keysDown;
};

SState& State()
{
    static SState state;
    return state;
}

CChain ChainOf(HWnd hWnd)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.chains.find(hWnd);
    return it == state.chains.end() ? CChain() : it->second;
}

std::int64_t CallChain(const CChain& chain, std::size_t nDepth, const SMessage& msg)
{
    if (nDepth == 0)
        return 0;
    const FnPrevious previous = [&chain, nDepth](const SMessage& m) {
        return CallChain(chain, nDepth - 1, m);
    };
    return (*chain[nDepth - 1].second)(msg, previous);
}

std::int64_t Dispatch(const SMessage& msg)
{
    // A copy, so that procedures may subclass or unsubclass while they run.
    const CChain chain = ChainOf(msg.hWnd);
    return CallChain(chain, chain.size(), msg);
}

void NoteKeyState(const SMessage& msg)
{
    if (msg.nMessage != kWmKeyDown && msg.nMessage != kWmKeyUp)
        return;
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto nKey = static_cast<std::uint32_t>(msg.wParam);
    if (msg.nMessage == kWmKeyDown)
        state.keysDown.insert(nKey);
    else
        state.keysDown.erase(nKey);
}

// Runs the hooks, newest first, on a message taken from the queue.
void RunHooks(SMessage& msg)
{
    std::vector<std::shared_ptr<FnMessageHook>> hooks;
    {
        SState& state = State();
        std::lock_guard lock(state.mutex);
        for (auto it = state.hooks.rbegin(); it != state.hooks.rend(); ++it)
            hooks.push_back(it->second);
    }
    for (const auto& pHook : hooks) {
        if (!(*pHook)(msg))
            break;
    }
}

void OnTimer(HWnd hWnd, std::uint32_t nId)
{
    SMessage msg{hWnd, kWmTimer, nId, 0};
    RunHooks(msg);
    if (msg.nMessage != kWmTimer || msg.hWnd != hWnd || msg.wParam != nId) {
        Dispatch(msg); // a hook turned it into something else
        return;
    }
    FnTimerProc proc;
    {
        SState& state = State();
        std::lock_guard lock(state.mutex);
        const auto it = state.timers.find({hWnd, nId});
        if (it == state.timers.end())
            return;
        proc = it->second.proc;
    }
    if (proc)
        proc(hWnd, nId);
    else
        Dispatch(msg);
}

// A timer may end from its own tick: stop it now, let the tick finish first.
void Retire(std::unique_ptr<QTimer> pTimer)
{
    pTimer->stop();
    pTimer.release()->deleteLater();
}

CWindowEntry::~CWindowEntry()
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.windows.find(m_hWnd);
    if (it != state.windows.end() && it->second == this) {
        state.windows.erase(it);
        state.chains.erase(m_hWnd);
        state.handles.erase(parent());
    }
    for (auto timer = state.timers.begin(); timer != state.timers.end();) {
        if (timer->first.first == m_hWnd) {
            Retire(std::move(timer->second.pTimer));
            timer = state.timers.erase(timer);
        } else {
            ++timer;
        }
    }
}

bool CWindowEntry::event(QEvent* pEvent)
{
    if (pEvent->type() != kMessageEvent)
        return QObject::event(pEvent);
    const auto* pMessage = static_cast<CMessageEvent*>(pEvent);
    SMessage msg = pMessage->Message();
    if (!IsWindow(m_hWnd))
        return true; // destroyed while the message waited
    const CSenderScope sender(pMessage->Sender());
    NoteKeyState(msg);
    RunHooks(msg);
    Dispatch(msg);
    return true;
}

bool IsForeign(HWnd hWnd)
{
    return hWnd != 0 && static_cast<std::int64_t>(hWnd >> 32) != ::getpid();
}

CWindowEntry* EntryOf(HWnd hWnd)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.windows.find(hWnd);
    return it == state.windows.end() ? nullptr : it->second;
}

} // namespace

HWnd CreateWindowHandle(QObject* pWindow, FnWindowProc proc)
{
    if (!pWindow || !proc || WindowHandle(pWindow) != 0)
        return 0;
    SState& state = State();
    HWnd hWnd = 0;
    {
        std::lock_guard lock(state.mutex);
        // The process id in the high half makes handles unique across processes.
        hWnd = (static_cast<HWnd>(::getpid()) << 32) | state.nNextHandle++;
    }
    Detail::ListenForMessages();                    // other processes may be given the handle
    auto* pEntry = new CWindowEntry(pWindow, hWnd); // owned by the window object
    std::lock_guard lock(state.mutex);
    state.windows[hWnd] = pEntry;
    state.handles[pWindow] = hWnd;
    state.chains[hWnd].emplace_back(state.nNextId++,
                                    std::make_shared<FnWindowProc>(std::move(proc)));
    return hWnd;
}

bool DestroyWindowHandle(HWnd hWnd)
{
    CWindowEntry* pEntry = EntryOf(hWnd);
    if (!pEntry)
        return false;
    {
        SState& state = State();
        std::lock_guard lock(state.mutex);
        state.windows.erase(hWnd);
        state.chains.erase(hWnd);
        state.handles.erase(pEntry->parent());
    }
    pEntry->deleteLater(); // may be inside its own procedure now
    return true;
}

bool IsWindow(HWnd hWnd)
{
    return EntryOf(hWnd) != nullptr;
}

QObject* WindowObject(HWnd hWnd)
{
    CWindowEntry* pEntry = EntryOf(hWnd);
    return pEntry ? pEntry->parent() : nullptr;
}

HWnd WindowHandle(const QObject* pWindow)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.handles.find(pWindow);
    return it == state.handles.end() ? 0 : it->second;
}

std::uint64_t SubclassWindow(HWnd hWnd, FnWindowProc proc)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.chains.find(hWnd);
    if (it == state.chains.end() || !proc)
        return 0;
    const std::uint64_t nId = state.nNextId++;
    it->second.emplace_back(nId, std::make_shared<FnWindowProc>(std::move(proc)));
    return nId;
}

bool RemoveSubclass(HWnd hWnd, std::uint64_t nId)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.chains.find(hWnd);
    if (it == state.chains.end())
        return false;
    CChain& chain = it->second;
    // The window's own procedure (first) stays.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (chain[i].first == nId) {
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

std::int64_t SendMessage(HWnd hWnd, std::uint32_t nMessage, std::uint64_t wParam,
                         std::int64_t lParam)
{
    const SMessage msg{hWnd, nMessage, wParam, lParam};
    if (IsForeign(hWnd))
        return Detail::SendToProcess(msg);
    QPointer<CWindowEntry> pEntry = EntryOf(hWnd);
    if (!pEntry)
        return 0;
    if (pEntry->thread() == QThread::currentThread()) {
        const CSenderScope sender(0);
        return Dispatch(msg);
    }
    std::int64_t nResult = 0;
    QMetaObject::invokeMethod(
        pEntry.data(),
        [msg] {
            const CSenderScope sender(0);
            return Dispatch(msg);
        },
        Qt::BlockingQueuedConnection, &nResult);
    return nResult;
}

namespace {

bool PostHere(const SMessage& msg, std::int64_t nSender)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.windows.find(msg.hWnd);
    if (it == state.windows.end())
        return false;
    QCoreApplication::postEvent(it->second, new CMessageEvent(msg, nSender));
    return true;
}

} // namespace

bool PostMessage(HWnd hWnd, std::uint32_t nMessage, std::uint64_t wParam, std::int64_t lParam)
{
    if (IsForeign(hWnd))
        return Detail::PostToProcess({hWnd, nMessage, wParam, lParam});
    return PostHere({hWnd, nMessage, wParam, lParam}, 0);
}

std::int64_t MessageSenderProcess()
{
    return g_nSender != 0 ? g_nSender : ::getpid();
}

bool IsKeyDown(std::uint32_t nVirtualKey)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    return state.keysDown.contains(nVirtualKey);
}

std::uint64_t SetMessageHook(FnMessageHook hook)
{
    if (!hook)
        return 0;
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const std::uint64_t nId = state.nNextId++;
    state.hooks.emplace_back(nId, std::make_shared<FnMessageHook>(std::move(hook)));
    return nId;
}

bool RemoveMessageHook(std::uint64_t nId)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto it = state.hooks.begin(); it != state.hooks.end(); ++it) {
        if (it->first == nId) {
            state.hooks.erase(it);
            return true;
        }
    }
    return false;
}

std::uint32_t SetTimer(HWnd hWnd, std::uint32_t nId, std::uint32_t nElapseMs, FnTimerProc proc)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    if (hWnd != 0 && state.windows.find(hWnd) == state.windows.end())
        return 0;
    if (hWnd == 0 && state.timers.find({0, nId}) == state.timers.end()) {
        nId = state.nNextTimer++;
    }
    if (hWnd != 0 && nId == 0)
        return 0;
    STimer& timer = state.timers[{hWnd, nId}];
    timer.proc = std::move(proc);
    if (!timer.pTimer) {
        timer.pTimer = std::make_unique<QTimer>();
        QObject::connect(timer.pTimer.get(), &QTimer::timeout, [hWnd, nId] { OnTimer(hWnd, nId); });
    }
    timer.pTimer->start(static_cast<int>(nElapseMs));
    return nId;
}

bool KillTimer(HWnd hWnd, std::uint32_t nId)
{
    SState& state = State();
    std::lock_guard lock(state.mutex);
    const auto it = state.timers.find({hWnd, nId});
    if (it == state.timers.end())
        return false;
    Retire(std::move(it->second.pTimer));
    state.timers.erase(it);
    return true;
}

std::int64_t Detail::DeliverFromProcess(const SMessage& msg, bool bSent, std::int64_t nSender)
{
    // Only to windows of this process: never passed on to a third one in our name.
    if (!bSent)
        return PostHere(msg, nSender) ? 1 : 0;
    if (!IsWindow(msg.hWnd))
        return 0;
    const CSenderScope sender(nSender);
    return Dispatch(msg);
}

} // namespace VXWin

#pragma once

// Window handles and messages on the Qt event loop. Each window object gets a handle and a chain
// of window procedures (subclassing pushes one; a procedure passes a message on by calling the
// previous one). Posted messages are queued and delivered in order by the event loop after every
// message hook has seen them; sent messages are direct calls. Handles are unique across
// processes; messages carry numbers and handles only.

#include "vx_win_export.h"

#include <QString>

#include <cstdint>
#include <functional>

class QObject;

namespace VXWin {

using HWnd = std::uint64_t; // 0: no window

// Message numbers with a fixed meaning.
constexpr std::uint32_t kWmNull = 0x0000;
constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmKeyDown = 0x0100;
constexpr std::uint32_t kWmKeyUp = 0x0101;
constexpr std::uint32_t kWmCommand = 0x0111;
constexpr std::uint32_t kWmTimer = 0x0113;
constexpr std::uint32_t kWmUser = 0x0400;

struct SMessage
{
    HWnd hWnd = 0;
    std::uint32_t nMessage = kWmNull;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};

// Hands a message to the rest of the chain (the procedure pushed before the current one).
using FnPrevious = std::function<std::int64_t(const SMessage&)>;
// A window procedure: handles the message or passes it on through previous.
using FnWindowProc = std::function<std::int64_t(const SMessage&, const FnPrevious& previous)>;
// A message hook: sees (and may change) a posted message before delivery; false stops the hooks
// installed before it from seeing the message.
using FnMessageHook = std::function<bool(SMessage&)>;
// A timer procedure: called with the timer's window and number on every tick.
using FnTimerProc = std::function<void(HWnd, std::uint32_t nId)>;

// Gives the window object a handle with proc as its procedure; the handle ends with the object.
VX_WIN_EXPORT HWnd CreateWindowHandle(QObject* pWindow, FnWindowProc proc);
// Ends a handle before its object; false when it is not a window.
VX_WIN_EXPORT bool DestroyWindowHandle(HWnd hWnd);
// Whether the handle names a live window of this process.
VX_WIN_EXPORT bool IsWindow(HWnd hWnd);
// The window object of a handle, or nullptr.
VX_WIN_EXPORT QObject* WindowObject(HWnd hWnd);
// The handle of a window object, or 0.
VX_WIN_EXPORT HWnd WindowHandle(const QObject* pWindow);

// Pushes a procedure on the window's chain; returns its id (0 when the handle is no window).
VX_WIN_EXPORT std::uint64_t SubclassWindow(HWnd hWnd, FnWindowProc proc);
// Takes a pushed procedure off the chain; false when it is not there.
VX_WIN_EXPORT bool RemoveSubclass(HWnd hWnd, std::uint64_t nId);

// Calls the window's chain now, on the window's thread, and gives its result; 0 when the handle
// is no window. For a window of another process (call from the UI thread), waits for its answer
// while serving messages sent to this process.
VX_WIN_EXPORT std::int64_t SendMessage(HWnd hWnd, std::uint32_t nMessage, std::uint64_t wParam,
                                       std::int64_t lParam);
// Queues the message for the window; false when the handle is no window (for a window of
// another process: when that process cannot be reached).
VX_WIN_EXPORT bool PostMessage(HWnd hWnd, std::uint32_t nMessage, std::uint64_t wParam,
                               std::int64_t lParam);

// The process that sent or posted the message being handled on this thread now: another
// process's id for a message that came from there (as the system saw it connect), else this
// process's own id. Lets a window check that a handle passed in a message belongs to its sender.
VX_WIN_EXPORT std::int64_t MessageSenderProcess();

// Installs a hook that sees every posted message first (newest hook first); returns its id.
VX_WIN_EXPORT std::uint64_t SetMessageHook(FnMessageHook hook);
// Removes a hook; false when it is not installed.
VX_WIN_EXPORT bool RemoveMessageHook(std::uint64_t nId);

// Starts or restarts a timer. With a window and no procedure, each tick posts kWmTimer (wParam:
// the id) to it; without a window a new id is chosen. Ticks pass the hooks like posted messages.
// Returns the timer's id, 0 on failure.
VX_WIN_EXPORT std::uint32_t SetTimer(HWnd hWnd, std::uint32_t nId, std::uint32_t nElapseMs,
                                     FnTimerProc proc = {});
// Stops a timer; false when there is no such timer.
VX_WIN_EXPORT bool KillTimer(HWnd hWnd, std::uint32_t nId);

// Whether a key (virtual-key code) is down, as the key messages delivered in this process so
// far left it: a posted kWmKeyDown presses its key, a kWmKeyUp releases it, before the hooks see
// the message.
VX_WIN_EXPORT bool IsKeyDown(std::uint32_t nVirtualKey);

// Number of a message registered by name (same name, ignoring case: same number in every
// process of the user's session), in 0xC000..0xFFFF; 0 on failure.
VX_WIN_EXPORT std::uint32_t RegisterWindowMessage(const QString& sName);

} // namespace VXWin

#pragma once

// The host's windows as the libraries see them: the main window, which runs every command posted
// to it through the library, and a frame window for each visible document. Escape pressed (or
// posted) on either cancels the waiting point request. A key that reaches the main window's own
// procedure (no library took it on the way) goes on to the host's key handler.

#include "platform/win/windowmessages.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace Draxon {

class CPointInput;
class IApplication;

inline constexpr std::uint32_t kWmKeyDown = 0x0100;
inline constexpr std::uint32_t kWmKeyUp = 0x0101;
inline constexpr std::uint64_t kVkEscape = 0x1B;

class CHostWindows
{
public:
    using FnCommand = std::function<void(std::int32_t)>;
    using FnKey = std::function<void(std::uint32_t nVirtualKey)>;
    // Gives pMainWindow its handle and makes it the application's main window.
    CHostWindows(IApplication& application, QObject* pMainWindow, CPointInput& input,
                 FnCommand runCommand);
    ~CHostWindows();
    CHostWindows(const CHostWindows&) = delete;
    CHostWindows& operator=(const CHostWindows&) = delete;

    VXWin::HWnd MainWindow() const { return m_hMain; }
    // Gives every visible open document a frame window and ends the frames of closed ones.
    void SyncFrames();
    // Posts Escape (key down and up) to the main window, as a key press would.
    void PostEscape() const;
    // Posts a key message to the main window.
    void PostKey(std::uint32_t nVirtualKey, bool bDown) const;
    // Gets every key down that the libraries left to the host.
    void SetKeyHandler(FnKey handler) { m_keyHandler = std::move(handler); }

private:
    std::int64_t MainProc(const VXWin::SMessage& msg);
    std::int64_t FrameProc(const VXWin::SMessage& msg);

    IApplication& m_application;
    CPointInput& m_input;
    FnCommand m_runCommand;
    FnKey m_keyHandler;
    VXWin::HWnd m_hMain = 0;
    std::map<std::uint32_t, std::unique_ptr<QObject>> m_frames; // by document reference
};

} // namespace Draxon

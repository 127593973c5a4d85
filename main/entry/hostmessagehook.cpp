#include "main/entry/hostmessagehook.h"

#include "main/entry/host/cda.h"
#include "main/entry/librarymessages.h"
#include "main/entry/projectmanagershortcuts.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/vxapp.h"

namespace {

constexpr int kSwShow = 5;
constexpr std::uint32_t kWmMouseMove = 0x0200;
constexpr std::uint32_t kVkControl = 0x11;

// While the project manager exists its shortcuts see every message but mouse moves, and the
// host's own Ctrl+N and Ctrl+O do not act.
void OfferToProjectManager(VXWin::SMessage& msg)
{
    if (!CVXApp::Instance().ProjectManager() || msg.nMessage == kWmMouseMove)
        return;
    HandleProjectManagerShortcut(0, msg.nMessage, msg.wParam);
    if (msg.nMessage == VXWin::kWmKeyDown && (msg.wParam == 'N' || msg.wParam == 'O') &&
        VXWin::IsKeyDown(kVkControl))
        msg.nMessage = VXWin::kWmNull;
}

} // namespace

bool HostMessageHook(VXWin::SMessage& msg)
{
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    if (msg.nMessage == VXWin::kWmCommand && (msg.wParam & 0xFFFF) == kHostSaveCommand &&
        hMain != 0 && msg.hWnd == hMain) {
        // The library saves its projects the way the subclass does; the host gets the command
        // after that as usual.
        if (CSubclassDraxonWindow* pSubclass = GetMainWindowSubclass(); !pSubclass->IsAttached())
            pSubclass->WindowProc(msg, [](const VXWin::SMessage&) { return std::int64_t(0); });
        msg.nMessage = VXWin::kWmNull;
        return true;
    }
    if (msg.nMessage == g_nMsgExecuteDeleteCreatePoint && hMain != 0 && msg.hWnd == hMain) {
        // Waiting junction dots are drawn whether or not the library has subclassed the window.
        CSubclassDraxonWindow* pSubclass = GetMainWindowSubclass();
        if (pSubclass->IsAttached())
            return true;
        pSubclass->WindowProc(msg, [](const VXWin::SMessage&) { return std::int64_t(0); });
        msg.nMessage = VXWin::kWmNull;
        return true;
    }
    if (msg.nMessage == VXWin::kWmTimer && msg.wParam == kShowProjectManagerTimer && hMain != 0 &&
        msg.hWnd == hMain) {
        VXWin::KillTimer(hMain, kShowProjectManagerTimer);
        CVXApp::Instance().ShowProjectManager(kSwShow);
    }
    OfferToProjectManager(msg);
    return true;
}

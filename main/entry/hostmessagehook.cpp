#include "main/entry/hostmessagehook.h"

#include "main/entry/host/cda.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/vxapp.h"

namespace {

constexpr int kSwShow = 5;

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
        return false;
    }
    if (msg.nMessage == VXWin::kWmTimer && msg.wParam == kShowProjectManagerTimer && hMain != 0 &&
        msg.hWnd == hMain) {
        VXWin::KillTimer(hMain, kShowProjectManagerTimer);
        CVXApp::Instance().ShowProjectManager(kSwShow);
    }
    return true;
}

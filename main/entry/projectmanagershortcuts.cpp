#include "main/entry/projectmanagershortcuts.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/project/undorecorder.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"

#include <QObject>
#include <QVariant>

#include <functional>

bool g_bShortcutSuppressed = false;
bool g_bShortcutRunning = false;

namespace {

constexpr std::uint32_t kVkShift = 0x10;
constexpr std::uint32_t kVkControl = 0x11;
constexpr std::uint32_t kVkEscape = 0x1B;
constexpr std::int32_t kHookNoRemove = 3;

constexpr int kShowMinimized = 6;
constexpr int kShowRestore = 9;
constexpr std::int32_t kProjectManagerCommand = 10;
constexpr std::uint32_t kCreateButton = 8286;
constexpr std::uint32_t kOpenButton = 8015;
constexpr std::uint32_t kPmSave = 32786;

// The keys whose release ends the suppression.
constexpr std::uint64_t kHandledKeys[] = {kVkEscape, 'F', 'M', 'N', 'O', 'S',
                                          'Q',       'R', 'W', 'Y', 'Z'};

bool IsHandledKey(std::uint64_t nKey)
{
    for (std::uint64_t n : kHandledKeys)
        if (n == nKey)
            return true;
    return false;
}

// A window without an object of its own, or one whose object is no widget, counts as enabled.
bool IsEnabledOrAbsent(VXWin::HWnd hWnd)
{
    QObject* pWindow = hWnd ? VXWin::WindowObject(hWnd) : nullptr;
    if (!pWindow)
        return true;
    const QVariant enabled = pWindow->property("enabled");
    return !enabled.isValid() || enabled.toBool();
}

bool ActiveHostDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost && pHost->ActiveDocument();
}

std::uint32_t Registered(const char* szName)
{
    return VXWin::RegisterWindowMessage(QString::fromLatin1(szName));
}

void PostToManager(IProjectManagerWindow* pManager, std::uint32_t nMessage, std::uint64_t wParam)
{
    VXWin::PostMessage(pManager->Handle(), nMessage, wParam, 0);
}

// Ctrl+M: the project manager is opened through the library's own command, else restored or
// minimised.
void ToggleProjectManager(IProjectManagerWindow* pManager)
{
    if (!pManager) {
        try {
            RequestLibraryCommand(kProjectManagerCommand);
        } catch (const CVXError&) {
            // The host cannot run the command: the shortcut does nothing.
        }
    } else {
        pManager->Show(pManager->IsMinimized() ? kShowRestore : kShowMinimized);
    }
}

void OpenOrCreate(IProjectManagerWindow* pManager, bool bOpen)
{
    const int nKind = pManager->SelectedItemKind();
    if (!bOpen) {
        if (pManager->IsButtonEnabled(kCreateButton) && nKind >= 0 && nKind <= 3)
            PostToManager(pManager, VXWin::kWmCommand, kCreateButton);
        return;
    }
    std::uint32_t nTested = 0;
    if (nKind == 0 || nKind == 1)
        nTested = kOpenButton;
    else if (nKind == 5)
        nTested = kCreateButton;
    if (nTested != 0 && pManager->IsButtonEnabled(static_cast<int>(nTested)))
        PostToManager(pManager, VXWin::kWmCommand, kOpenButton);
}

void SaveFromShortcut(IProjectManagerWindow* pManager)
{
    if (CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet()) {
        pManager->SaveProject(pSheet->GetProject(), GetDraxonMainWindow());
        return;
    }
    if (pManager->SelectedItemKind() == 1)
        VXWin::SendMessage(pManager->Handle(), VXWin::kWmCommand, kPmSave, 0);
}

// The shortcut of the key with the modifiers, when its conditions hold; empty otherwise.
std::function<void()> FindShortcut(std::uint64_t nKey)
{
    const bool bControl = VXWin::IsKeyDown(kVkControl);
    const bool bShift = VXWin::IsKeyDown(kVkShift);
    IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager();
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    const bool bHostEnabled = IsEnabledOrAbsent(hMain);
    // The library's windows are those of the host's UI thread, whose main window is the host's.
    const bool bOwnWindow = hMain != 0;

    if (nKey == kVkEscape) {
        return [] {
            g_nRunningCommand = 0;
            // The restart of a command that ended with stop posts this key before the command's
            // echo: clearing the stop then would run the ended command again, and again.
            if (g_nRepostedCommand == 0)
                g_bStopOnRepost = false;
        };
    }
    if (bControl && !bShift) {
        switch (nKey) {
        case 'F':
            if (bHostEnabled && bOwnWindow && pManager)
                return [=] { PostToManager(pManager, Registered("WM_USER_EDIT_FIND"), 0); };
            break;
        case 'M':
            if ((bHostEnabled || (pManager && IsEnabledOrAbsent(pManager->Handle()))) && bOwnWindow)
                return [=] { ToggleProjectManager(pManager); };
            break;
        case 'N':
        case 'O':
            if (bHostEnabled && pManager && bOwnWindow)
                return [=] { OpenOrCreate(pManager, nKey == 'O'); };
            break;
        case 'S':
            if (bHostEnabled && pManager && bOwnWindow)
                return [=] { SaveFromShortcut(pManager); };
            break;
        default:
            break;
        }
        return {};
    }
    // A plain letter must not change the drawing while the user types: the flip takes Shift too.
    if (bControl && bShift && nKey == 'F') {
        if (bHostEnabled && bOwnWindow && ActiveHostDocument())
            return [] { CVXApp::Instance().FlipUGO(); };
        return {};
    }
    if (!bControl || !bShift || !bOwnWindow || !pManager)
        return {};
    switch (nKey) {
    case 'Q':
        if (!pManager->IsTestBlocked())
            return [=] { PostToManager(pManager, Registered("WM_USER_TEST"), 0); };
        break;
    case 'R':
        return [=] { pManager->ToggleSwitch(1); };
    case 'W':
        return [=] { pManager->ToggleSwitch(2); };
    case 'Y':
    case 'Z':
        if (bHostEnabled && !CUndoRecorder::Instance().IsBusy()) {
            const char* szMessage = nKey == 'Y' ? "WM_USER_REDO" : "WM_USER_UNDO";
            return [=] { PostToManager(pManager, Registered(szMessage), 0); };
        }
        break;
    default:
        break;
    }
    return {};
}

} // namespace

std::int64_t HandleProjectManagerShortcut(std::int32_t nCode, std::uint32_t nMessage,
                                          std::uint64_t nKey)
{
    if (nCode < 0 || nCode == kHookNoRemove)
        return 1;
    if (nMessage == VXWin::kWmKeyUp && IsHandledKey(nKey))
        g_bShortcutSuppressed = false;
    if (nMessage != VXWin::kWmKeyDown || g_bShortcutSuppressed || g_bShortcutRunning)
        return 1;
    const std::function<void()> action = FindShortcut(nKey);
    if (!action)
        return 1;
    g_bShortcutSuppressed = true;
    g_bShortcutRunning = true;
    action();
    g_bShortcutRunning = false;
    return 1;
}

#pragma once

// The subclass of the host's main window. While the library has work open in the host it sees
// the window's messages before the host does: it redirects the host's document commands to the
// project manager and the library's saving, lets undo and redo through only when the library's
// undo state allows it, refuses host edits that would break library objects, tracks the print
// preview, and carries out the work that the library posts to the main window as registered
// messages.

#include "platform/win/windowmessages.h"

#include <cstdint>

class CSubclassDraxonWindow
{
public:
    CSubclassDraxonWindow() = default;
    CSubclassDraxonWindow(const CSubclassDraxonWindow&) = delete;
    CSubclassDraxonWindow& operator=(const CSubclassDraxonWindow&) = delete;
    ~CSubclassDraxonWindow();

    bool IsAttached() const { return m_bAttached; }
    // Set between the host's print-preview command and the end of the preview.
    bool IsPreview() const { return m_bPreview; }

    // Subclasses the host's main window; true when attached afterwards.
    bool Attach();
    // Removes the subclass; true when detached afterwards.
    bool Detach();

    // The window procedure: a handled message does not reach the host.
    std::int64_t WindowProc(const VXWin::SMessage& msg, const VXWin::FnPrevious& previous);

private:
    std::int64_t OnCommand(const VXWin::SMessage& msg, const VXWin::FnPrevious& previous);
    void BeginPreview();
    void EndPreview();
    std::int64_t OnSaveAll(const VXWin::SMessage& msg, const VXWin::FnPrevious& previous);
    std::int64_t OnClose(const VXWin::SMessage& msg, const VXWin::FnPrevious& previous);
    std::int64_t OnRegisteredMessage(const VXWin::SMessage& msg, bool& bHandled);

    bool m_bAttached = false;
    bool m_bPreview = false;
    // Whether the preview took the autosave lock (it did when the project manager was open).
    bool m_bPreviewLocked = false;
    VXWin::HWnd m_hWnd = 0;
    std::uint64_t m_nSubclassId = 0;
};

// The single subclass object, created on first call.
CSubclassDraxonWindow* GetMainWindowSubclass();
// When not attached and the host's automation object exists, subclasses the host's main window;
// returns whether it is attached now.
bool AttachMainWindowSubclass(CSubclassDraxonWindow* pSubclass);
// When attached and the host's automation object exists, removes the subclass; returns whether
// it is detached now.
bool DetachMainWindowSubclass(CSubclassDraxonWindow* pSubclass);
// Deletes the subclass object; called right after DetachMainWindowSubclass.
void DestroyMainWindowSubclass();

// A command that needs the project manager sets its flag before it opens the project manager;
// the project manager re-issues the command when it starts and clears the flag.
extern bool g_bPendingClose;
extern bool g_bPendingCloseDocument;
extern bool g_bPendingProperties;
extern bool g_bPendingSaveAll;
extern bool g_bPendingSave;
// Set by the host's view-scale command, cleared when its end was seen.
extern bool g_bTrackViewScale;

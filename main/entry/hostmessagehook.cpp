#include "main/entry/hostmessagehook.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/librarymessages.h"
#include "main/entry/projectmanagershortcuts.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

namespace {

constexpr int kSwShow = 5;
// The host's line-style choice, then its apply to the selection.
constexpr std::uint32_t kHostLineStyleCommand = 5730;
constexpr std::uint32_t kHostApplyStyleCommand = 1838;
// The library attribute kind of lines.
constexpr std::int32_t kLineAttributeKind = 1;

bool g_bLineStyleChosen = false;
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

// The selected library lines take the style the host gave their drawing.
void ApplyHostStyleToSelectedLines()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDoc = pApp ? pApp->ActiveDocument() : nullptr;
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pDoc || !pProject)
        return;
    for (Draxon::IDrawingObject* pObject : pDoc->Selection()) {
        const std::vector<Draxon::IDrawingObject*> elements = pObject->Children();
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(pObject->Reference(), &nKind);
        if (elements.empty() || nKind != kLineAttributeKind)
            continue;
        if (CLineBase* pLine = pProject->GetLContainer().FindLine(nID))
            pLine->SetStyle(elements.front()->Data().style.nLineStyle);
    }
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
    if (msg.nMessage == VXWin::kWmCommand && hMain != 0 && msg.hWnd == hMain) {
        const std::uint32_t nCommand = std::uint32_t(msg.wParam & 0xFFFF);
        if (nCommand == kHostLineStyleCommand) {
            g_bLineStyleChosen = true;
        } else if (nCommand == kHostApplyStyleCommand && g_bLineStyleChosen) {
            ApplyHostStyleToSelectedLines();
            g_bLineStyleChosen = false;
        }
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

#include "platform/draxon/program/hostwindows.h"

#include "platform/draxon/iapplication.h"
#include "platform/draxon/program/pointinput.h"

#include <set>

namespace Draxon {

CHostWindows::CHostWindows(IApplication& application, QObject* pMainWindow, CPointInput& input,
                           FnCommand runCommand)
    : m_application(application), m_input(input), m_runCommand(std::move(runCommand))
{
    m_hMain = VXWin::CreateWindowHandle(
        pMainWindow,
        [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) { return MainProc(msg); });
    m_application.SetMainWindow(m_hMain);
}

CHostWindows::~CHostWindows()
{
    m_application.SetMainWindow(0);
    VXWin::DestroyWindowHandle(m_hMain);
    for (int i = 0; i < m_application.DocumentCount(); ++i)
        m_application.Document(i)->SetFrameWindow(0);
}

std::int64_t CHostWindows::MainProc(const VXWin::SMessage& msg)
{
    switch (msg.nMessage) {
    case VXWin::kWmCommand:
        // Every command the main window gets is a library command: the menu's, or one that the
        // library posted to have itself called again.
        m_runCommand(static_cast<std::int32_t>(msg.wParam & 0xFFFF));
        return 0;
    case kWmKeyDown:
        if (msg.wParam == kVkEscape)
            m_input.Cancel();
        if (m_keyHandler)
            m_keyHandler(static_cast<std::uint32_t>(msg.wParam));
        return 0;
    default:
        return 0;
    }
}

std::int64_t CHostWindows::FrameProc(const VXWin::SMessage& msg)
{
    // A command posted to a frame only marks the running command there; it runs nothing.
    if (msg.nMessage == kWmKeyDown && msg.wParam == kVkEscape)
        m_input.Cancel();
    return 0;
}

void CHostWindows::SyncFrames()
{
    std::set<std::uint32_t> open;
    for (int i = 0; i < m_application.DocumentCount(); ++i) {
        IDocument* pDocument = m_application.Document(i);
        if (!pDocument->IsVisible())
            continue;
        open.insert(pDocument->Reference());
        auto& pFrame = m_frames[pDocument->Reference()];
        if (!pFrame) {
            pFrame = std::make_unique<QObject>();
            pDocument->SetFrameWindow(VXWin::CreateWindowHandle(
                pFrame.get(), [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                    return FrameProc(msg);
                }));
        }
    }
    std::erase_if(m_frames, [&](const auto& entry) { return !open.contains(entry.first); });
}

void CHostWindows::PostEscape() const
{
    PostKey(kVkEscape, true);
    PostKey(kVkEscape, false);
}

void CHostWindows::PostKey(std::uint32_t nVirtualKey, bool bDown) const
{
    VXWin::PostMessage(m_hMain, bDown ? kWmKeyDown : kWmKeyUp, nVirtualKey, bDown ? 0 : 0x8000);
}

} // namespace Draxon

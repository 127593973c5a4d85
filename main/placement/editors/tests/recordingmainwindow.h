#pragma once

#include "main/entry/host/cda.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/windowmessages.h"

#include <QCoreApplication>
#include <QObject>

#include <cstdint>
#include <vector>

// The host's main window, as a window of this process that records what reaches it.
class CRecordingMainWindow
{
public:
    struct SDelivered
    {
        std::uint32_t nMessage = 0;
        std::uint64_t wParam = 0;
    };

    CRecordingMainWindow()
    {
        m_hWnd = VXWin::CreateWindowHandle(
            &m_window, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) {
                m_delivered.push_back({msg.nMessage, msg.wParam});
                return std::int64_t(0);
            });
        CDA::GetDraxonApplication()->SetMainWindow(m_hWnd);
    }
    ~CRecordingMainWindow()
    {
        CDA::GetDraxonApplication()->SetMainWindow(0);
        VXWin::DestroyWindowHandle(m_hWnd);
    }
    // What was delivered so far, without letting posted messages through.
    std::vector<SDelivered> TakeSent() { return std::exchange(m_delivered, {}); }
    // What was delivered once the posted messages have gone through.
    std::vector<SDelivered> Take()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_delivered, {});
    }

private:
    QObject m_window;
    VXWin::HWnd m_hWnd = 0;
    std::vector<SDelivered> m_delivered;
};

#pragma once

// What keeps the project manager's document commands from running over a busy host: the busy
// and modal guards, and the spans in which library commands are dropped ("VXBusyEvent" reset)
// and the host takes no user input. A span restores both on every way out, exceptions included.

#include "platform/win/windowmessages.h"

#include <QString>

#include <memory>

namespace VXWin {
class CNamedEvent;
}

namespace PMGuards {

// The modal-guard text, shared by every guarded command.
QString ModalGuardText();

// True (after sText in a box owned by hOwner, captioned with the application's name) when the
// host's active document runs an operation.
bool IsBusyRefused(const QString& sText, VXWin::HWnd hOwner);
// True (after the modal-guard text) when the host's main window is disabled by a modal dialog.
bool IsModalRefused(VXWin::HWnd hOwner);
// True when the host's main window exists and is disabled.
bool IsModalUp();

// The host refuses the user's input while the object lives (member 14 of the automation object
// with 0, then 1).
class CInputOff
{
public:
    CInputOff();
    ~CInputOff();
    CInputOff(const CInputOff&) = delete;
    CInputOff& operator=(const CInputOff&) = delete;
};

// "VXBusyEvent" reset while the object lives (made manual-reset and not signalled when there is
// none yet), set again at its end.
class CBusyEvent
{
public:
    CBusyEvent();
    ~CBusyEvent();
    CBusyEvent(const CBusyEvent&) = delete;
    CBusyEvent& operator=(const CBusyEvent&) = delete;

private:
    std::unique_ptr<VXWin::CNamedEvent> m_pEvent;
};

// Both, as an open or a delete of a sheet holds them.
class CBusySpan
{
public:
    CBusySpan() = default;

private:
    CInputOff m_input;
    CBusyEvent m_busy;
};

// True while "VXBusyEvent" exists and is not signalled.
bool IsBusy();

} // namespace PMGuards

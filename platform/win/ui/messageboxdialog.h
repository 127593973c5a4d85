#pragma once

// The window-mode face of the message-box service: a QMessageBox with the system's Russian
// button texts. Kept apart so that model code never links Qt Widgets.

#include "platform/win/messagebox.h"
#include "vx_win_ui_export.h"

#include <memory>

class QMessageBox;

namespace VXWin {

// Builds the dialog for a box (owned by the caller; parent: the owner window when it is a widget).
VX_WIN_UI_EXPORT std::unique_ptr<QMessageBox> BuildMessageBox(const SMessageBox& box);
// The answer of a dialog built by BuildMessageBox after it closed (Cancel when none was pressed,
// or the only button of an OK box).
VX_WIN_UI_EXPORT EMsgResult AnswerOf(const QMessageBox& dialog, const SMessageBox& box);
// Makes the service show these dialogs, sounds the speaker signal and leaves batch mode.
VX_WIN_UI_EXPORT void InstallMessageBoxDialog();

} // namespace VXWin

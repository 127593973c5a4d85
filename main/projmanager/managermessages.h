#pragma once

// The fourteen messages that the model, the host's event handlers and the keyboard hook post to
// the project manager, so that the work runs later, outside the host's callback. Registered by
// name, so the senders elsewhere in the library get the same numbers.

#include <QString>

#include <array>
#include <cstdint>

namespace PMMessages {

// The names, in the order the window registers them.
inline constexpr std::array<const char*, 14> kNames = {
    "WM_USER_UPDATE_GRAPHSHEET_GABARITS",
    "WM_USER_UPDATE_GRAPHSHEET",
    "WM_USER_ADD_SHEET",
    "WM_USER_EDIT_FIND",
    "WM_USER_UNDO_SAVE",
    "WM_USER_DELETE_MACRO",
    "WM_USER_COPY",
    "WM_USER_PASTE",
    "WM_USER_CUT",
    "WM_USER_UNDO",
    "WM_USER_REDO",
    "WM_USER_ERROR",
    "WM_USER_TEST",
    "WM_USER_SHOW_DSA",
};

enum EMessage
{
    kUpdateSheetFormats,
    kUpdateGraphSheet,
    kAddSheet,
    kEditFind,
    kUndoSave,
    kDeleteMacro,
    kCopy,
    kPaste,
    kCut,
    kUndo,
    kRedo,
    kModelError,
    kRunTests,
    kShowApparatus,
};

// The registered numbers, indexed by EMessage; registered on first use.
const std::array<std::uint32_t, 14>& Numbers();
inline std::uint32_t Number(EMessage message)
{
    return Numbers()[std::size_t(message)];
}

} // namespace PMMessages

#pragma once

// Window messages registered by name when the library loads. Their numbers differ from run to
// run: nothing may store them. Messages to the host's main window carry identifiers of pending
// work (see pendingwork.h), never addresses.

#include <QString>

#include <cstdint>
#include <vector>

// Handled by the host main-window subclass.
extern std::uint32_t g_nMsgCreateMcTablePoint;       // "WM_CREATE_MCTABLEPOINT"
extern std::uint32_t g_nMsgDeleteLibExternal;        // "WM_DELETE_LIBEXTERNAL"
extern std::uint32_t g_nMsgDeleteLine;               // "WM_DELETE_LINE"
extern std::uint32_t g_nMsgDeleteUgoE7;              // "WM_DELETE_UGOE7"
extern std::uint32_t g_nMsgDeleteEditUgoTerminal;    // "WM_DETETE_EDIT_UGO_TERMINAL"
extern std::uint32_t g_nMsgDrawConPoints;            // "WM_DRAW_CON_POINTS"
extern std::uint32_t g_nMsgDrawLinesAfterDeleteTerm; // "WM_DRAW_LINES_AFTER_DELETE_UGO_TERMINAL"
extern std::uint32_t g_nMsgEditTextUgo;              // "WM_EDIT_TEXT_UGO"
extern std::uint32_t g_nMsgExecuteAutosave;          // "WM_EXECUTE_AUTOSAVE"
extern std::uint32_t g_nMsgExecuteDeleteCreatePoint; // "WM_EXECUTE_DELETECREATEPOINT"
extern std::uint32_t g_nMsgBeginCloseDocument;       // "WM_VX_BEGINCLOSEDOCUMENT"
extern std::uint32_t g_nMsgMoveLibExternal;          // "WM_MOVE_LIBEXTERNAL"
extern std::uint32_t g_nMsgQuenchHotPoints;          // "WM_QUENCH_HOT_POINTS"
extern std::uint32_t g_nMsgQuenchPlugInHotPoints;    // "WM_QUENCH_PLUG_IN_HOT_POINTS"
extern std::uint32_t g_nMsgRestoreModel;             // "WM_RESTORE_MODEL"
extern std::uint32_t g_nMsgUgoTerminalViewScale;     // "WM_UGO_TERMINAL_VIEW_SCALE"
extern std::uint32_t g_nMsgXrefsUpdate;              // "WM_XREFS_UPDATE"

// The library's own windows.
extern std::uint32_t g_nMsgVirtGridColumnResized;  // "VIRT_GRID_COLUMN_RESIZED"
extern std::uint32_t g_nMsgGeditEvent;             // "WM_USER_GEDIT_EVENT"
extern std::uint32_t g_nMsgGselectMtEvent;         // "WM_USER_GSELECT_MT_EVENT"
extern std::uint32_t g_nMsgGunselectAllEvent;      // "WM_USER_GUNSELECT_ALL_EVENT"
extern std::uint32_t g_nMsgMtUnselectAllEvent;     // "WM_USER_MTUNSELECT_ALL_EVENT"
extern std::uint32_t g_nMsgMtGselectEvent;         // "WM_USER_MT_GSELECT_EVENT"
extern std::uint32_t g_nMsgFilterTreeCheckChanged; // "FILTERTREE_CHECK_CHANGED"

struct SLibraryMessage
{
    const char* szName;
    std::uint32_t* pnNumber;
};

// Every registered message of the library, in the order of registration.
const std::vector<SLibraryMessage>& LibraryMessages();
// Registers every message by name; false when one could not be registered.
bool RegisterLibraryMessages();

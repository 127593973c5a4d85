#include "main/entry/librarymessages.h"

#include "platform/win/windowmessages.h"

std::uint32_t g_nMsgCreateMcTablePoint = 0;
std::uint32_t g_nMsgDeleteLibExternal = 0;
std::uint32_t g_nMsgDeleteLine = 0;
std::uint32_t g_nMsgDeleteUgoE7 = 0;
std::uint32_t g_nMsgDeleteEditUgoTerminal = 0;
std::uint32_t g_nMsgDrawConPoints = 0;
std::uint32_t g_nMsgDrawLinesAfterDeleteTerm = 0;
std::uint32_t g_nMsgEditTextUgo = 0;
std::uint32_t g_nMsgExecuteAutosave = 0;
std::uint32_t g_nMsgExecuteDeleteCreatePoint = 0;
std::uint32_t g_nMsgBeginCloseDocument = 0;
std::uint32_t g_nMsgMoveLibExternal = 0;
std::uint32_t g_nMsgQuenchHotPoints = 0;
std::uint32_t g_nMsgQuenchPlugInHotPoints = 0;
std::uint32_t g_nMsgRestoreModel = 0;
std::uint32_t g_nMsgUgoTerminalViewScale = 0;
std::uint32_t g_nMsgXrefsUpdate = 0;
std::uint32_t g_nMsgVirtGridColumnResized = 0;
std::uint32_t g_nMsgGeditEvent = 0;
std::uint32_t g_nMsgGselectMtEvent = 0;
std::uint32_t g_nMsgGunselectAllEvent = 0;
std::uint32_t g_nMsgMtUnselectAllEvent = 0;
std::uint32_t g_nMsgMtGselectEvent = 0;
std::uint32_t g_nMsgFilterTreeCheckChanged = 0;

const std::vector<SLibraryMessage>& LibraryMessages()
{
    static const std::vector<SLibraryMessage> messages = {
        {"WM_CREATE_MCTABLEPOINT", &g_nMsgCreateMcTablePoint},
        {"WM_DELETE_LIBEXTERNAL", &g_nMsgDeleteLibExternal},
        {"WM_DELETE_LINE", &g_nMsgDeleteLine},
        {"WM_DELETE_UGOE7", &g_nMsgDeleteUgoE7},
        {"WM_DETETE_EDIT_UGO_TERMINAL", &g_nMsgDeleteEditUgoTerminal},
        {"WM_DRAW_CON_POINTS", &g_nMsgDrawConPoints},
        {"WM_DRAW_LINES_AFTER_DELETE_UGO_TERMINAL", &g_nMsgDrawLinesAfterDeleteTerm},
        {"WM_EDIT_TEXT_UGO", &g_nMsgEditTextUgo},
        {"WM_EXECUTE_AUTOSAVE", &g_nMsgExecuteAutosave},
        {"WM_EXECUTE_DELETECREATEPOINT", &g_nMsgExecuteDeleteCreatePoint},
        {"WM_VX_BEGINCLOSEDOCUMENT", &g_nMsgBeginCloseDocument},
        {"WM_MOVE_LIBEXTERNAL", &g_nMsgMoveLibExternal},
        {"WM_QUENCH_HOT_POINTS", &g_nMsgQuenchHotPoints},
        {"WM_QUENCH_PLUG_IN_HOT_POINTS", &g_nMsgQuenchPlugInHotPoints},
        {"WM_RESTORE_MODEL", &g_nMsgRestoreModel},
        {"WM_UGO_TERMINAL_VIEW_SCALE", &g_nMsgUgoTerminalViewScale},
        {"WM_XREFS_UPDATE", &g_nMsgXrefsUpdate},
        {"VIRT_GRID_COLUMN_RESIZED", &g_nMsgVirtGridColumnResized},
        {"WM_USER_GEDIT_EVENT", &g_nMsgGeditEvent},
        {"WM_USER_GSELECT_MT_EVENT", &g_nMsgGselectMtEvent},
        {"WM_USER_GUNSELECT_ALL_EVENT", &g_nMsgGunselectAllEvent},
        {"WM_USER_MTUNSELECT_ALL_EVENT", &g_nMsgMtUnselectAllEvent},
        {"WM_USER_MT_GSELECT_EVENT", &g_nMsgMtGselectEvent},
        {"FILTERTREE_CHECK_CHANGED", &g_nMsgFilterTreeCheckChanged},
    };
    return messages;
}

bool RegisterLibraryMessages()
{
    bool bAll = true;
    for (const SLibraryMessage& message : LibraryMessages()) {
        *message.pnNumber = VXWin::RegisterWindowMessage(QString::fromLatin1(message.szName));
        bAll = bAll && *message.pnNumber != 0;
    }
    return bAll;
}

#include "libs/geditor/ui/geditmessages.h"

#include "platform/win/windowmessages.h"

namespace VX_GEditor {

const GEditMessages& GetGEditMessages()
{
    static const GEditMessages messages{
        VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_GEDIT_EVENT")),
        VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_GSELECT_MT_EVENT")),
        VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_GUNSELECT_ALL_EVENT")),
        VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_MTUNSELECT_ALL_EVENT")),
        VXWin::RegisterWindowMessage(QStringLiteral("WM_USER_MT_GSELECT_EVENT")),
    };
    return messages;
}

} // namespace VX_GEditor

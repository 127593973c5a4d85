#include "main/entry/pointchanges.h"

#include "main/entry/host/cda.h"
#include "main/entry/librarymessages.h"
#include "main/entry/subclassdraxonwindow.h"
#include "platform/win/windowmessages.h"

void FlushPendingPointChanges(std::uint8_t nFlag)
{
    if (g_PendingPointChanges.empty())
        return;
    AttachMainWindowSubclass(GetMainWindowSubclass());
    // The set stays where it is: the message carries no address.
    VXWin::SendMessage(GetDraxonMainWindow(), g_nMsgExecuteDeleteCreatePoint, 0, nFlag);
}

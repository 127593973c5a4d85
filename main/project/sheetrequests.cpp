#include "main/project/sheetrequests.h"

#include "main/entry/host/cda.h"
#include "main/settings/settingstable.h"
#include "platform/win/windowmessages.h"

namespace {

constexpr int kRestoreModelSetting = 61;

} // namespace

bool PostRestoreModelRequest()
{
    if (GetSetting(kRestoreModelSetting) != 1)
        return false;
    static const std::uint32_t nMessage =
        VXWin::RegisterWindowMessage(QStringLiteral("WM_RESTORE_MODEL"));
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    return hMain && VXWin::PostMessage(hMain, nMessage, 0, 0);
}

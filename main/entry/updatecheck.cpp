#include "main/entry/updatecheck.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "platform/core/vxerror.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr std::int32_t kMinute = 60000;

std::uint32_t s_nTimer = 0;
std::int32_t s_nPeriod = 0;

// The timer's procedure is code of this library: a waiting timer must not outlive it.
struct CTimerGuard
{
    CTimerGuard() = default;
    CTimerGuard(const CTimerGuard&) = delete;
    CTimerGuard& operator=(const CTimerGuard&) = delete;
    ~CTimerGuard() { CUpdateCheck::KillTimer(); }
} s_timerGuard;

} // namespace

std::int32_t CUpdateCheck::DelayMinutes(std::uint32_t nDrawn)
{
    const auto nMinutes = static_cast<std::int32_t>(nDrawn % 60);
    return nMinutes == 0 ? 1 : nMinutes;
}

bool CUpdateCheck::Start()
{
    QRandomGenerator generator(
        static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
    const std::uint32_t nDrawn = generator.generate();
    if (IsTimerRunning())
        return false;
    return SetTimer(DelayMinutes(nDrawn) * kMinute);
}

bool CUpdateCheck::SetTimer(std::int32_t nPeriod)
{
    s_nPeriod = nPeriod;
    s_nTimer = VXWin::SetTimer(0, 0, static_cast<std::uint32_t>(std::max(nPeriod, 0)),
                               UpdateCheckTimerProc);
    return s_nTimer != 0;
}

bool CUpdateCheck::IsTimerRunning()
{
    return s_nTimer != 0;
}

void CUpdateCheck::KillTimer()
{
    if (s_nTimer != 0) {
        VXWin::KillTimer(0, s_nTimer);
        s_nTimer = 0;
    }
}

std::int32_t CUpdateCheck::GetPeriod()
{
    return s_nPeriod;
}

void UpdateCheckTimerProc(VXWin::HWnd, std::uint32_t)
{
    if (!CUpdateCheck::IsTimerRunning())
        return;
    CUpdateCheck::KillTimer();
    try {
        RequestLibraryCommand(CUpdateCheck::kCommand);
    } catch (const CVXError&) {
        // The host refused the request; the check waits for the next opening.
    }
}

void RunUpdateCheck()
{
    if (IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager())
        pManager->RunUpdateCheck();
}

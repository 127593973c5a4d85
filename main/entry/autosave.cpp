#include "main/entry/autosave.h"

#include "main/entry/host/autosavelock.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/vxapp.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/settings/settingstable.h"
#include "main/settings/simpleprogressex.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kIntervalSetting = 15;
constexpr std::int64_t kMinute = 60000;
constexpr int kDataFormingWait = 300;

std::uint32_t s_nTimer = 0;
std::int32_t s_nConfiguredPeriod = 0;
std::int32_t s_nCurrentPeriod = 0;

// Autosave waits while the user works in a host document that belongs to no project.
bool IsActiveDocumentSavable()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDoc = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pDoc || pDoc->Reference() == 0)
        return true;
    return GetDocumentLibraryID(pDoc->Reference()) != 0;
}

void Restart(std::int32_t nPeriod)
{
    CAutoSave::KillTimer();
    CAutoSave::SetTimer(nPeriod);
}

} // namespace

void CAutoSave::Lock()
{
    AutoSaveLock::Take();
}

void CAutoSave::Unlock()
{
    AutoSaveLock::Release();
}

std::int32_t CAutoSave::GetLockCount()
{
    return AutoSaveLock::Count();
}

bool CAutoSave::IsTimerRunning()
{
    return s_nTimer != 0;
}

bool CAutoSave::SetTimer(std::int32_t nPeriod)
{
    s_nCurrentPeriod = nPeriod;
    s_nTimer =
        VXWin::SetTimer(0, 0, static_cast<std::uint32_t>(std::max(nPeriod, 0)), AutoSaveTimerProc);
    return s_nTimer != 0;
}

void CAutoSave::KillTimer()
{
    if (s_nTimer != 0) {
        VXWin::KillTimer(0, s_nTimer);
        s_nTimer = 0;
    }
}

bool CAutoSave::Start()
{
    // A huge interval is held at the longest period a timer takes instead of overflowing.
    const std::int64_t nMinutes = std::max<std::int64_t>(GetSetting(kIntervalSetting), 1);
    const auto nPeriod = static_cast<std::int32_t>(
        std::min<std::int64_t>(nMinutes * kMinute, std::numeric_limits<std::int32_t>::max()));
    if (nPeriod != s_nConfiguredPeriod) {
        KillTimer();
        s_nConfiguredPeriod = nPeriod;
    }
    if (IsTimerRunning())
        return false;
    return SetTimer(s_nConfiguredPeriod);
}

void CAutoSave::Run()
{
    CProjectContainer& container = CProjectContainer::Instance();
    CSimpleProgressEx progress(true);
    progress.Start(0, std::int32_t(container.GetProjects().size()),
                   QStringLiteral("Автосохранение проектов Voltrix ..."));
    CSheetBase* pCurrent = container.GetActiveSheet();
    std::int32_t nSaved = 0;
    for (const auto& pProject : container.GetProjects()) {
        CVXApp::Instance().WaitForDataForming(pProject.get(), kDataFormingWait);
        // Edits of the current sheet go into the working folder before the project is saved.
        if (pCurrent && pCurrent->GetProject() == pProject.get() && pCurrent->IsDocumentModified())
            pCurrent->SaveSheet();
        pProject->SaveToFile(true);
        progress.SetPos(++nSaved, QString(), false);
    }
}

std::int32_t CAutoSave::GetConfiguredPeriod()
{
    return s_nConfiguredPeriod;
}

std::int32_t CAutoSave::GetCurrentPeriod()
{
    return s_nCurrentPeriod;
}

void AutoSaveTimerProc(VXWin::HWnd, std::uint32_t)
{
    if (!CAutoSave::IsTimerRunning())
        return;
    const bool bAllowed = CAutoSave::GetLockCount() == 0 && IsActiveDocumentSavable();
    if (!bAllowed) {
        if (CAutoSave::GetCurrentPeriod() != CAutoSave::kRetryPeriod)
            Restart(CAutoSave::kRetryPeriod);
        return;
    }
    if (CAutoSave::GetCurrentPeriod() != CAutoSave::GetConfiguredPeriod())
        Restart(CAutoSave::GetConfiguredPeriod());
    if (CProjectContainer::Instance().GetProjects().empty())
        return;
    try {
        RequestLibraryCommand(CAutoSave::kCommand);
    } catch (const CVXError&) {
        // The host refused the request: this tick ends, the next one asks again.
    }
}

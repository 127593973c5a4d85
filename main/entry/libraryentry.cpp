#include "main/entry/libraryentry.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/autosave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/commandtable.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/librarymessages.h"
#include "main/entry/namedevents.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/specpoint.h"
#include "main/entry/vxapilib.h"
#include "main/entry/vxapp.h"
#include "main/items/apparatusmarking.h"
#include "main/placement/hotpoints/libhpobject.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/projectcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <QDebug>
#include <QScopeGuard>

namespace {

constexpr std::uint32_t kWmKeyDown = 0x0100;
constexpr std::uint32_t kWmKeyUp = 0x0101;
constexpr std::uint64_t kVkEscape = 0x1B;
constexpr std::int32_t kObjectTypeWithoutCheck = 8022;

const char kLibraryName[] = "Voltrix";

// The save wizards run beside whatever command runs.
bool SkipsSwitch(std::int32_t nCommand)
{
    return nCommand == 1 || nCommand == 22 || nCommand == 23;
}

void PostEscape(VXWin::HWnd hWnd)
{
    VXWin::PostMessage(hWnd, kWmKeyDown, kVkEscape, 0);
    VXWin::PostMessage(hWnd, kWmKeyUp, kVkEscape, 0x8000);
}

void PostCommand(VXWin::HWnd hWnd, std::int32_t nCommand)
{
    VXWin::PostMessage(hWnd, VXWin::kWmCommand, static_cast<std::uint64_t>(nCommand), 0);
}

// Library attributes left in documents of an earlier run are of no use to this one.
void RemoveStaleAttributes()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (!pApp)
        return;
    for (int i = 0; i < pApp->DocumentCount(); ++i) {
        const std::uint32_t nReference = pApp->Document(i)->Reference();
        if (nReference > 0 && GetDocumentLibraryID(nReference) != 0)
            DeleteAllAttributes(nReference);
    }
}

// False when another process holds the library busy.
bool PassesBusyGate()
{
    const auto pBusy = VXWin::CNamedEvent::Open(QLatin1String(kBusyEventName));
    return !pBusy || pBusy->Wait(0) == VXWin::EWaitResult::Signalled;
}

// The first frame window of the active 2D document; nullopt when there is no such document,
// 0 when it has no frame.
std::optional<VXWin::HWnd> ActiveFrame()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pDocument || (pDocument->Kind() != Draxon::EDocKind::Sheet &&
                       pDocument->Kind() != Draxon::EDocKind::Fragment))
        return std::nullopt;
    return pDocument->FrameCount() > 0 ? pDocument->FrameWindow(0) : 0;
}

enum class ESwitch
{
    Run,        // the command goes on to its handler
    CancelOnly, // a running command was cancelled; the new one does not run
    Return,     // the call ends here
};

ESwitch CommandSwitch(std::int32_t nCommand)
{
    const bool bRestart = g_bRestartPending;
    g_bRestartPending = false;
    if (bRestart) {
        const int nPrevious = g_nRunningCommand;
        g_nRunningCommand = 0;
        const VXWin::HWnd hMain = GetDraxonMainWindow();
        if (nPrevious == nCommand) {
            g_bReposted = nPrevious != 0;
            PostEscape(hMain);
            PostCommand(hMain, nCommand);
            g_nRepostedCommand = nCommand;
        } else {
            PostCommand(hMain, nCommand);
            LIBRARYENTRY(nCommand);
        }
        return ESwitch::Return;
    }

    const std::optional<VXWin::HWnd> frame = ActiveFrame();
    if (!frame) {
        g_nRunningCommand = 0;
        return ESwitch::Run;
    }
    if (*frame == 0)
        return ESwitch::Run;
    if (nCommand == g_nRepostedCommand && g_bStopOnRepost && g_bReposted) {
        // The echo of a command that has ended.
        g_nRunningCommand = 0;
        g_nRepostedCommand = 0;
        g_bStopOnRepost = false;
        return ESwitch::Return;
    }
    g_bStopOnRepost = false;
    if (g_nRunningCommand == 0) {
        g_nRunningCommand = nCommand;
        PostCommand(*frame, nCommand);
        return ESwitch::Run;
    }
    PostEscape(*frame);
    g_nRunningCommand = 0;
    return ESwitch::CancelOnly;
}

void RunRow(const SCommand& row)
{
    if (!row.fnHandler)
        return;
    CVXApp& app = CVXApp::Instance();
    if (row.eCheck == ECommandCheck::Required && !app.CheckProjectDocument())
        return;
    if (row.eCheck == ECommandCheck::Called)
        app.CheckProjectDocument();
    if (row.nCommand == 47 || row.nCommand == 48) {
        CUGODBSave& db = CUGODBSave::Instance();
        db.m_bReopen = 1;
        db.Close();
        db.EnsureConnected(false);
    }
    if (row.bDepth)
        ++g_nPlacementDepth;
    std::optional<std::int32_t> created;
    try {
        created = row.fnHandler();
    } catch (...) {
        if (row.bDepth)
            --g_nPlacementDepth;
        throw;
    }
    if (row.bDepth)
        --g_nPlacementDepth;
    if (row.bNotify && created)
        NotifyObjectCreated(*created);
    if (row.bClose && !app.ProjectManager()) {
        CUGODBSave::Instance().m_bReopen = 1;
        CUGODBSave::Instance().Close();
    }
}

void Dispatch(std::int32_t nCommand)
{
    if (g_bFirstCall) {
        RemoveStaleAttributes();
        g_bFirstCall = false;
    }
    if (!PassesBusyGate())
        return;
    if (nCommand == kPdmCreateProject)
        return; // project creation by the document-management system is not offered yet

    bool bCancelOnly = false;
    if (!SkipsSwitch(nCommand)) {
        const ESwitch eSwitch = CommandSwitch(nCommand);
        if (eSwitch == ESwitch::Return)
            return;
        bCancelOnly = eSwitch == ESwitch::CancelOnly;
    }

    CUGODBSave::Instance().EnsureConnected(false);
    const CAutoSave::CLock lock;
    ++g_nBusyCount;
    const auto busy = qScopeGuard([] { --g_nBusyCount; });
    if (CUGODBSave::Instance().IsConnected()) {
        if (const SCommand* pRow = FindCommand(nCommand, true))
            RunRow(*pRow);
        if (!bCancelOnly && CUGODBSave::Instance().IsConnected())
            if (const SCommand* pRow = FindCommand(nCommand, false))
                RunRow(*pRow);
    }
    // What the command drew shows at once, while the autosave still waits.
    FlushPendingDocumentRefresh();
}

QString InternalErrorText(std::int32_t nCommand, const QString& sWhat)
{
    QString sText = QStringLiteral("Внутренняя ошибка при выполнении команды %1.").arg(nCommand);
    if (!sWhat.isEmpty())
        sText += u'\n' + sWhat;
    return sText;
}

// The last word of a failed command; even a failure to say it stays in the library.
void ShowCommandFailure(const QString& sText) noexcept
{
    try {
        VXWin::CMessageBoxService::Show(sText, QStringLiteral("Voltrix"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Error, 0, GetDraxonMainWindow());
    } catch (...) {
        qWarning() << "the failure of a command could not be shown";
    }
}

} // namespace

void RestartRunningCommand()
{
    LIBRARYENTRY(g_nRunningCommand);
    if (IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager())
        pManager->Show(5);
}

std::int32_t LibraryAttach()
{
    RegisterLibraryMessages();
    CVXApp& app = CVXApp::Instance();
    if (app.InitInstance())
        return 1;
    app.ExitInstance();
    return 0;
}

void LibraryDetach()
{
    CVXApp::Instance().ExitInstance();
    // The unload ends the connection while the host's toolkit still runs.
    CUGODBSave::Instance().Close();
}

const char* LIBRARYNAME()
{
    return kLibraryName;
}

const char* DisplayLibraryName()
{
    return kLibraryName;
}

std::int32_t LIBRARYID()
{
    return 8000;
}

std::int32_t LibToolBarId(std::int32_t nBar, std::int32_t nFlag)
{
    return (nBar == 0 || nFlag != 0) ? -1 : 105;
}

std::int32_t LibraryBmpBeginID(std::int32_t nKind)
{
    return (nKind >= 0 && nKind <= 3) ? 1000 * (nKind + 1) : 0;
}

void LIBRARYENTRY(std::int32_t nCommand)
{
    // Nothing may escape into the host: a failure ends the command and the user is told why.
    // Each command may re-create the host's current object once.
    ResetMacroObjectUpdateGuard();
    try {
        Dispatch(nCommand);
    } catch (const CVXError& error) {
        qWarning().noquote() << "command" << nCommand << "failed at" << error.Where() << ':'
                             << error.Message();
        ShowCommandFailure(error.Message());
    } catch (const std::exception& error) {
        qWarning().noquote() << "command" << nCommand << "failed:" << error.what();
        ShowCommandFailure(InternalErrorText(nCommand, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        qWarning().noquote() << "command" << nCommand << "failed with an unknown exception";
        ShowCommandFailure(InternalErrorText(nCommand, QString()));
    }
}

void LibObjInterfaceEntry(std::int32_t nRequestKind, std::int32_t nType, void** ppObject)
{
    // The host asks while a picture is drawn in a temporary document, which is not the user's.
    if (CVXApp::Instance().m_bRefuseHotPointObjects) {
        if (ppObject)
            *ppObject = nullptr;
        return;
    }
    if (nType != kObjectTypeWithoutCheck && !CProjectContainer::Instance().CheckActiveDocument()) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Текущий документ не принадлежит проекту Voltrix. Для продолжения "
                           "работы откройте документ проекта."),
            QStringLiteral("Voltrix"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        if (ppObject)
            *ppObject = nullptr;
        return;
    }
    if (!ppObject)
        return;
    // An object handed out may re-create the host's current object once more.
    ResetMacroObjectUpdateGuard();
    *ppObject = nullptr;
    try {
        *ppObject = CRuntimeInterfaceFactory(nRequestKind, nType).Create();
    } catch (const CVXError& error) {
        qWarning().noquote() << "run-time object" << nRequestKind << nType
                             << "failed:" << error.Message();
    }
}

std::int32_t LibInterfaceNotifyEntry(Draxon::IApplication* pApplication)
{
    if (!g_pHostApplicationObject && pApplication)
        g_pHostApplicationObject = pApplication;
    StartVXApiLib(CVXApp::Instance().ModulePath());
    return 0;
}

std::int32_t GetSpecPoint(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                          const char16_t* szName, std::uint32_t nIndex, double* pX, double* pY)
{
    try {
        return FindSpecPoint(nKind, nId, nType, szName ? QString::fromUtf16(szName) : QString(),
                             nIndex, pX, pY);
    } catch (const std::exception&) {
        return -5;
    }
}

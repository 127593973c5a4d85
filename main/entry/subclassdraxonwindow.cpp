#include "main/entry/subclassdraxonwindow.h"

#include "main/entry/autosave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/deleteviewmessage.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/librarymessages.h"
#include "main/entry/pendingwork.h"
#include "main/entry/pointchanges.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/tablepointoffer.h"
#include "main/entry/terminalmessages.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/placement/events/baseevent.h"
#include "main/placement/hotpoints/libexternalhandlers.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetwork.h"
#include "main/project/undorecorder.h"
#include "main/symbols/symboltextredraw.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3textedit.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/win/messagebox.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <memory>

bool g_bPendingClose = false;
bool g_bPendingCloseDocument = false;
bool g_bPendingProperties = false;
bool g_bPendingSaveAll = false;
bool g_bPendingSave = false;
bool g_bTrackViewScale = false;

namespace {

// Host commands.
constexpr std::uint32_t kClearArea = 5931;
constexpr std::uint32_t kDeformScale = 5870;
constexpr std::uint32_t kDeformRotate = 5869;
constexpr std::uint32_t kDeformShift = 5803;
constexpr std::uint32_t kLibraryObjectEdits[] = {5727, 5728, 5799, 5800, 5801, 5802, 5868, 5871};
constexpr std::uint32_t kDetachLibrary = 7609;
constexpr std::uint32_t kSaveAll = 2404;
constexpr std::uint32_t kProperties = 2440;
constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kRedo = 57644;
constexpr std::uint32_t kFind = 57636;
constexpr std::uint32_t kPrintPreview = 57609;
constexpr std::uint32_t kPreview = 7184;
constexpr std::uint32_t kPreviewEnd = 58112;
constexpr std::uint32_t kViewScaleStart = 5734;
constexpr std::uint32_t kViewScaleEnd = 3202;

// Project-manager commands.
constexpr std::uint32_t kPmClose = 32782;
constexpr std::uint32_t kPmProperties = 32785;
constexpr std::uint32_t kPmSave = 32786;
constexpr std::uint32_t kPmSaveAs = 32787;
constexpr std::uint32_t kHostSave = 57603;
constexpr std::uint32_t kHostSaveAs = 57604;

constexpr std::uint32_t kWmHelp = 0x0053;
// Before an autosave: everything but the notification and the node texts.
constexpr int kAutosaveRefreshMode = 2;
constexpr std::uint32_t kAutosaveRefreshFlags = 1022;
constexpr int kShow = 5;
constexpr int kHide = 0;

std::unique_ptr<CSubclassDraxonWindow> s_pSubclass;

std::uint32_t Registered(const char* szName)
{
    return VXWin::RegisterWindowMessage(QString::fromLatin1(szName));
}

IProjectManagerWindow* ProjectManager()
{
    return CVXApp::Instance().ProjectManager();
}

CSheetBase* ActiveSheet()
{
    return CProjectContainer::Instance().GetActiveSheet();
}

// The project sheet that a closing message names becomes the active sheet, with its drawing the
// host's active document; an entry whose sheet is gone changes nothing.
void ActivateSheetToClose(std::uint64_t nWork)
{
    CSheetBase* pSheet = TakeSheetWork(nWork);
    Draxon::IDocument* pDocument = pSheet ? pSheet->GetHostDocument() : nullptr;
    if (!pDocument || !pDocument->IsOpen())
        return;
    pDocument->Activate();
    CProjectContainer::Instance().SetActiveSheet(pSheet);
}

bool HasOpenProjects()
{
    return !CProjectContainer::Instance().GetProjects().empty();
}

// A refusal inside the host's own command flow goes through the host's message.
void HostMessage(const QString& sText)
{
    if (Draxon::IDraxonObject* pObject = GetDraxonObject())
        pObject->Message(sText);
}

Draxon::IDocument* ActiveHostDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

bool IsLibraryObjectSelected()
{
    Draxon::IDocument* pDoc = ActiveHostDocument();
    if (!pDoc)
        return false;
    for (Draxon::IDrawingObject* pObject : pDoc->Selection())
        if (GetLibraryAttribute(pObject->Reference()) != 0)
            return true;
    return false;
}

// Opens the project manager through the host, so that it passes the library's gates. False
// when the host offers no such command.
bool OpenProjectManager()
{
    g_nRunningCommand = 0;
    const auto command = GetProjectManagerCommand();
    return command && command->Execute();
}

// Sets a pending flag and opens the project manager, which re-issues the command; the flag is
// cleared again when it cannot be opened.
bool OpenProjectManagerFor(bool& bPending)
{
    bPending = true;
    if (!OpenProjectManager())
        bPending = false;
    return bPending;
}

// A project that has its file is saved at once: the current sheet's edits first.
void SaveProjectWithFile(CProject* pProject)
{
    const CAutoSave::CLock lock;
    SaveProjectDirectly(pProject, GetDraxonMainWindow());
}

// The host's Save and Save As on the active project sheet: the project is saved with it; a
// project without a file (or Save As) goes through the project manager's own save commands.
std::int64_t OnSave(const VXWin::SMessage& msg, const VXWin::FnPrevious& previous, bool bSaveAs,
                    IProjectManagerWindow* pManager)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    Draxon::IDocument* pActive = ActiveHostDocument();
    if (!pSheet || !pActive || pSheet->GetHostDocument() != pActive)
        return previous(msg);
    if (!bSaveAs && pSheet->GetProject()->IsOpenedFromFile()) {
        SaveProjectWithFile(pSheet->GetProject());
        return 0;
    }
    if (pManager) {
        pManager->SelectActiveSheet();
        pManager->SelectProject(pSheet->GetProject());
        VXWin::SendMessage(pManager->Handle(), VXWin::kWmCommand, bSaveAs ? kPmSaveAs : kPmSave, 0);
        return 0;
    }
    OpenProjectManagerFor(g_bPendingSave);
    return 0;
}

// The cross-reference texts of each designation once, redrawn where the active sheet shows them.
void UpdateCrossReferences(QStringList texts)
{
    CSheetBase* pSheet = ActiveSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject)
        return;
    texts.sort();
    texts.removeDuplicates();
    for (const QString& sText : texts) {
        const std::vector<CUGOE3*> symbols = pProject->GetUGOE3Container().GetUGOsByMark(sText);
        RedrawSymbolTextsOnActiveSheet(std::vector<CUGOOnSheet*>(symbols.begin(), symbols.end()));
    }
}

std::uint64_t ViewScaleParam(double dScale)
{
    if (!std::isfinite(dScale) || dScale < 1)
        return 0;
    if (dScale >= double(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(dScale);
}

// The symbol comes by its identifier and is looked up in the active project, so that a message
// whose symbol or project is gone by the time it arrives does nothing.
void EditSymbolTextOf(std::uint64_t nSymbolID)
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    if (nSymbolID == 0 || nSymbolID > std::numeric_limits<std::uint32_t>::max() || !pProject)
        return;
    try {
        if (EditSymbolText(pProject, std::uint32_t(nSymbolID)))
            CVXApp::Instance().RecordUndoState();
    } catch (const CVXError& error) {
        // The symbol has its objects back and the copy is gone; the user learns why.
        VXWin::CMessageBoxService::Show(error.Message(), QStringLiteral("Ошибка"),
                                        VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Error, 0,
                                        CDA::GetDraxonApplication()->MainWindow());
    }
}

} // namespace

CSubclassDraxonWindow::~CSubclassDraxonWindow()
{
    if (m_nSubclassId != 0)
        VXWin::RemoveSubclass(m_hWnd, m_nSubclassId);
    if (m_bPreviewLocked)
        CAutoSave::Unlock();
}

bool CSubclassDraxonWindow::Attach()
{
    if (!m_bAttached && GetDraxonObject()) {
        const VXWin::HWnd hWnd = GetDraxonMainWindow();
        const std::uint64_t nId = VXWin::SubclassWindow(
            hWnd, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious& previous) {
                return WindowProc(msg, previous);
            });
        if (nId != 0) {
            m_hWnd = hWnd;
            m_nSubclassId = nId;
            m_bAttached = true;
        }
    }
    return m_bAttached;
}

bool CSubclassDraxonWindow::Detach()
{
    // A window that is gone took the subclass with it.
    if (m_bAttached && GetDraxonObject() &&
        (VXWin::RemoveSubclass(m_hWnd, m_nSubclassId) || !VXWin::IsWindow(m_hWnd))) {
        m_nSubclassId = 0;
        m_hWnd = 0;
        m_bAttached = false;
    }
    return !m_bAttached;
}

std::int64_t CSubclassDraxonWindow::WindowProc(const VXWin::SMessage& msg,
                                               const VXWin::FnPrevious& previous)
{
    try {
        if (msg.nMessage == VXWin::kWmCommand)
            return OnCommand(msg, previous);
        if (msg.nMessage == VXWin::kWmClose)
            return OnClose(msg, previous);
        if (msg.nMessage == kWmHelp) {
            IProjectManagerWindow* pManager = ProjectManager();
            if (ActiveSheet() && pManager)
                return VXWin::SendMessage(pManager->Handle(), kWmHelp, msg.wParam, msg.lParam);
            return previous(msg);
        }
        bool bHandled = false;
        const std::int64_t nResult = OnRegisteredMessage(msg, bHandled);
        return bHandled ? nResult : previous(msg);
    } catch (const CVXError&) {
        // A failing host call ends the handler; the host's message loop goes on.
        return 0;
    }
}

std::int64_t CSubclassDraxonWindow::OnCommand(const VXWin::SMessage& msg,
                                              const VXWin::FnPrevious& previous)
{
    constexpr std::int64_t kHandled = 0;
    const auto nCommand = static_cast<std::uint32_t>(msg.wParam & 0xFFFF);
    IProjectManagerWindow* pManager = ProjectManager();

    const auto refuseOnSheet = [&](const char16_t* szText) {
        if (!ActiveSheet())
            return previous(msg);
        HostMessage(QString::fromUtf16(szText));
        return kHandled;
    };

    switch (nCommand) {
    case kClearArea:
        return refuseOnSheet(u"Команда очистки заданной области запрещена в Voltrix.");
    case kDeformScale:
        return refuseOnSheet(u"Команда деформации масштабированием запрещена в Voltrix.");
    case kDeformRotate:
        return refuseOnSheet(u"Команда деформации поворотом запрещена в Voltrix.");
    case kDeformShift:
        return refuseOnSheet(u"Команда деформации сдвигом запрещена в Voltrix.");
    case kDetachLibrary:
        VXWin::CMessageBoxService::Show(QStringLiteral("Нельзя отключить работающую библиотеку!"),
                                        QStringLiteral("VX"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning);
        return kHandled;
    case kUndo:
    case kRedo: {
        const bool bPass = (!ActiveSheet() && !CVXApp::Instance().m_bSaveWizardRunning) ||
                           CUndoRecorder::Instance().IsEnabled();
        return bPass ? previous(msg) : kHandled;
    }
    case kFind:
        if (pManager)
            VXWin::PostMessage(pManager->Handle(), Registered("WM_USER_EDIT_FIND"), 0, 0);
        return kHandled;
    case kPrintPreview:
    case kPreview:
        BeginPreview();
        return previous(msg);
    case kPreviewEnd:
        EndPreview();
        return previous(msg);
    case kViewScaleStart:
        g_bTrackViewScale = true;
        return previous(msg);
    case kViewScaleEnd:
        if (g_bTrackViewScale && dynamic_cast<CGraphSheet*>(ActiveSheet())) {
            if (Draxon::IDocument* pDoc = ActiveHostDocument()) {
                const double dScale = pDoc->ViewScale(pDoc->ActiveView());
                g_bTrackViewScale = false;
                VXWin::PostMessage(msg.hWnd, g_nMsgUgoTerminalViewScale, ViewScaleParam(dScale), 0);
            }
        }
        return previous(msg);
    case kSaveAll:
        return OnSaveAll(msg, previous);
    case kHostSave:
    case kHostSaveAs:
        return OnSave(msg, previous, nCommand == kHostSaveAs, pManager);
    case kProperties:
        if (!ActiveSheet()) {
            const int nKind = pManager ? pManager->SelectedItemKind() : 0;
            if (nKind != 1 && nKind != 3 && nKind != 5)
                return previous(msg);
        } else if (!pManager) {
            OpenProjectManagerFor(g_bPendingProperties);
            return kHandled;
        } else {
            pManager->SelectActiveSheet();
        }
        VXWin::PostMessage(pManager->Handle(), VXWin::kWmCommand, kPmProperties, 0);
        return kHandled;
    default:
        break;
    }
    for (std::uint32_t nEdit : kLibraryObjectEdits) {
        if (nCommand == nEdit) {
            if (!ActiveSheet() || !IsLibraryObjectSelected())
                return previous(msg);
            HostMessage(QStringLiteral("Команда может быть применена только к объектам "
                                       "Draxon-График."));
            return kHandled;
        }
    }
    return previous(msg);
}

void CSubclassDraxonWindow::BeginPreview()
{
    // One preview holds the lock once, however many preview commands the host sends.
    IProjectManagerWindow* pManager = ProjectManager();
    if (pManager && !m_bPreviewLocked) {
        CAutoSave::Lock();
        m_bPreviewLocked = true;
    }
    m_bPreview = true;
    if (pManager)
        pManager->Show(kHide);
}

void CSubclassDraxonWindow::EndPreview()
{
    m_bPreview = false;
    if (m_bPreviewLocked) {
        CAutoSave::Unlock();
        m_bPreviewLocked = false;
    }
    if (IProjectManagerWindow* pManager = ProjectManager())
        pManager->Show(kShow);
}

std::int64_t CSubclassDraxonWindow::OnSaveAll(const VXWin::SMessage& msg,
                                              const VXWin::FnPrevious& previous)
{
    CProjectContainer& container = CProjectContainer::Instance();
    if (!HasOpenProjects())
        return previous(msg);
    IProjectManagerWindow* pManager = ProjectManager();
    if (!pManager) {
        for (const auto& pProject : container.GetProjects()) {
            if (!pProject->IsOpenedFromFile()) {
                OpenProjectManagerFor(g_bPendingSaveAll);
                return 0;
            }
        }
    }
    if (ActiveSheet() && pManager && pManager->SelectedItemKind() == 0)
        pManager->SelectActiveSheet();
    for (const auto& pProject : container.GetProjects()) {
        if (pProject->IsOpenedFromFile()) {
            SaveProjectWithFile(pProject.get());
        } else if (pManager) {
            pManager->SelectProject(pProject.get());
            VXWin::SendMessage(pManager->Handle(), VXWin::kWmCommand, kPmSave, 0);
        }
    }
    // The host saves its own documents too.
    return previous(msg);
}

std::int64_t CSubclassDraxonWindow::OnClose(const VXWin::SMessage& msg,
                                            const VXWin::FnPrevious& previous)
{
    IProjectManagerWindow* pManager = ProjectManager();
    if (m_bPreview) {
        const std::int64_t nResult = previous(msg);
        EndPreview();
        return nResult;
    }
    const VXWin::HWnd hMain = msg.hWnd;
    if (HasOpenProjects() && !pManager) {
        if (OpenProjectManagerFor(g_bPendingClose))
            return 0;
        CAutoSave::KillTimer();
        DisconnectAllEventSinks();
        // This object goes: nothing of it is touched afterwards.
        DetachMainWindowSubclass(this);
        DestroyMainWindowSubclass();
        VXWin::PostMessage(hMain, VXWin::kWmClose, 0, 0);
        return 0;
    }
    if (HasOpenProjects()) {
        // Every project is closed in the project manager; the user may keep one open.
        while (pManager->TreeItemCount() > 0) {
            const int nBefore = pManager->TreeItemCount();
            pManager->SelectRootItem();
            VXWin::SendMessage(pManager->Handle(), VXWin::kWmCommand, kPmClose, 0);
            if (pManager->TreeItemCount() >= nBefore)
                return 0;
        }
    }
    if (pManager) {
        g_bPendingClose = true;
        VXWin::PostMessage(pManager->Handle(), VXWin::kWmClose, 0, 0);
        return 0;
    }
    // Nothing of the library holds the host open any longer.
    DisconnectAllEventSinks();
    DetachMainWindowSubclass(this);
    DestroyMainWindowSubclass();
    VXWin::PostMessage(hMain, VXWin::kWmClose, 0, 0);
    return 0;
}

std::int64_t CSubclassDraxonWindow::OnRegisteredMessage(const VXWin::SMessage& msg, bool& bHandled)
{
    // Messages registered by name lie above this; an unregistered number is 0.
    constexpr std::uint32_t kFirstRegistered = 0xC000;
    bHandled = msg.nMessage >= kFirstRegistered;
    if (!bHandled)
        return 0;
    if (msg.nMessage == g_nMsgBeginCloseDocument) {
        // Another project document than the active sheet's comes named; it is made the active one.
        if (msg.wParam != 0)
            ActivateSheetToClose(msg.wParam);
        if (IProjectManagerWindow* pManager = ProjectManager()) {
            pManager->SelectActiveSheet();
            VXWin::SendMessage(pManager->Handle(), VXWin::kWmCommand, kPmClose, 0);
        } else if (ActiveSheet()) {
            OpenProjectManagerFor(g_bPendingCloseDocument);
        }
        return 1;
    }
    if (msg.nMessage == g_nMsgExecuteDeleteCreatePoint) {
        // The junction dots that waited for the host to finish the command, or for the
        // command's hand-over of the changes it gathered.
        const bool bGathered = !g_PendingPointChanges.empty();
        if (bGathered)
            ++g_nCreatedObjects;
        if (auto* pSheet = dynamic_cast<CGraphSheet*>(ActiveSheet());
            pSheet && pSheet->GetProject())
            pSheet->GetProject()->GetPContainer().DrawPendingDots(ActiveHostDocument(), pSheet);
        if (bGathered) {
            g_PendingPointChanges.clear();
            CUndoRecorder::Instance().PostUndoSave();
        }
        return 1;
    }
    if (msg.nMessage == g_nMsgDrawConPoints) {
        // The dots wait in their project's point container; a project closed meanwhile, or one
        // whose sheet is no longer the active one, draws nothing now.
        const auto work =
            CPendingWork::Instance().Take<CPointBaseContainer::CDrawPointsWork>(msg.wParam);
        CProject* pProject =
            work ? CProjectContainer::Instance().FindProject(work->projectGUID) : nullptr;
        if (auto* pSheet = dynamic_cast<CGraphSheet*>(ActiveSheet());
            pProject && pSheet && pSheet->GetProject() == pProject)
            pProject->GetPContainer().DrawPendingDots(ActiveHostDocument(), pSheet);
        return 1;
    }
    if (msg.nMessage == g_nMsgDeleteLine) {
        CSheetBase* pSheet = ActiveSheet();
        if (CProject* pProject = pSheet ? pSheet->GetProject() : nullptr) {
            pProject->GetLContainer().DeleteLine(ActiveHostDocument(), std::uint32_t(msg.wParam),
                                                 true, false);
            if (dynamic_cast<CGraphSheet*>(pSheet))
                dr2dRedrawActiveDocument();
        }
        return 1;
    }
    if (msg.nMessage == g_nMsgCreateMcTablePoint)
        return HandleCreateTablePointMessage(msg.wParam);
    if (msg.nMessage == g_nMsgDrawLinesAfterDeleteTerm) {
        // A deleted strip table leaves straight lines meeting at free points: they become one.
        auto* pSheet = dynamic_cast<CGraphSheet*>(ActiveSheet());
        Draxon::IDocument* pDocument = ActiveHostDocument();
        if (pSheet && pSheet->GetProject() && pDocument) {
            pSheet->GetProject()->GetPContainer().MergeCollinearLinesAtFreePoints(pDocument,
                                                                                  pSheet);
            dr2dRedrawActiveDocument();
        }
        return 1;
    }
    if (msg.nMessage == g_nMsgExecuteAutosave) {
        // The model is brought up to date before the autosave reads it.
        auto* pSheet = dynamic_cast<CGraphSheet*>(ActiveSheet());
        CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
        if (Draxon::IDocument* pDocument = ActiveHostDocument(); pProject && pDocument)
            pProject->Refresh(pDocument, pSheet, kAutosaveRefreshMode, kAutosaveRefreshFlags);
        return 1;
    }
    if (msg.nMessage == g_nMsgQuenchHotPoints) {
        // A line command ended: the points of the symbol under its cursor go.
        auto* pSheet = dynamic_cast<CGraphSheet*>(ActiveSheet());
        CProject* pProject = CProjectContainer::Instance().GetActiveProject();
        if (pSheet && pProject &&
            pProject->QuenchHotPoints(ActiveHostDocument(), pSheet, nullptr) != 0 &&
            !g_bCollectPointChanges)
            dr2dRedrawActiveDocument();
        return 1;
    }
    if (msg.nMessage == g_nMsgQuenchPlugInHotPoints) {
        // The placement of a plug-in line ended: the hot points it showed go.
        auto* pSheet = dynamic_cast<CGraphSheet*>(ActiveSheet());
        CProject* pProject = CProjectContainer::Instance().GetActiveProject();
        if (pSheet && pProject &&
            pProject->GetLContainer().QuenchPlugInHotPoints(ActiveHostDocument(), pSheet, 0) != 0)
            dr2dRedrawActiveDocument();
        return 1;
    }
    if (msg.nMessage == g_nMsgMoveLibExternal) {
        OnMoveLibExternal(msg.wParam != 0);
        dr2dSetState(8, 0);
        return 1;
    }
    if (msg.nMessage == g_nMsgDeleteLibExternal) {
        OnDeleteLibExternal();
        return 1;
    }
    if (msg.nMessage == g_nMsgEditTextUgo) {
        EditSymbolTextOf(msg.wParam);
        return 1;
    }
    if (msg.nMessage == g_nMsgDeleteUgoE7)
        return HandleDeleteViewMessage(msg.wParam);
    if (msg.nMessage == g_nMsgDeleteEditUgoTerminal)
        return HandleDeleteEditTerminalMessage();
    if (msg.nMessage == g_nMsgUgoTerminalViewScale)
        return HandleTerminalViewScaleMessage(msg.wParam);
    if (msg.nMessage == g_nMsgXrefsUpdate) {
        // The list of designations belongs to the message: it ends here.
        if (auto texts = CPendingWork::Instance().Take<QStringList>(msg.wParam))
            UpdateCrossReferences(*texts);
        return 1;
    }
    bHandled = false;
    return 0;
}

CSubclassDraxonWindow* GetMainWindowSubclass()
{
    if (!s_pSubclass)
        s_pSubclass = std::make_unique<CSubclassDraxonWindow>();
    return s_pSubclass.get();
}

bool AttachMainWindowSubclass(CSubclassDraxonWindow* pSubclass)
{
    return pSubclass && pSubclass->Attach();
}

bool DetachMainWindowSubclass(CSubclassDraxonWindow* pSubclass)
{
    return !pSubclass || pSubclass->Detach();
}

void DestroyMainWindowSubclass()
{
    s_pSubclass.reset();
}

// Hosting of the project manager: the command that shows it lasts as long as the window.

#include "main/entry/autosave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/vxapp.h"
#include "main/placement/events/applicationevent.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetbase.h"
#include "main/project/undorecorder.h"

namespace {

constexpr int kSwRestore = 9;

FnProjectManagerFactory& Factory()
{
    static FnProjectManagerFactory factory;
    return factory;
}

} // namespace

void SetProjectManagerFactory(FnProjectManagerFactory factory)
{
    Factory() = std::move(factory);
}

namespace {

FnSaveProject& SaveFunction()
{
    static FnSaveProject save;
    return save;
}

} // namespace

void SetSaveProjectDirectly(FnSaveProject save)
{
    SaveFunction() = std::move(save);
}

void SaveProjectDirectly(CProject* pProject, VXWin::HWnd hOwner)
{
    if (!pProject)
        return;
    if (SaveFunction()) {
        SaveFunction()(pProject, hOwner);
        return;
    }
    if (!pProject->IsOpenedFromFile())
        return;
    CProjectContainer& container = CProjectContainer::Instance();
    CSheetBase* pCurrent = container.GetActiveSheet();
    if (pCurrent && pCurrent->GetProject() == pProject && pCurrent->IsDocumentModified())
        pCurrent->SaveSheet();
    if (pProject->SaveToFile(false))
        CRecoveryFile::Instance().Write(container);
}

void CVXApp::ShowProjectManager(int nShow)
{
    if (m_pProjectManager) {
        if (m_pProjectManager->IsMinimized())
            m_pProjectManager->Show(kSwRestore);
        return;
    }
    if (!Factory())
        return;
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    std::unique_ptr<IProjectManagerWindow> pManager = Factory()();
    if (!pManager)
        return;
    pManager->SetState(m_nProjectManagerState);
    if (!pManager->Create(hMain, QStringLiteral("Voltrix. Менеджер проектов"), nShow))
        return;
    m_pProjectManager = pManager.get();
    AdviseApplicationEvent();
    // The library's registered messages reach it through the main window while the manager is
    // open.
    AttachMainWindowSubclass(GetMainWindowSubclass());

    // The command holds the autosave lock; autosave may run while the manager is open.
    CAutoSave::Unlock();
    try {
        Draxon::IDraxonObject* pDraxon = GetDraxonObject();
        while (pDraxon && m_pProjectManager->IsOpen() &&
               pDraxon->ProcessEvents(QStringLiteral("Менеджер проектов")) == 1) {
        }
    } catch (...) {
        CAutoSave::Lock();
        m_pProjectManager = nullptr;
        throw;
    }
    CAutoSave::Lock();
    m_nProjectManagerState = pManager->State();
    pManager->Destroy();
    m_pProjectManager = nullptr;
    // The window closed with its OK: the library hears the host no longer.
    DisconnectAllEventSinks();

    if (g_bPendingClose) {
        g_bPendingClose = false;
        VXWin::PostMessage(hMain, VXWin::kWmClose, 0, 0);
    }
}

void CVXApp::WaitForDataForming(CProject* /*pProject*/, int /*nDelayMs*/)
{
    // Data forming runs inside the project's refresh on this thread: it has always ended.
}

void CVXApp::Undo(CSheetBase* pSheet)
{
    if (g_nPlacementDepth > 0)
        return;
    Draxon::IDraxonObject* pDraxon = GetDraxonObject();
    if (pDraxon)
        pDraxon->EnableRedraw(0);
    CProject* pProject =
        pSheet ? pSheet->GetProject() : CProjectContainer::Instance().GetActiveProject();
    if (pProject)
        CUndoRecorder::Instance().Undo(pProject);
    if (pDraxon)
        pDraxon->EnableRedraw(1);
    g_bRestartPending = true;
    g_bStopOnRepost = false;
    RestartRunningCommand();
}

void CVXApp::Redo()
{
    if (g_nPlacementDepth > 0)
        return;
    Draxon::IDraxonObject* pDraxon = GetDraxonObject();
    if (pDraxon)
        pDraxon->EnableRedraw(0);
    if (CProject* pProject = CProjectContainer::Instance().GetActiveProject())
        CUndoRecorder::Instance().Redo(pProject);
    if (pDraxon)
        pDraxon->EnableRedraw(1);
    g_bRestartPending = true;
    g_bStopOnRepost = false;
    RestartRunningCommand();
}

void CVXApp::RecordUndoState()
{
    const CAutoSave::CLock lock;
    CUndoRecorder::Instance().TakeUndoSnapshot(nullptr);
}

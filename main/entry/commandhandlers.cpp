#include "main/entry/commandhandlers.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/autosave.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/updatecheck.h"
#include "main/entry/vxapp.h"
#include "main/lines/pcontainer.h"
#include "main/lines/plugindisplay.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

void EndCommand(bool bStop)
{
    g_bStopOnRepost = bStop;
    g_bRestartPending = true;
    RestartRunningCommand();
}

// Undo and redo wait while the PLC documentation editor of the active project is open.
bool PlcEditorBlocks()
{
    IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager();
    if (!pManager || !pManager->IsPlcEditorOpen(CProjectContainer::Instance().GetActiveProject()))
        return false;
    CMessageBoxService::Show(QStringLiteral("Закройте Редактор документации ПЛК"),
                             QStringLiteral("Ощибка"), EMsgButtons::Ok, EMsgIcon::Warning, 0,
                             GetDraxonMainWindow());
    return true;
}

} // namespace

std::optional<std::int32_t> RunJumperMessage()
{
    CMessageBoxService::Show(QStringLiteral("Функция использования перемычки недоступна."),
                             QStringLiteral("Сообщение"), EMsgButtons::Ok, EMsgIcon::Information, 0,
                             GetDraxonMainWindow());
    EndCommand(true);
    return std::nullopt;
}

std::optional<std::int32_t> RunDatabaseSelection()
{
    // The login opens before any connection attempt; the next command connects anew.
    CUGODBSave& db = CUGODBSave::Instance();
    db.m_bReopen = 1;
    db.Close();
    db.EnsureConnected(true);
    // Cancel in the login ends the command; a chosen database offers the choice again.
    const bool bChosen = db.IsConnected();
    if (!CVXApp::Instance().ProjectManager()) {
        db.m_bReopen = 1;
        db.Close();
    }
    EndCommand(!bChosen);
    return std::nullopt;
}

std::optional<std::int32_t> RunUndo()
{
    CVXApp& app = CVXApp::Instance();
    if (PlcEditorBlocks() || !app.CheckProjectDocument())
        return std::nullopt;
    app.Undo(nullptr);
    return std::nullopt;
}

std::optional<std::int32_t> RunRedo()
{
    if (!PlcEditorBlocks())
        CVXApp::Instance().Redo();
    return std::nullopt;
}

std::optional<std::int32_t> RunUpdateCrossReferences()
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (pProject && pDocument)
        pProject->GetPContainer().RedrawCrossRefsOnActiveSheet(pDocument);
    else if (!pProject)
        CMessageBoxService::Show(
            QStringLiteral("Для выполнения команды необходимо открыть документ, при помощи "
                           "менеджера проектов."),
            QStringLiteral("Невозможно выполнить команду"), EMsgButtons::Ok, EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
    EndCommand(false);
    return std::nullopt;
}

std::optional<std::int32_t> RunEditJumperObject()
{
    EndCommand(false);
    return std::nullopt;
}

std::optional<std::int32_t> RunShowPlugInConnections()
{
    // The command ends the same way when there is no project document to act on.
    if (CVXApp::Instance().CheckProjectDocument())
        if (CProject* pProject = CProjectContainer::Instance().GetActiveProject()) {
            CPlugInDisplay& display = PlugInDisplayOf(pProject->GetLContainer());
            display.bShown = !display.bShown;
            RedrawPlugInLines(pProject->GetLContainer());
        }
    // A toggle ends with stop: run again from its echo it would flip the display back, and
    // then again, without end.
    EndCommand(true);
    return std::nullopt;
}

std::optional<std::int32_t> RunAutoSave()
{
    CAutoSave::Run();
    g_nRunningCommand = 0;
    return std::nullopt;
}

std::optional<std::int32_t> RunUpdateCheckCommand()
{
    RunUpdateCheck();
    return std::nullopt;
}

std::optional<std::int32_t> RunProjectManager()
{
    constexpr int kSwShow = 5;
    CVXApp::Instance().ShowProjectManager(kSwShow);
    return std::nullopt;
}

std::optional<std::int32_t> RunProjectManagerHidden()
{
    constexpr int kSwHide = 0;
    CVXApp::Instance().ShowProjectManager(kSwHide);
    return std::nullopt;
}

std::optional<std::int32_t> RunSaveProjectDirectly()
{
    SaveProjectDirectly(CProjectContainer::Instance().GetActiveProject(), GetDraxonMainWindow());
    CUndoRecorder::Instance().Clear();
    return std::nullopt;
}

#include "main/entry/insertsymbol.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/placementgates.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/items/ugoe4container.h"
#include "main/placement/creators/ugoe3creator.h"
#include "main/placement/creators/ugoe4creator.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheetkinds.h"
#include "main/project/undorecorder.h"
#include "main/symbols/ugobase.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

namespace {

constexpr int kSwShow = 5;

void RefuseInsertion()
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Для выполнения команды необходимо при помощи Менеджера проектов\nоткрыть "
                       "лист электрической схемы (Э3, Э4, Э5, Э6, ЦГ)."),
        QStringLiteral("Невозможно вставить УГО"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning,
        0, GetDraxonMainWindow());
}

} // namespace

std::optional<std::int32_t> CVXApp::InsertSymbol()
{
    std::optional<std::int32_t> created;
    CGraphSheet* pSheet = OpenActiveSheet();
    // Cyclogram sheets take their fragments from a placement that is not part of the library yet.
    if (dynamic_cast<CSheetE3*>(pSheet)) {
        CProject::WaitForDataForming(pSheet->GetProject(), 300);
        CUGOE3Creator creator;
        if (CUGOBase* pSymbol = creator.Run())
            created = std::int32_t(pSymbol->GetID());
    } else if (IsSheetE4toE6(pSheet)) {
        CProject::WaitForDataForming(pSheet->GetProject(), 300);
        CUGOE4Creator creator;
        if (CUGOBase* pSymbol = creator.Run())
            created = std::int32_t(pSymbol->GetID());
        if (dynamic_cast<CSheetE4*>(pSheet)) {
            if (created)
                CGraphSheet::RefreshTextObjects(pSheet, 0);
        } else {
            pSheet->GetProject()->GetUGOE4Container().RefreshAll();
        }
    } else {
        RefuseInsertion();
    }
    if (created) {
        CUndoRecorder::Instance().PostUndoSave();
        // The command comes back for the next symbol.
        g_bStopOnRepost = false;
        g_bRestartPending = true;
        RestartRunningCommand();
    } else {
        // A refusal, a closed choice or a cancelled point ends the command here: a restart would
        // bring the refusal or the choice back at once, without end.
        g_nRunningCommand = 0;
        if (IProjectManagerWindow* pManager = ProjectManager())
            pManager->Show(kSwShow);
    }
    return created;
}

std::optional<std::int32_t> RunInsertSymbol()
{
    return CVXApp::Instance().InsertSymbol();
}

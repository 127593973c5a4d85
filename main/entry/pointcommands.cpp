// The point commands whose creators place or check one point at a time: connection points at
// junctions (20) and line breaks (3).

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/placementcommands.h"
#include "main/entry/placementgates.h"
#include "main/entry/pointchanges.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/lines/conpointat.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/pcontainer.h"
#include "main/placement/creators/crosscreator.h"
#include "main/placement/creators/pointcreator.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

namespace {

constexpr int kSwHide = 0;

} // namespace

std::optional<std::int32_t> CVXApp::CreateConnectionPoint()
{
    CGraphSheet* pSheet = PassSheetGate(
        &IsSheetE3Only, QStringLiteral("Невозможно создать точку"),
        QStringLiteral("Для создания точки необходимо открыть схему электрическую "
                       "принципиальную, при помощи менеджера проектов."));
    if (!pSheet) {
        EndPointCommand();
        return std::nullopt;
    }
    if (IProjectManagerWindow* pManager = ProjectManager())
        pManager->Show(kSwHide);
    CProject* pProject = pSheet->GetProject();
    Draxon::IDocument* pDocument = CDA::GetDraxonApplication()->ActiveDocument();
    const CCollectPointChanges collecting;
    bool bAccepted = false;
    for (;;) {
        FlushPendingPointChanges(0);
        CPointCreator creator;
        CDPoint point;
        if (!creator.GetPoint(pDocument, QStringLiteral("Укажите точку вставки точки"), point))
            break;
        if (!creator.Accepted())
            continue;
        bAccepted = true;
        WaitForDataForming(pProject, 300);
        ++g_nCreatedObjects;
        CUndoRecorder::Instance().SetPendingChange(true);
        CPContainer& points = pProject->GetPContainer();
        points.AddPointAt(pDocument, pSheet, point, true, true);
        if (!FindConPointAt(points, pSheet, point))
            VXWin::CMessageBoxService::Show(QStringLiteral("Точку нельзя установить."),
                                            QStringLiteral("Предупреждение"),
                                            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                            GetDraxonMainWindow());
    }
    if (bAccepted)
        CUndoRecorder::Instance().PostUndoSave();
    EndPointCommand();
    return std::nullopt;
}

std::optional<std::int32_t> CVXApp::CreateLineBreak()
{
    CGraphSheet* pSheet = PassSheetGate(
        &IsSheetE3toE6, QStringLiteral("Невозможно создать обрыв линии связи"),
        QStringLiteral("Для вставки обрыва линии связи необходимо открыть документ, при помощи "
                       "менеджера проектов."));
    if (!pSheet) {
        EndPointCommand();
        return std::nullopt;
    }
    if (IProjectManagerWindow* pManager = ProjectManager())
        pManager->Show(kSwHide);
    CCrossCreator creator;
    const CCrossRefUGOBase* pLast =
        creator.Run(QStringLiteral("Укажите точку вставки обрыва линии заземления"));
    if (creator.Placed())
        CUndoRecorder::Instance().PostUndoSave();
    EndPointCommand();
    if (!pLast)
        return std::nullopt;
    return std::int32_t(pLast->GetID());
}

std::optional<std::int32_t> RunCreateConnectionPoint()
{
    return CVXApp::Instance().CreateConnectionPoint();
}

std::optional<std::int32_t> RunCreateLineBreak()
{
    return CVXApp::Instance().CreateLineBreak();
}

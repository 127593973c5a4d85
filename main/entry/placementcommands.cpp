#include "main/entry/placementcommands.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/placement/creators/linecreator.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/project/sheetkinds.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

namespace {

constexpr std::int32_t kConnectionDiagramSymbol = 2;
constexpr std::int32_t kStripTableSymbol = 7;
constexpr int kSwHide = 0;

bool IsSchemeSheet(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE3*>(pSheet) || dynamic_cast<const CSheetE4*>(pSheet) ||
           dynamic_cast<const CSheetE5*>(pSheet) || dynamic_cast<const CSheetE6*>(pSheet);
}

// The active sheet when it is open, fits the command and is the sheet of the host's active
// document; otherwise the user is told and null is returned.
CGraphSheet* PassSheetGate(bool (*fnFits)(const CSheetBase*), const QString& sCaption,
                           const QString& sText)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pActive = pHost ? pHost->ActiveDocument() : nullptr;
    if (pSheet && pSheet->IsOpen() && fnFits(pSheet) && pActive &&
        GetDocumentLibraryID(pActive->Reference()) == pSheet->GetDocumentID())
        return pSheet;
    VXWin::CMessageBoxService::Show(sText, sCaption, VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    return nullptr;
}

// Whether the line end at the point is held by a connection-diagram symbol or a terminal-strip
// table, where a fan of lines starts again from the same place.
bool EndsAtSymbolClamp(CGraphSheet* pSheet, CPContainer& points, CDPoint at)
{
    CPointQuery query;
    InitLinePointQuery(query, pSheet, true, &at, nullptr);
    points.FindAtPoint(query);
    const CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    const std::int32_t nKind = pPoint ? pPoint->GetSymbolKind() : 0;
    return nKind == kConnectionDiagramSymbol || nKind == kStripTableSymbol;
}

void EndLineCommand()
{
    g_bRestartPending = true;
    g_bStopOnRepost = false;
    RestartRunningCommand();
}

} // namespace

std::optional<std::int32_t> CVXApp::CreateLine(std::int32_t nKind)
{
    CGraphSheet* pSheet = PassSheetGate(
        &IsSchemeSheet, QStringLiteral("Невозможно создать линию связи"),
        QStringLiteral("Для создания линии связи необходимо открыть документ Э3\nпри помощи "
                       "менеджера проектов."));
    if (!pSheet) {
        EndLineCommand();
        return std::nullopt;
    }
    if (IProjectManagerWindow* pManager = ProjectManager())
        pManager->Show(kSwHide);
    CProject* pProject = pSheet->GetProject();
    Draxon::IDocument* pDocument = CDA::GetDraxonApplication()->ActiveDocument();
    const bool bScheme = IsSheetE4toE6(pSheet);
    const std::int32_t nStyle = nKind == CLineBase::kGroup ? m_nGroupLineStyle : m_nLineStyle;

    std::optional<std::int32_t> created;
    std::vector<CDPoint> carried;
    CPU* pNode = nullptr;
    bool bRestartFromLine = false;
    CDPoint restartPoint;
    for (;;) {
        CLineCreator creator(pDocument, pSheet, &pProject->GetUGOContainer(), nKind, 1);
        if (bScheme && bRestartFromLine && !carried.empty() &&
            EndsAtSymbolClamp(pSheet, pProject->GetPContainer(), carried.back()))
            carried.back() = restartPoint;
        bool bFromLine = false;
        std::vector<CDPoint> points =
            creator.Run(QStringLiteral("Укажите точки линии связи"), carried, pNode, bFromLine);
        if (bScheme && points.size() == 2) {
            bRestartFromLine = creator.m_bStartedOnLine;
            if (bRestartFromLine)
                restartPoint = points.front();
        }
        if (points.empty())
            break;
        if (points.size() == 1) {
            carried.clear();
            pNode = nullptr;
            RequestDocumentRefresh();
            continue;
        }
        WaitForDataForming(pProject, 300);
        CUndoRecorder::Instance().SetPendingChange(true);
        carried = points;
        CLineBase* pLine = pProject->GetLineContainers().AddLine(
            CLContainer::kContainerKind, pDocument, pSheet, nKind, points, nStyle, nullptr, true,
            false, true, true, nullptr);
        if (pLine)
            created = std::int32_t(pLine->GetID());
        RequestDocumentRefresh();
    }
    if (created)
        CUndoRecorder::Instance().PostUndoSave();
    EndLineCommand();
    return created;
}

std::optional<std::int32_t> RunCreateLine()
{
    return CVXApp::Instance().CreateLine(CLineBase::kSimple);
}

std::optional<std::int32_t> RunCreateGroupLine()
{
    return CVXApp::Instance().CreateLine(CLineBase::kGroup);
}

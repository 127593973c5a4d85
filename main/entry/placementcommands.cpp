#include "main/entry/placementcommands.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/placementgates.h"
#include "main/entry/pointchanges.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/placement/creators/linecreator.h"
#include "main/placement/events/propertylinestyleobject.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetkinds.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"

namespace {

constexpr std::int32_t kConnectionDiagramSymbol = 2;
constexpr std::int32_t kStripTableSymbol = 7;
constexpr int kSwHide = 0;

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

// The line creators read the command's panel while it lives.
class CLineStyleGuard
{
public:
    explicit CLineStyleGuard(CPropertyLineStyleObject* pObject)
    {
        CLineCreator::SetLineStyleObject(pObject);
    }
    ~CLineStyleGuard() { CLineCreator::SetLineStyleObject(nullptr); }
    CLineStyleGuard(const CLineStyleGuard&) = delete;
    CLineStyleGuard& operator=(const CLineStyleGuard&) = delete;
};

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
        &IsSheetE3toE6, QStringLiteral("Невозможно создать линию связи"),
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
    std::int32_t& nRemembered = nKind == CLineBase::kGroup ? m_nGroupLineStyle : m_nLineStyle;
    const CCollectPointChanges collecting;
    // The panel belongs to this command: it goes, with its own sink, when the command ends.
    const auto pStyleObject = std::make_unique<CPropertyLineStyleObject>();
    pStyleObject->Show(CDA::GetDraxonApplication(), nRemembered);
    const CLineStyleGuard styleGuard(pStyleObject.get());

    std::optional<std::int32_t> created;
    std::vector<CDPoint> carried;
    CPU* pNode = nullptr;
    bool bRestartFromLine = false;
    CDPoint restartPoint;
    for (;;) {
        FlushPendingPointChanges(0);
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
        ++g_nCreatedObjects;
        CUndoRecorder::Instance().SetPendingChange(true);
        carried = points;
        CLineBase* pLine = pProject->GetLineContainers().AddLine(
            CLContainer::kContainerKind, pDocument, pSheet, nKind, points,
            pStyleObject->LineStyle(), nullptr, true, false, true, true, nullptr);
        if (pLine)
            created = std::int32_t(pLine->GetID());
        RequestDocumentRefresh();
    }
    nRemembered = pStyleObject->LineStyle();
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

#include "main/entry/placementcommands.h"

#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/placementgates.h"
#include "main/entry/pointchanges.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/tablepointoffer.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/placement/creators/buscreator.h"
#include "main/placement/creators/linecreator.h"
#include "main/placement/creators/plugincreator.h"
#include "main/placement/events/propertylinestyleobject.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheetkinds.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idraxonobject.h"

#include <cmath>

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

// The plug-in command only switches the gathering of point changes on and off.
class CPlugInPointChanges
{
public:
    CPlugInPointChanges() { g_bCollectPointChanges = true; }
    ~CPlugInPointChanges() { g_bCollectPointChanges = false; }
    CPlugInPointChanges(const CPlugInPointChanges&) = delete;
    CPlugInPointChanges& operator=(const CPlugInPointChanges&) = delete;
};

// The bus keeps its ends to 0.01: an end pushed just past the minimal length (3.0004) would
// round back to 3.00, shorter than the length a bus must have, and the bus would be dropped
// when the project is read again. Such an end moves outward to the next 0.01.
void KeepBusLength(const CDPoint& start, CDPoint& end)
{
    const double dMinimum = CLineBase::EndTolerance(CLineBase::kBus);
    const auto keep = [dMinimum](double dStart, double& dEnd) {
        const double dRounded = std::round(dEnd * 100) / 100;
        if (std::fabs(dEnd - dStart) > dMinimum && std::fabs(dRounded - dStart) < dMinimum)
            dEnd = dRounded + (dEnd > dStart ? 0.01 : -0.01);
    };
    keep(start.x, end.x);
    keep(start.y, end.y);
}

CGraphSheet* PassLineGate()
{
    return PassSheetGate(&IsSheetE3toE6, QStringLiteral("Невозможно создать линию связи"),
                         QStringLiteral("Для создания линии связи необходимо открыть документ "
                                        "Э3\nпри помощи менеджера проектов."));
}

void HideProjectManager()
{
    if (IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager())
        pManager->Show(kSwHide);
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
    CGraphSheet* pSheet = PassLineGate();
    if (!pSheet) {
        EndLineCommand();
        return std::nullopt;
    }
    HideProjectManager();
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
        std::vector<CDPoint> points;
        {
            // The creator and its rubber band go before a table's place is asked.
            CLineCreator creator(pDocument, pSheet, &pProject->GetUGOContainer(), nKind, 1);
            if (bScheme && bRestartFromLine && !carried.empty() &&
                EndsAtSymbolClamp(pSheet, pProject->GetPContainer(), carried.back()))
                carried.back() = restartPoint;
            bool bFromLine = false;
            points =
                creator.Run(QStringLiteral("Укажите точки линии связи"), carried, pNode, bFromLine);
            if (bScheme && points.size() == 2) {
                bRestartFromLine = creator.m_bStartedOnLine;
                if (bRestartFromLine)
                    restartPoint = points.front();
            }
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
        if (pLine && bScheme)
            OfferTablePoints(pDocument, *pProject);
        RequestDocumentRefresh();
    }
    nRemembered = pStyleObject->LineStyle();
    if (created)
        CUndoRecorder::Instance().PostUndoSave();
    EndLineCommand();
    return created;
}

std::optional<std::int32_t> CVXApp::CreateBusLine()
{
    CGraphSheet* pSheet = PassLineGate();
    if (!pSheet) {
        EndPointCommand();
        return std::nullopt;
    }
    HideProjectManager();
    CProject* pProject = pSheet->GetProject();
    Draxon::IDocument* pDocument = CDA::GetDraxonApplication()->ActiveDocument();
    CGraphSheet* pCircuitSheet = dynamic_cast<CSheetE3*>(pSheet) ? pSheet : nullptr;
    const CCollectPointChanges collecting;
    const auto pStyleObject = std::make_unique<CPropertyLineStyleObject>();
    pStyleObject->Show(CDA::GetDraxonApplication(), m_nBusLineStyle);

    std::optional<std::int32_t> created;
    std::vector<CDPoint> carried;
    for (;;) {
        FlushPendingPointChanges(0);
        CBusCreator creator(pDocument, pStyleObject.get());
        std::vector<CDPoint> points = creator.Run(QStringLiteral("Укажите точки линии связи"),
                                                  carried, pSheet, pCircuitSheet);
        if (points.empty())
            break;
        if (points.size() == 1) {
            carried.clear();
            RequestDocumentRefresh();
            continue;
        }
        WaitForDataForming(pProject, 300);
        ++g_nCreatedObjects;
        CUndoRecorder::Instance().SetPendingChange(true);
        KeepBusLength(points.front(), points.back());
        carried = points;
        CLineBase* pLine = pProject->GetLineContainers().AddLine(
            CLContainer::kContainerKind, pDocument, pSheet, CLineBase::kBus, points,
            pStyleObject->LineStyle(), nullptr, true, false, true, true, nullptr);
        if (pLine)
            created = std::int32_t(pLine->GetID());
        RequestDocumentRefresh();
    }
    m_nBusLineStyle = pStyleObject->LineStyle();
    if (created)
        CUndoRecorder::Instance().PostUndoSave();
    // Both end flags, like the other point commands: a stale stop flag would swallow the next
    // command's echo.
    EndPointCommand();
    return created;
}

std::optional<std::int32_t> CVXApp::CreatePlugInLine()
{
    CGraphSheet* pSheet = PassLineGate();
    if (!pSheet) {
        EndLineCommand();
        return std::nullopt;
    }
    HideProjectManager();
    CProject* pProject = pSheet->GetProject();
    Draxon::IDocument* pDocument = CDA::GetDraxonApplication()->ActiveDocument();
    const CPlugInPointChanges collecting;
    constexpr std::int32_t kPlugInStyle = 1;

    std::optional<std::int32_t> created;
    CPU* pNode = nullptr;
    for (;;) {
        CPlugInCreator creator(pDocument, pSheet, &pProject->GetLContainer(), CLineBase::kPlugIn,
                               1);
        std::vector<CDPoint> points;
        if (!creator.Run(QStringLiteral("Укажите точку "), points, pNode)) {
            if (points.empty())
                break;
            if (Draxon::IDraxonObject* pHost = GetDraxonObject())
                pHost->Message(QStringLiteral("Втычное соединение установить нельзя"));
            continue;
        }
        WaitForDataForming(pProject, 300);
        ++g_nCreatedObjects;
        CUndoRecorder::Instance().SetPendingChange(true);
        CLineBase* pLine = pProject->GetLineContainers().AddLine(
            CLContainer::kContainerKind, pDocument, pSheet, CLineBase::kPlugIn, points,
            kPlugInStyle, nullptr, true, false, true, true, nullptr);
        if (pLine)
            created = std::int32_t(pLine->GetID());
        RequestDocumentRefresh();
    }
    if (created)
        CUndoRecorder::Instance().PostUndoSave();
    EndLineCommand();
    return created;
}

std::optional<std::int32_t> RunCreateBusLine()
{
    return CVXApp::Instance().CreateBusLine();
}

std::optional<std::int32_t> RunCreatePlugInLine()
{
    return CVXApp::Instance().CreatePlugInLine();
}

std::optional<std::int32_t> RunCreateLine()
{
    return CVXApp::Instance().CreateLine(CLineBase::kSimple);
}

std::optional<std::int32_t> RunCreateGroupLine()
{
    return CVXApp::Instance().CreateLine(CLineBase::kGroup);
}

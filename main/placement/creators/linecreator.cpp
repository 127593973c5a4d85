#include "main/placement/creators/linecreator.h"

#include "main/entry/host/cda.h"
#include "main/items/ugoe4container.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/placement/creators/placementrequest.h"
#include "main/placement/events/propertylinestyleobject.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/ugocontainer.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/ipointrequest.h"
#include "platform/win/messagebox.h"
#include "platform/win/windowmessages.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kThroughTolerance = 0.0002;
constexpr std::int32_t kLinePhantom = 6;
constexpr std::uint32_t kNoExcludedContainer = std::numeric_limits<std::uint32_t>::max();

CLineCreator* g_pRunning = nullptr;
CPropertyLineStyleObject* g_pLineStyleObject = nullptr;

bool Differ(const CDPoint& a, const CDPoint& b)
{
    return !a.Coincides(b);
}

// The node numbered like the current one, else the last; null for none.
CPU* LastOrNumbered(const std::vector<CPU*>& nodes, const CPU* pCurrent)
{
    if (nodes.empty())
        return nullptr;
    if (pCurrent)
        for (CPU* pNode : nodes)
            if (pNode && pNode->GetID() == pCurrent->GetID())
                return pNode;
    return nodes.back();
}

} // namespace

CLineCreator::CLineCreator(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                           CUGOContainer* pSymbols, std::int32_t nLineKind,
                           std::int32_t nHighlightMode)
    : m_pDocument(pDocument), m_pSheet(pSheet), m_pSymbols(pSymbols), m_nLineKind(nLineKind),
      m_nHighlightMode(nHighlightMode)
{
}

CLineCreator::~CLineCreator()
{
    if (g_pRunning == this)
        g_pRunning = nullptr;
}

CLineCreator* CLineCreator::GetRunning()
{
    return g_pRunning;
}

CDPoint CLineCreator::SnapTo45(const CDPoint& start, const CDPoint& point)
{
    const double dAngle = GetDirectionAngle(start.x, start.y, point.x, point.y);
    const double dSteps = dAngle / 45.0;
    double dWhole = std::floor(dSteps);
    if (dSteps - dWhole >= 0.5)
        dWhole += 1;
    const double dLength = std::hypot(point.x - start.x, point.y - start.y);
    const CDPoint rotated =
        CDPoint::RotateAbout(CDPoint(start.x + dLength, start.y), dWhole * M_PI / 4.0, start);
    if (std::fabs(start.x - rotated.x) < kThroughTolerance)
        return CDPoint(rotated.x, point.y);
    if (std::fabs(start.y - rotated.y) < kThroughTolerance)
        return CDPoint(point.x, rotated.y);
    return rotated;
}

void CLineCreator::Snap(CDPoint& point) const
{
    if (CProject* pProject = m_pSheet ? m_pSheet->GetProject() : nullptr)
        pProject->GetLineContainers().HasObjectAt(m_pSheet, point, kNoExcludedContainer);
}

std::vector<CDPoint> CLineCreator::Run(const QString& sPrompt, std::vector<CDPoint> startPoints,
                                       CPU*& pNode, bool& bSegmentFromLine)
{
    if (!m_pDocument)
        return m_Points;
    m_pCurrentNode = pNode;

    // A new request replaces the settings (and the phantom) of the previous run.
    m_pRequest.reset();
    m_pRequest = std::make_unique<CPlacementRequest>(m_pDocument);
    Draxon::CObjectData phantom;
    phantom.eType = Draxon::EObjType::Macro;
    phantom.points = {QPointF(0, 0)};
    phantom.sText = QStringLiteral("1");
    phantom.props[0] = 1;
    m_pRequest->SetPhantom(kLinePhantom, m_pDocument->AddObject(phantom));
    if (!m_pRequest->Process() || !m_pRequest->Settings())
        return m_Points;
    m_pRequest->Process()->SetPrompt(sPrompt);
    m_pRequest->Process()->ReadState();

    CProject* pProject = m_pSheet->GetProject();
    CLContainer& lines = pProject->GetLContainer();
    m_Points.clear();
    if (!startPoints.empty()) {
        const CDPoint start = startPoints.back();
        std::vector<CLineBase*> through;
        lines.GetLinesThroughPoint(m_pSheet, start, through);
        if (IsSheetE4toE6(m_pSheet) && through.size() >= 2) {
            m_Points = {start};
            return m_Points;
        }
        AddPoint(start, false);
        if (m_nLineKind == CLineBase::kSimple) {
            m_ConnectedLines.clear();
            CDPoint at = start;
            CPointQuery query;
            InitLinePointQuery(query, m_pSheet, true, &at, nullptr);
            lines.GetPointContainer()->FindAtPoint(query);
            CLineBase* pFound = query.foundLines.empty() ? nullptr : query.foundLines.front();
            FreePointQuery(query);
            if (pFound) {
                std::vector<CLineBase*> simpleLines;
                std::vector<CConPoint*> points;
                pFound->CollectConnectedLines(m_ConnectedLines, simpleLines, points, false,
                                              QString(), false);
                m_bStartedOnLine = true;
            }
        }
    }

    g_pRunning = this;
    if (Draxon::IProcess2D* pProcess = m_pRequest->Process())
        pProcess->SetPropertyManager(g_pLineStyleObject ? g_pLineStyleObject->GetPropertyManager()
                                                        : nullptr);
    m_pRequest->Start(QString(), false, &LINECALLBACKPROCCURSOR);
    while (m_Points.size() < 2) {
        CDPoint point;
        if (!m_pRequest->Run(point))
            break;
        lines.ResetMergeState();
        AddPoint(point, true);
    }
    g_pRunning = nullptr;
    VXWin::PostMessage(GetDraxonMainWindow(),
                       VXWin::RegisterWindowMessage(QStringLiteral("WM_QUENCH_HOT_POINTS")), 0, 0);
    if (m_Points.empty())
        m_pCurrentNode = nullptr;
    m_pRequest->Finish();

    pNode = m_pCurrentNode;
    bSegmentFromLine = m_Points.size() == 2 && !m_ConnectedLines.empty();
    return m_Points;
}

void CLineCreator::AddPoint(CDPoint point, bool bFromUser)
{
    point.Round(0);
    CProject* pProject = m_pSheet->GetProject();
    CLContainer& lines = pProject->GetLContainer();
    Snap(point);
    if (m_Points.size() == 1 && Differ(point, m_Points.front()) &&
        m_nLineKind != CLineBase::kGroup &&
        lines.CheckMarkingConflict(m_pSheet, point, m_Points.front(), true, false))
        return;
    if (!lines.GetHelp().CanConnect(m_pSheet, point, m_nLineKind, m_Points, bFromUser, nullptr))
        return;

    if (m_Points.empty()) {
        if (m_pSymbols)
            m_pSymbols->ClearHover(m_pDocument, m_pSheet, m_pCurrentNode);
        m_Points.push_back(point);
        if (IsSheetE4toE6(m_pSheet))
            FindStartNode(point);
        return;
    }

    const CDPoint start = m_Points.back();
    if (IsSheetE4toE6(m_pSheet) && m_pCurrentNode) {
        const CPU* pEnd = LastOrNumbered(NodesAtClamp(point), m_pCurrentNode);
        if (!pEnd || pEnd->GetID() != m_pCurrentNode->GetID())
            if (const CPU* pAtTable = LastOrNumbered(NodesAtTable(point), m_pCurrentNode))
                pEnd = pAtTable;
        if (pEnd && pEnd->GetID() != m_pCurrentNode->GetID())
            VXWin::CMessageBoxService::Show(QStringLiteral("Соединение зажимов из разных ПУ!"),
                                            QStringLiteral("Предупреждение"),
                                            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
    }
    point = SnapTo45(start, point);
    Snap(point);
    const double dLength = std::hypot(point.x - start.x, point.y - start.y);
    if (dLength >= CLineBase::EndTolerance(m_nLineKind) && Differ(point, start))
        m_Points.push_back(point);
}

void CLineCreator::FindStartNode(const CDPoint& point)
{
    CProject* pProject = m_pSheet->GetProject();
    CPContainer* pPoints = pProject->GetLContainer().GetPointContainer();
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
    pPoints->FindAtPoint(query);
    CConPoint* pFound = query.pFoundPoint;
    FreePointQuery(query);
    if (pFound) {
        CPU* pNode = nullptr;
        if (!pFound->GetLines().empty()) {
            const std::vector<CPU*> nodes = pFound->GetPUs();
            pNode = nodes.empty() ? nullptr : nodes.front();
        } else if (pFound->HasSymbol()) {
            std::vector<CPU*> nodes;
            pPoints->GetPUsAtSymbolClamp(nodes, pFound->GetSymbol(), pFound->GetClampNumber(),
                                         true);
            pNode = nodes.empty() ? nullptr : nodes.back();
        }
        if (pNode)
            m_pCurrentNode = pNode;
        return;
    }
    std::vector<CPU*> nodes = NodesAtClamp(point);
    if (nodes.empty())
        nodes = NodesAtTable(point);
    if (!nodes.empty())
        m_pCurrentNode = nodes.back();
}

std::vector<CPU*> CLineCreator::NodesAtClamp(const CDPoint& point) const
{
    CProject* pProject = m_pSheet->GetProject();
    std::vector<CPU*> nodes;
    CUGOE4Container::CClampAtPoint clamp;
    if (pProject->GetUGOE4Container().FindClampPointAt(m_pSheet, point, m_nLineKind, clamp) &&
        clamp.pSymbol)
        pProject->GetLContainer().GetPointContainer()->GetPUsAtSymbolClamp(
            nodes, clamp.pSymbol, std::int32_t(clamp.nClamp), true);
    return nodes;
}

std::vector<CPU*> CLineCreator::NodesAtTable(const CDPoint& point) const
{
    CUGOTerminalContainer::CHit hit;
    if (!m_pSheet->GetProject()->GetUGOTerminalContainer().HitTest(m_pSheet, point, m_nLineKind,
                                                                   hit))
        return {};
    return hit.pTable->CollectForClamp(std::int32_t(hit.point.id));
}

void CLineCreator::OnCursorMove(const CDPoint& cursor)
{
    if (m_pSymbols)
        m_pSymbols->TrackHover(m_pDocument, m_pSheet, cursor, m_nHighlightMode, m_pCurrentNode);
    if (m_Points.empty())
        return;
    if (m_nLineKind == CLineBase::kSimple && !m_ConnectedLines.empty()) {
        double dBest = std::numeric_limits<double>::max();
        CDPoint best = m_Points.back();
        for (const CLineBase* pLine : m_ConnectedLines) {
            CDPoint nearest;
            const double d =
                cursor.NearestPointOnSegment(pLine->GetStart(), pLine->GetEnd(), nearest);
            if (d < dBest) {
                dBest = d;
                best = nearest;
            }
        }
        m_Points.back() = best;
    }
    DrawPhantom(m_Points.back().x, m_Points.back().y, cursor.x, cursor.y, 0);
}

void CLineCreator::DrawPhantom(double x1, double y1, double x2, double y2, std::int32_t nStyle)
{
    if (std::fabs(x2 - x1) < kThroughTolerance && std::fabs(y2 - y1) < kThroughTolerance)
        return;
    const CDPoint start(x1, y1);
    CDPoint end = SnapTo45(start, CDPoint(x2, y2));
    Snap(end);
    if ((std::fabs(end.x - x1) <= kThroughTolerance &&
         std::fabs(end.y - y1) <= kThroughTolerance) ||
        !m_pDocument || !m_pRequest || !m_pRequest->Settings())
        return;
    Draxon::IDrawingObject* pPhantom = m_pRequest->Settings()->Phantom();
    if (!pPhantom)
        return;
    // The band is drawn anew each time.
    for (Draxon::IDrawingObject* pOld : pPhantom->Children())
        pOld->Delete();
    Draxon::CObjectData segment;
    segment.eType = Draxon::EObjType::Segment;
    segment.style.nLineStyle = nStyle == 0 ? 1 : nStyle;
    segment.points = {QPointF(x1, y1), QPointF(end.x, end.y)};
    m_pDocument->AddObject(segment, pPhantom)->Update();
    m_pRequest->Settings()->Apply();
}

void CLineCreator::SetLineStyleObject(CPropertyLineStyleObject* pObject)
{
    g_pLineStyleObject = pObject;
}

CPropertyLineStyleObject* CLineCreator::GetLineStyleObject()
{
    return g_pLineStyleObject;
}

void LINECALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    if (CLineCreator* pCreator = CLineCreator::GetRunning())
        pCreator->OnCursorMove(CDPoint(double(nX), double(nY)));
}

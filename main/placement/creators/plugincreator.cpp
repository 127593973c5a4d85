#include "main/placement/creators/plugincreator.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/placement/creators/placementrequest.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/draxontypes.h"
#include "platform/win/windowmessages.h"

namespace {

constexpr std::int32_t kCarriedPhantom = 1;
constexpr std::size_t kClampsOfAPlugIn = 2;
// The hot points of the clamps under the cursor are shown.
constexpr std::int32_t kShowHotPoints = 1;

CPlugInCreator* g_pRunning = nullptr;

} // namespace

CPlugInCreator::CPlugInCreator(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                               CLContainer* pLines, std::int32_t nLineKind,
                               std::int32_t nHighlightMode)
    : m_pDocument(pDocument), m_pSheet(pSheet), m_pLines(pLines), m_nLineKind(nLineKind),
      m_nHighlightMode(nHighlightMode)
{
}

CPlugInCreator::~CPlugInCreator()
{
    if (g_pRunning == this)
        g_pRunning = nullptr;
}

CPlugInCreator* CPlugInCreator::GetRunning()
{
    return g_pRunning;
}

bool CPlugInCreator::Run(const QString& sPrompt, std::vector<CDPoint>& points, CPU*& pNode)
{
    if (!m_pDocument || !m_pSheet)
        return false;
    m_pNode = pNode;
    m_pRequest = std::make_unique<CPlacementRequest>(m_pDocument);
    Draxon::CObjectData circle;
    circle.eType = Draxon::EObjType::Circle;
    circle.style.nLineStyle = 1;
    circle.points = {QPointF(0, 0)};
    circle.dRadius = 0.5;
    m_pRequest->SetPhantomDrawing(kCarriedPhantom, {circle});
    if (!m_pRequest->Process() || !m_pRequest->Settings()) {
        m_pNode = nullptr;
        return false;
    }
    m_pRequest->Start(sPrompt, false, &PLUGINLINECALLBACKPROCCURSOR);
    g_pRunning = this;
    CDPoint point;
    m_Points.clear();
    if (m_pRequest->Run(point))
        m_Points = {point, point};
    g_pRunning = nullptr;
    points = m_Points;
    m_pRequest->Finish();
    VXWin::PostMessage(
        GetDraxonMainWindow(),
        VXWin::RegisterWindowMessage(QStringLiteral("WM_QUENCH_PLUG_IN_HOT_POINTS")), 0, 0);

    if (m_Points.empty() || !Accepts(m_Points.front())) {
        m_pNode = nullptr;
        return false;
    }
    pNode = m_pNode;
    return true;
}

bool CPlugInCreator::Accepts(const CDPoint& point) const
{
    CProject* pProject = m_pSheet->GetProject();
    if (pProject->GetUGOE3Container().GetClampsAtPoint(m_pSheet, point).size() != kClampsOfAPlugIn)
        return false;
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
    pProject->GetLContainer().GetPointContainer()->FindAtPoint(query);
    const bool bFree = query.pFoundPoint == nullptr;
    FreePointQuery(query);
    return bFree;
}

void CPlugInCreator::OnCursorMove(const CDPoint& point)
{
    if (m_pLines)
        m_pLines->ShowPlugInHotPoints(m_pDocument, m_pSheet, point, m_nHighlightMode,
                                      kShowHotPoints);
}

void PLUGINLINECALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    if (CPlugInCreator* pCreator = CPlugInCreator::GetRunning())
        pCreator->OnCursorMove(CDPoint(double(nX), double(nY)));
}

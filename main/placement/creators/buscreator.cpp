#include "main/placement/creators/buscreator.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/nets/geometry/geometry.h"
#include "main/placement/creators/placementrequest.h"
#include "main/placement/events/propertylinestyleobject.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/draxon/idraxonobject.h"
#include "platform/draxon/ipointrequest.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kThroughTolerance = 0.0002;
constexpr std::int32_t kLinePhantom = 6;
constexpr std::int32_t kBusWidthSetting = 5;
constexpr std::int32_t kGround = 1;
constexpr std::int32_t kFrame = 2;
constexpr std::uint32_t kNoExcludedContainer = std::numeric_limits<std::uint32_t>::max();

CBusCreator* g_pRunning = nullptr;
CPropertyLineStyleObject* g_pBusLineStyle = nullptr;

bool IsGroundFramePair(std::int32_t nFirst, std::int32_t nSecond)
{
    return (nFirst == kGround && nSecond == kFrame) || (nFirst == kFrame && nSecond == kGround);
}

} // namespace

CBusCreator::CBusCreator(Draxon::IDocument* pDocument, CPropertyLineStyleObject* pLineStyle)
    : m_pDocument(pDocument)
{
    g_pBusLineStyle = pLineStyle;
}

CBusCreator::~CBusCreator()
{
    if (g_pRunning == this)
        g_pRunning = nullptr;
    // The style object belongs to the command, which may end after this pass.
    g_pBusLineStyle = nullptr;
}

CBusCreator* CBusCreator::GetRunning()
{
    return g_pRunning;
}

CPropertyLineStyleObject* CBusCreator::GetLineStyleObject()
{
    return g_pBusLineStyle;
}

CDPoint CBusCreator::SnapTo90(const CDPoint& start, const CDPoint& point)
{
    const double dSteps = GetDirectionAngle(start.x, start.y, point.x, point.y) / 90.0;
    double dWhole = std::floor(dSteps);
    if (dSteps - dWhole >= 0.5)
        dWhole += 1;
    const double dLength = std::hypot(point.x - start.x, point.y - start.y);
    const CDPoint rotated =
        CDPoint::RotateAbout(CDPoint(start.x + dLength, start.y), dWhole * M_PI / 2.0, start);
    if (std::fabs(start.x - rotated.x) < kThroughTolerance)
        return CDPoint(rotated.x, point.y);
    if (std::fabs(start.y - rotated.y) < kThroughTolerance)
        return CDPoint(point.x, rotated.y);
    return rotated;
}

CGraphSheet* CBusCreator::RuleSheet() const
{
    return m_pCircuitSheet ? m_pCircuitSheet : m_pSheet;
}

std::vector<CDPoint> CBusCreator::Run(const QString& sPrompt, std::vector<CDPoint> startPoints,
                                      CGraphSheet* pSheet, CGraphSheet* pCircuitSheet)
{
    m_pSheet = pSheet;
    m_pCircuitSheet = pCircuitSheet;
    if (!m_pDocument || !m_pSheet)
        return m_Points;

    m_pRequest.reset();
    m_pRequest = std::make_unique<CPlacementRequest>(m_pDocument);
    m_pRequest->SetPhantomDrawing(kLinePhantom, {});
    if (!m_pRequest->Process() || !m_pRequest->Settings())
        return m_Points;
    m_pRequest->Start(sPrompt, false, &BUSCALLBACKPROCCURSOR);
    m_Points.clear();
    if (!startPoints.empty())
        AddPoint(startPoints.back());
    g_pRunning = this;

    CLContainer& lines = m_pSheet->GetProject()->GetLContainer();
    while (m_Points.size() < 2) {
        CDPoint point;
        if (!m_pRequest->Run(point))
            break;
        lines.ResetMergeState();
        AddPoint(point);
    }
    g_pRunning = nullptr;
    m_pRequest->Finish();
    return m_Points;
}

bool CBusCreator::JoinsGroundAndFrame(const CDPoint& point)
{
    CGraphSheet* pSheet = RuleSheet();
    CProject* pProject = pSheet->GetProject();
    std::vector<CLineBase*> through;
    pProject->GetLContainer().GetLinesThroughPoint(pSheet, point, through);
    const CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    for (const CLineBase* pLine : through) {
        if (pLine->GetWires().empty())
            continue;
        // Only a ground symbol meeting a frame-connection symbol conflicts: lines without a
        // symbol or with a mark never do.
        const std::int32_t nKind = symbols.FindSymbolKindFor(pLine);
        if (m_nSpecSymbolKind == 0)
            m_nSpecSymbolKind = nKind;
        else if (IsGroundFramePair(m_nSpecSymbolKind, nKind))
            return true;
    }
    return false;
}

void CBusCreator::AddPoint(CDPoint point)
{
    CGraphSheet* pSheet = RuleSheet();
    CProject* pProject = pSheet->GetProject();
    if (JoinsGroundAndFrame(point)) {
        if (Draxon::IDraxonObject* pHost = GetDraxonObject())
            pHost->Message(QStringLiteral("Нельзя соединять линией ПУ-лы с символом заземления и "
                                          "корпусом\n\r в один потенциальный узел!"));
        return;
    }
    if (m_Points.size() == 1 && !point.Coincides(m_Points.front()) &&
        pProject->GetLContainer().CheckMarkingConflict(pSheet, point, m_Points.front(), true,
                                                       false))
        return;
    if (m_Points.empty()) {
        pProject->GetLineContainers().HasObjectAt(pSheet, point, kNoExcludedContainer);
        m_Points.push_back(point);
        return;
    }
    // The end: pushed past the minimal length along each axis, then onto the axis.
    const CDPoint start = m_Points.back();
    const double dMinimum = CLineBase::EndTolerance(CLineBase::kBus);
    const auto push = [dMinimum](double dStart, double& dValue) {
        if (std::fabs(dValue - dStart) <= dMinimum)
            dValue = dStart < dValue ? dStart + dMinimum + kThroughTolerance
                                     : dStart - dMinimum - kThroughTolerance;
    };
    push(start.x, point.x);
    push(start.y, point.y);
    m_Points.push_back(SnapTo90(start, point));
}

void CBusCreator::OnCursorMove(const CDPoint& cursor)
{
    if (m_Points.empty())
        return;
    const std::int32_t nStyle = g_pBusLineStyle ? g_pBusLineStyle->LineStyle() : 1;
    DrawPhantom(m_Points.back().x, m_Points.back().y, cursor.x, cursor.y, nStyle);
}

void CBusCreator::DrawPhantom(double x1, double y1, double x2, double y2, std::int32_t nStyle)
{
    const double dMinimum = CLineBase::EndTolerance(CLineBase::kBus);
    if (std::fabs(x2 - x1) <= dMinimum && std::fabs(y2 - y1) <= dMinimum)
        return;
    const CDPoint start(x1, y1);
    const CDPoint end = SnapTo90(start, CDPoint(x2, y2));
    const double dAngle = std::round(GetDirectionAngle(x1, y1, end.x, end.y));
    if (!m_pDocument || !m_pRequest || !m_pRequest->Settings())
        return;
    Draxon::IDrawingObject* pPhantom = m_pRequest->Settings()->Phantom();
    if (!pPhantom)
        return;
    const CProject* pProject = RuleSheet() ? RuleSheet()->GetProject() : nullptr;
    bool bNumber = false;
    const double dWidth =
        pProject
            ? pProject->GetSettings().m_values.GetStringValue(kBusWidthSetting).toDouble(&bNumber)
            : 0.0;
    m_dHalfWidth = bNumber ? 0.5 * dWidth : 0.0;
    const double w = m_dHalfWidth;
    const double l = end.x;
    const double f = end.y;
    const bool bHorizontal = dAngle == 0 || dAngle == 180 || dAngle == 360;
    const std::vector<std::pair<QPointF, QPointF>> outline =
        bHorizontal ? std::vector<std::pair<QPointF, QPointF>>{{{x1, y1 - w}, {x1, y1 + w}},
                                                               {{x1, y1 + w}, {l, f + w}},
                                                               {{l, f + w}, {l, f - w}},
                                                               {{l, f - w}, {x1, y1 - w}}}
                    : std::vector<std::pair<QPointF, QPointF>>{{{x1 + w, y1}, {x1 - w, y1}},
                                                               {{x1 - w, y1}, {l - w, f}},
                                                               {{x1 - w, f}, {l + w, f}},
                                                               {{x1 + w, f}, {l + w, y1}}};
    // The outline is drawn anew each time.
    for (Draxon::IDrawingObject* pOld : pPhantom->Children())
        pOld->Delete();
    for (const auto& [from, to] : outline) {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.style.nLineStyle = nStyle;
        segment.points = {from, to};
        m_pDocument->AddObject(segment, pPhantom)->Update();
    }
    m_pRequest->Settings()->Apply();
}

void BUSCALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    if (CBusCreator* pCreator = CBusCreator::GetRunning())
        pCreator->OnCursorMove(CDPoint(double(nX), double(nY)));
}

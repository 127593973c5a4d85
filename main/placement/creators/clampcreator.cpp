#include "main/placement/creators/clampcreator.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/cda.h"
#include "main/items/apparatus.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/punetwork.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/placement/creators/placementrequest.h"
#include "main/placement/editors/stripsettlement.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcansetat.h"
#include "main/terminals/ugoclampcontainer.h"
#include "main/terminals/ugoclampview.h"
#include "platform/draxon/draxontypes.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/draxon/ipointrequest.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The phantom rides along with the cursor.
constexpr std::int32_t kCarriedPhantom = 1;
constexpr std::uint32_t kNoExcludedContainer = std::numeric_limits<std::uint32_t>::max();
// Lines, their drawing, points and clamp symbols; then the forming of net data alone.
constexpr std::uint32_t kRefreshInserted = CProject::kRefreshLines | CProject::kRefreshDrawLines |
                                           CProject::kRefreshPoints |
                                           CProject::kRefreshClampSymbols;
constexpr std::uint32_t kRefreshForming = CProject::kRefreshForming;
constexpr int kRefreshMode = 2;

CClampCreator* g_pRunning = nullptr;

SPhantomStroke Seg(double x1, double y1, double x2, double y2)
{
    return SPhantomStroke::Segment(CDPoint(x1, y1), CDPoint(x2, y2), 1);
}

} // namespace

CClampCreator::CClampCreator(std::int32_t nKind, std::int32_t nType)
    : m_nKind(nKind), m_nType(nType)
{
}

CClampCreator::CClampCreator() = default;

CClampCreator::~CClampCreator()
{
    if (g_pRunning == this)
        g_pRunning = nullptr;
}

CClampCreator* CClampCreator::GetRunning()
{
    return g_pRunning;
}

std::vector<SPhantomStroke> CClampCreator::PhantomShape(std::int32_t nType)
{
    switch (nType) {
    case 0:
        return {SPhantomStroke::Circle(CDPoint(0, 0), 1, 1)};
    case 1:
        return {SPhantomStroke::Circle(CDPoint(0, 0), 1, 1), Seg(-1, -1, 1, 1)};
    case 2:
        return {SPhantomStroke::Circle(CDPoint(0, 0), 1, 1), Seg(-1, 1, 1, -1), Seg(1, 1, -1, -1)};
    case 3:
        return {Seg(1, 0, -1, 2), Seg(1, 0, -1, -2), Seg(-1, 0, -3, 2), Seg(-1, 0, -3, -2)};
    case 4:
        return {Seg(2, 2, 0, 0), Seg(2, -2, 0, 0)};
    case 5:
        return {Seg(-2, 2, 0, 0), Seg(-2, -2, 0, 0)};
    default:
        return {};
    }
}

void CClampCreator::DrawPhantom(Draxon::IDocument* pDocument)
{
    if (!m_pRequest || !pDocument)
        return;
    std::vector<Draxon::CObjectData> drawing;
    for (const SPhantomStroke& stroke : PhantomShape(m_nType)) {
        Draxon::CObjectData data;
        data.style.nLineStyle = stroke.nStyle;
        for (const CDPoint& point : stroke.points)
            data.points.push_back(QPointF(point.x, point.y));
        if (stroke.eKind == SPhantomStroke::EKind::Circle) {
            data.eType = Draxon::EObjType::Circle;
            data.dRadius = stroke.dRadius;
        } else {
            data.eType = Draxon::EObjType::Segment;
        }
        drawing.push_back(data);
    }
    m_pRequest->SetPhantomDrawing(kCarriedPhantom, drawing);
}

bool CClampCreator::GetInsertPoint(Draxon::IDocument* pDocument, const QString& sPrompt,
                                   CDPoint& point)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    if (!pDocument || !pSheet || !pSheet->GetProject())
        return false;
    m_pDocument = pDocument;
    m_pRequest = std::make_unique<CPlacementRequest>(pDocument);
    DrawPhantom(pDocument);
    const bool bContact = m_nKind == kContact;
    if (!m_pRequest->Start(bContact ? QStringLiteral("Укажите точку вставки разъёма") : sPrompt,
                           false, bContact ? &CLAMPCALLBACKPROCCURSOR : nullptr))
        return false;

    CProject& project = *pSheet->GetProject();
    CLContainer& lines = project.GetLContainer();
    for (;;) {
        g_pRunning = this;
        m_bPointTaken = false;
        CDPoint taken;
        const bool bFixed = m_pRequest->Run(taken);
        g_pRunning = nullptr;
        if (!bFixed)
            break;
        m_point = taken;
        m_bPointTaken = true;
        point = m_point;
        project.GetLineContainers().HasObjectAt(pSheet, point, kNoExcludedContainer);
        // Records a pending merge of differently marked nodes; the answer is not needed here.
        lines.CheckMarkingConflict(pSheet, point, point, false, false);
        if (CanSetClampSymbolAt(project.GetUGOClampContainer(), pSheet, point, -1)) {
            lines.WarnMergedDifferentMarkings();
            m_pRequest->Finish();
            return true;
        }
        lines.ResetMergeState();
        VXWin::CMessageBoxService::Show(bContact ? QStringLiteral("Контакт установить нельзя")
                                                 : QStringLiteral("Клемму установить нельзя"),
                                        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    }
    m_pRequest->Finish();
    return false;
}

void CClampCreator::OnCursorMove(const CDPoint& cursor)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    if (!pSheet || !pSheet->GetProject())
        return;
    std::vector<CLineBase*> through;
    pSheet->GetProject()->GetLContainer().GetLinesThroughPoint(pSheet, cursor, through);
    if (through.empty())
        return;
    const CLineBase& line = *through.back();
    const CDPoint s = line.GetStart();
    const CDPoint e = line.GetEnd();
    const bool bNearStart =
        std::hypot(cursor.x - s.x, cursor.y - s.y) < std::hypot(cursor.x - e.x, cursor.y - e.y);
    const double dDegrees =
        bNearStart ? GetDirectionAngle(e.x, e.y, s.x, s.y) : GetDirectionAngle(s.x, s.y, e.x, e.y);
    DrawTurned(dDegrees * M_PI / 180.0);
}

void CClampCreator::DrawTurned(double dAngle)
{
    if (!m_pRequest || !m_pDocument || !m_pRequest->Settings())
        return;
    Draxon::IDrawingObject* pPhantom = m_pRequest->Settings()->Phantom();
    if (!pPhantom)
        return;
    for (Draxon::IDrawingObject* pOld : pPhantom->Children())
        pOld->Delete();
    const CDPoint origin(0, 0);
    for (const SPhantomStroke& stroke : PhantomShape(m_nType)) {
        if (stroke.eKind != SPhantomStroke::EKind::Segment)
            continue;
        const CDPoint a = CDPoint::RotateAbout(stroke.points[0], dAngle, origin);
        const CDPoint b = CDPoint::RotateAbout(stroke.points[1], dAngle, origin);
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.style.nLineStyle = 1;
        segment.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
        m_pDocument->AddObject(segment, pPhantom)->Update();
    }
    m_pRequest->Settings()->Apply();
}

void CClampCreator::Refresh(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                            std::uint32_t nFlags) const
{
    CUndoRecorder::Instance().SetPendingChange(true);
    pSheet->GetProject()->Refresh(pDocument, pSheet, kRefreshMode, nFlags);
}

std::vector<CESurface*> CClampCreator::SurfacesOfNode(CProject& project, CPU* pNode) const
{
    std::vector<CESurface*> surfaces;
    if (!pNode)
        return surfaces;
    CPUNetwork network;
    project.GetPContainer().CollectPUNetwork(network, pNode);
    for (const CPUNetwork::CSymbolClamp& entry : network.m_symbolClamps) {
        const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(entry.pSymbol);
        const CApparatus* pApparatus = pSymbol ? pSymbol->GetApparatus() : nullptr;
        CESurface* pSurface =
            pApparatus
                ? project.GetEComponents().FindApparatusSurface(pApparatus->GetRootApparatus())
                : nullptr;
        if (!pSurface)
            return {};
        if (std::find(surfaces.begin(), surfaces.end(), pSurface) == surfaces.end())
            surfaces.push_back(pSurface);
    }
    return surfaces;
}

void CClampCreator::RemoveInserted(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                   CUGOClamp* pSymbol)
{
    CUndoRecorder::Instance().SetPendingChange(true);
    CancelClampSymbol(pDocument, *pSheet->GetProject(), pSymbol, pSheet, kRefreshInserted);
}

bool CClampCreator::InsertClamp(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                const CDPoint& point)
{
    if (!pSheet || !pSheet->GetProject())
        return false;
    CProject& project = *pSheet->GetProject();
    CProject::WaitForDataForming(&project, 300);
    CUGOClamp* pSymbol = project.GetUGOClampContainer().CreateUGOClamp(pDocument, pSheet, point,
                                                                       m_nKind, m_nType, true);
    if (!pSymbol)
        return false;
    Refresh(pDocument, pSheet, kRefreshInserted);
    CPU* pNode = project.GetPContainer().GetPUOfUGOClamp(pSymbol);
    if (pSymbol->GetView().GetItemCount() > 0) {
        Refresh(pDocument, pSheet, kRefreshForming);
        return true;
    }

    std::vector<CESurface*> surfaces = SurfacesOfNode(project, pNode);
    if (surfaces.empty()) {
        Refresh(pDocument, pSheet, kRefreshInserted);
        if (pNode)
            pNode->SetNeedsRefresh(false);
        return true;
    }
    CStripSettlement settlement(project, pNode, m_nKind);
    switch (settlement.Settle(std::move(surfaces))) {
    case CStripSettlement::EOutcome::Cancelled:
        RemoveInserted(pDocument, pSheet, pSymbol);
        return false;
    case CStripSettlement::EOutcome::NoStrip:
        Refresh(pDocument, pSheet, kRefreshForming);
        return true;
    case CStripSettlement::EOutcome::Strip:
        break;
    }
    settlement.AttachNode();
    Refresh(pDocument, pSheet, kRefreshForming);
    pNode->SetNeedsRefresh(false);
    return true;
}

void CLAMPCALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    if (CClampCreator* pCreator = CClampCreator::GetRunning())
        pCreator->OnCursorMove(CDPoint(double(nX), double(nY)));
}

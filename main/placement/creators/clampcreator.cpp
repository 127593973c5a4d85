#include "main/placement/creators/clampcreator.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/choicesurfacedlg.h"
#include "main/enclosures/ui/choiceterminaldlg.h"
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
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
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

QString CircuitOf(const CPU* pNode)
{
    return pNode ? pNode->GetFunctionalCircuit() : QString();
}

void TellNoStrip()
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Клеммник для клеммы не создан: нет поверхности, на которой разрешено "
                       "создавать клеммник (\"Наличие клеммника на поверхности\")."),
        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
        GetDraxonMainWindow());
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

std::vector<CTerminal*> CClampCreator::StripsOf(const CESurface& surface, const CPU* pNode) const
{
    return surface.GetTerminalsByMark(CircuitOf(pNode), m_nKind);
}

std::vector<CTerminal*> CClampCreator::StripsWithRoom(CProject& project, const CESurface& surface,
                                                      const CPU* pNode) const
{
    std::vector<CTerminal*> strips = StripsOf(surface, pNode);
    CClampContainer& clamps = project.GetClampContainer();
    std::erase_if(strips, [&clamps](CTerminal* p) { return !clamps.HasFreeClamp(p); });
    return strips;
}

CTerminal* CClampCreator::NewStrip(CProject& project, CESurface& surface) const
{
    CTerminalContainer& strips = project.GetTerminalContainer();
    CTerminal* pStrip =
        strips.CreateTerminal(&surface, strips.SelectNewBCOTerminal(m_nKind == kContact), true);
    if (pStrip)
        pStrip->SetConnector(m_nKind);
    return pStrip;
}

CTerminal* CClampCreator::StripOnChosenSurface(CProject& project, CESurface& surface, CPU* pNode,
                                               bool& bCancelled) const
{
    bCancelled = false;
    const std::vector<CTerminal*> strips = StripsWithRoom(project, surface, pNode);
    if (strips.empty())
        return NewStrip(project, surface);
    if (strips.size() == 1)
        return strips.front();
    CChoiceTerminalDlg dialog;
    dialog.m_nConnector = m_nKind;
    dialog.m_groups = {{&surface, strips}};
    if (dialog.DoModal() != 1 || dialog.m_result.empty()) {
        bCancelled = true;
        return nullptr;
    }
    return dialog.m_result.back();
}

void CClampCreator::AttachToStrip(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                  CTerminal* pStrip, CPU* pNode)
{
    CClampContainer& clamps = pSheet->GetProject()->GetClampContainer();
    CClamp* pClamp = nullptr;
    for (CClamp* pOwn : clamps.GetClampsOfPU(pNode))
        if (pOwn->GetTerminal() == pStrip)
            pClamp = pOwn;
    if (!pClamp)
        pClamp = clamps.CreateStripClampForPU(pStrip, pNode);
    if (pClamp) {
        pClamp->SetUserDefined(true);
        if (CPU* pClampNode = pClamp->GetPU())
            pClampNode->ApplyFunctionalCircuit(pClampNode->GetFunctionalCircuit());
    }
    Refresh(pDocument, pSheet, kRefreshForming);
    pNode->SetNeedsRefresh(false);
}

void CClampCreator::RemoveInserted(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                   CUGOClamp* pSymbol)
{
    CProject* pProject = pSheet->GetProject();
    // The lines at the symbol's point are joined again; clamps on strips stay.
    pProject->GetUGOClampContainer().DeleteUGOClamp(pDocument, pSymbol->GetID(), false, true,
                                                    false);
    Refresh(pDocument, pSheet, kRefreshInserted);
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
    CEBox* pBox = nullptr;
    for (const CESurface* pSurface : surfaces)
        if (!pSurface->m_bExternalLink) {
            pBox = pSurface->GetBox();
            break;
        }
    // Only surfaces that take strips are offered.
    std::erase_if(surfaces, [](const CESurface* p) { return !p->m_bTerminals; });

    if (!surfaces.empty()) {
        std::vector<CChoiceTerminalGroup> choices;
        std::vector<CESurface*> rest;
        for (CESurface* pSurface : surfaces) {
            std::vector<CTerminal*> strips = StripsWithRoom(project, *pSurface, pNode);
            if (strips.size() < 2)
                rest.push_back(pSurface);
            else
                choices.push_back({pSurface, std::move(strips)});
        }
        if (!choices.empty()) {
            CChoiceTerminalDlg dialog;
            dialog.m_nConnector = m_nKind;
            dialog.m_groups = choices;
            if (dialog.DoModal() != 1 || dialog.m_result.empty()) {
                RemoveInserted(pDocument, pSheet, pSymbol);
                return false;
            }
            AttachToStrip(pDocument, pSheet, dialog.m_result.back(), pNode);
            return true;
        }
        CESurface& surface = *rest.back();
        const std::vector<CTerminal*> strips = StripsOf(surface, pNode);
        CTerminal* pStrip = nullptr;
        if (strips.empty()) {
            pStrip = NewStrip(project, surface);
        } else {
            pStrip = strips.back();
            // A limited strip is asked about even while it has room: the user may lift its
            // limit or start a new strip for the circuit.
            if (pStrip->GetClampLimit() != CClampContainer::kUnlimited) {
                int nChoice = 0;
                bool bMoveAll = false;
                pStrip = AskStripForCircuit(project, surface, CircuitOf(pNode), nChoice, bMoveAll);
                if (!pStrip) {
                    RemoveInserted(pDocument, pSheet, pSymbol);
                    return false;
                }
                if (bMoveAll)
                    project.GetTerminalContainer().MoveClamps(
                        project.GetClampContainer().GetPUClampsOnSurface(&surface, pNode), pStrip);
            }
        }
        if (!pStrip) {
            TellNoStrip();
            Refresh(pDocument, pSheet, kRefreshForming);
            return true;
        }
        AttachToStrip(pDocument, pSheet, pStrip, pNode);
        return true;
    }

    std::vector<CESurface*> candidates;
    for (const CEBox& box : project.GetEComponents().GetBoxes())
        if (!pBox || &box == pBox)
            for (CESurface* pSurface : box.GetTerminalSurfaces())
                candidates.push_back(pSurface);
    if (candidates.empty()) {
        TellNoStrip();
        Refresh(pDocument, pSheet, kRefreshForming);
        return true;
    }
    CESurface* pChosen = candidates.front();
    if (candidates.size() > 1) {
        CChoiceESurfaceDlg dialog;
        dialog.m_candidates = candidates;
        if (dialog.DoModal() != 1) {
            RemoveInserted(pDocument, pSheet, pSymbol);
            return false;
        }
        pChosen = dialog.m_pResult;
        if (!pChosen)
            return true;
    }
    bool bCancelled = false;
    CTerminal* pStrip = StripOnChosenSurface(project, *pChosen, pNode, bCancelled);
    if (bCancelled) {
        RemoveInserted(pDocument, pSheet, pSymbol);
        return false;
    }
    if (!pStrip) {
        TellNoStrip();
        Refresh(pDocument, pSheet, kRefreshForming);
        return true;
    }
    AttachToStrip(pDocument, pSheet, pStrip, pNode);
    return true;
}

void CLAMPCALLBACKPROCCURSOR(std::int32_t nX, std::int32_t nY)
{
    if (CClampCreator* pCreator = CClampCreator::GetRunning())
        pCreator->OnCursorMove(CDPoint(double(nX), double(nY)));
}

// The strip table's connection points: two per row, numbered from 10001 (in-side odd, out-side
// even); what lies at them, and the line ends attached to them.

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/items/ugoe4container.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheete3.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int32_t kClampMode = 3;
// Document types whose tables look at the apparatus ends of their clamps.
constexpr int kConnectionDiagram = 1;
constexpr int kExternalDiagram = 2;
constexpr int kGeneralDiagram = 3;

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= 4e-8;
}

bool SameNet(const CPU* a, const CPU* b)
{
    return a && b && a->GetID() == b->GetID();
}

// The connection point at the sheet point, or null.
CConPoint* PointAt(CProject* pProject, CSheetBase* pSheet, CDPoint at)
{
    if (!pProject || !pSheet)
        return nullptr;
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, nullptr, false, false, false, false, false);
    pProject->GetLContainer().GetPointContainer()->FindAtPoint(query);
    CConPoint* pFound = query.pFoundPoint;
    FreePointQuery(query);
    return pFound;
}

// The other point of the same row: in-side and out-side ids come in pairs.
std::uint32_t RowPartner(std::uint32_t nID)
{
    return nID % 2 == 1 ? nID + 1 : nID - 1;
}

template <class List>
bool Holds(const List& list, const CUGOBase* pSymbol, std::uint32_t nID)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) {
        return entry.first == pSymbol && entry.second.id == nID;
    });
}

} // namespace

CProject* CUGOTerminal::GetProject() const
{
    return m_pSheetBase ? m_pSheetBase->GetProject() : nullptr;
}

bool CUGOTerminal::IsAttachedHere(const CConPoint* pPoint) const
{
    return pPoint && pPoint->GetSymbol() &&
           pPoint->GetSymbol()->GetSymbolType() == kTerminalTable &&
           pPoint->GetSymbol()->GetID() == GetID();
}

double CUGOTerminal::EffectiveHeaderHeight() const
{
    // The second multi-tier view draws no header.
    if (!m_pGraph || (m_pTerminal && m_pTerminal->GetMultiTierView() == 1))
        return 0.0;
    return GetHeaderHeight(*m_pGraph, true);
}

void CUGOTerminal::RecalcConnectionPoints()
{
    m_lstConnectionPoints.clear();
    const double a = m_Anchor.x;
    const double b = m_Anchor.y;
    double g = EffectiveHeaderHeight();
    const std::int32_t T = m_pTerminal ? std::max(m_pTerminal->GetTierCount(), 1) : 1;
    const bool bInsets = m_pTerminal && m_pTerminal->GetMultiTierView() == 1;
    const std::int32_t C = GetMeasuredColumnCount();
    const double L = GetWidth();
    std::int32_t i = 0;
    for (std::int32_t j = 1; j < GetRowCount(); ++j) {
        const double h = m_pGraph ? GetClampRowHeight(*m_pGraph, j - 1) : 0.0;
        double s = 0.0;
        double t = 0.0;
        if (bInsets) {
            if (i == T)
                i = 0;
            if (i + 1 != T) {
                s = SumColumnWidths(0, T - i - 1);
                t = SumColumnWidths(i + C - T + 1, C);
            }
        }
        g += h;
        const double m = g - h / 2;
        if (IsTurned()) {
            m_lstConnectionPoints.emplace_back(a + m, b + s);
            m_lstConnectionPoints.emplace_back(a + m, b + L - t);
        } else {
            m_lstConnectionPoints.push_back(TurnAboutAnchor(CDPoint(a + s, b - m), false));
            m_lstConnectionPoints.push_back(TurnAboutAnchor(CDPoint(a + L - t, b - m), false));
        }
        ++i;
    }
    const std::vector<CDPointID>& points = RenumberConnectionPoints();
    m_lstConnections.clear();
    m_lstConnections.reserve(points.size() / 2);
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        CConnection record;
        record.m_points = {ToSheet(points[k].point), ToSheet(points[k + 1].point)};
        const std::vector<CPU*> nets = CollectForClamp(std::int32_t(points[k + 1].id));
        record.m_pPU = nets.empty() ? nullptr : nets.front();
        m_lstConnections.push_back(std::move(record));
    }
}

const std::vector<CDPointID>& CUGOTerminal::RenumberConnectionPoints()
{
    m_lstPointsID.clear();
    m_lstPointsID.reserve(m_lstConnectionPoints.size());
    for (std::size_t k = 0; k < m_lstConnectionPoints.size(); ++k)
        m_lstPointsID.emplace_back(ToLocal(m_lstConnectionPoints[k]),
                                   kFirstPointID + std::uint32_t(k));
    return m_lstPointsID;
}

std::vector<CDPointID> CUGOTerminal::SheetPoints() const
{
    std::vector<CDPointID> points;
    points.reserve(m_lstPointsID.size());
    for (const CDPointID& p : m_lstPointsID)
        points.emplace_back(ToSheet(p.point), p.id);
    return points;
}

CDPoint CUGOTerminal::GetClampPoint(std::int32_t nClamp) const
{
    for (const CDPointID& p : m_lstPointsID)
        if (p.id == std::uint32_t(nClamp))
            return ToSheet(p.point);
    return {};
}

double CUGOTerminal::SnapToClamp(double dMaximum, CDPoint& point)
{
    double dBest = -1.0;
    CDPoint best;
    for (const CDPointID& p : SheetPoints()) {
        const double d = std::hypot(p.point.x - point.x, p.point.y - point.y);
        if (d < dMaximum && (dBest < 0 || d < dBest)) {
            dBest = d;
            best = p.point;
        }
    }
    if (dBest >= 0)
        point = best;
    return dBest;
}

std::int32_t CUGOTerminal::GetRowOfPoint(std::uint32_t nID) const
{
    for (std::size_t k = 0; k < m_lstPointsID.size(); ++k)
        if (m_lstPointsID[k].id == nID)
            return std::int32_t((k + 2) / 2);
    return -1;
}

CClamp* CUGOTerminal::GetClampAtPoint(std::uint32_t nID) const
{
    const std::int32_t r = GetRowOfPoint(nID);
    if (r < 1 || !m_pGraph || !m_pTerminal || std::size_t(r) > m_pGraph->m_lstClamps.size())
        return nullptr;
    const std::uint32_t nClamp = m_pGraph->m_lstClamps[std::size_t(r - 1)].m_nClampID;
    for (CClamp* pClamp : m_pTerminal->GetClampsSorted(true))
        if (pClamp->GetID() == nClamp)
            return pClamp;
    return nullptr;
}

std::vector<CPU*> CUGOTerminal::CollectForClamp(std::int32_t nClamp)
{
    const CClamp* pClamp = GetClampAtPoint(std::uint32_t(nClamp));
    if (!pClamp || !pClamp->GetPU())
        return {};
    return {pClamp->GetPU()};
}

std::optional<CDPointID> CUGOTerminal::FindPointAt(const CDPoint& point) const
{
    if (const std::uint32_t nID = GetPointIdAt(point))
        return CDPointID(point, nID);
    return std::nullopt;
}

std::uint32_t CUGOTerminal::GetPointIdAt(const CDPoint& point) const
{
    for (const CDPointID& p : m_lstPointsID)
        if (Coincide(ToSheet(p.point), point))
            return p.id;
    return 0;
}

bool CUGOTerminal::HasExternalConnection(const CPU* pNet, std::uint32_t nID) const
{
    CClamp* pClamp = pNet && m_pTerminal ? GetClampAtPoint(nID) : nullptr;
    CProject* pProject = GetProject();
    if (!pClamp || !pProject)
        return false;
    const CESurface* S = pProject->GetEComponents().FindTerminalSurface(m_pTerminal);
    const CDocumentBase* pDocument = m_pSheetBase ? m_pSheetBase->GetDocument() : nullptr;
    const int nType = pDocument ? pDocument->GetType() : -1;
    if (nType != kConnectionDiagram && nType != kExternalDiagram && nType != kGeneralDiagram)
        return false;
    std::vector<CClamp*> clamps = pProject->GetClampContainer().GetClampsOfSameGroup(*pClamp);
    clamps.push_back(pClamp);
    for (const CClamp* pLook : clamps)
        for (const auto& end : pProject->GetRCContainer().GetApparatusEndsAtTerminalClamp(*pLook)) {
            if (nType == kConnectionDiagram)
                return true;
            const CESurface* U = end.GetSurface();
            const bool bApart =
                (S == nullptr) != (U == nullptr) || (S && U && S->GetID() != U->GetID());
            if (!bApart)
                continue;
            if (nType == kExternalDiagram)
                return true;
            const CApparatus* pApparatus = end.GetPart() ? end.GetPart()->GetApparatus() : nullptr;
            if (pApparatus &&
                pProject->GetUGOE4Container().FindApparatusOnSheet(m_pSheetBase, *pApparatus))
                return true;
        }
    return false;
}

bool CUGOTerminal::HasSharedNet(const CPU* pNet) const
{
    if (!pNet)
        return false;
    const auto n = std::count_if(m_lstConnections.begin(), m_lstConnections.end(),
                                 [pNet](const CConnection& r) { return SameNet(r.m_pPU, pNet); });
    return n > 1;
}

bool CUGOTerminal::LineEndsAtPoint(const CLineBase& line, const CDPoint& point) const
{
    const CLWire* pWire = line.FindWire(1);
    const CPU* pNet = pWire ? pWire->m_pPU : nullptr;
    const bool bAny = !pNet || pNet->GetFullMarking().isEmpty();
    for (const CConnection& record : m_lstConnections) {
        if (!bAny && !SameNet(record.m_pPU, pNet))
            continue;
        for (const CDPoint& p : record.m_points)
            if (Coincide(p, point))
                return true;
    }
    return false;
}

bool CUGOTerminal::IsAnyPointConnected() const
{
    CProject* pProject = GetProject();
    for (const CDPointID& p : SheetPoints())
        if (const CConPoint* pPoint = PointAt(pProject, m_pSheetBase, p.point))
            if (!pPoint->GetLines().empty())
                return true;
    return false;
}

void CUGOTerminal::CollectLinesAtPoint(std::uint32_t nID, std::vector<CLineBase*>& lines) const
{
    lines.clear();
    for (const CDPointID& p : m_lstPointsID) {
        if (p.id != nID)
            continue;
        const CConPoint* pPoint = PointAt(GetProject(), m_pSheetBase, ToSheet(p.point));
        if (IsAttachedHere(pPoint))
            lines = pPoint->GetLines();
        return;
    }
}

std::vector<CLineBase*> CUGOTerminal::GetJoinedLines(const CDPointID& point, SymbolPoints& pending,
                                                     SymbolPoints& visited)
{
    std::vector<CLineBase*> result;
    const std::uint32_t nID = point.id;
    if (Holds(visited, this, nID))
        return result;
    visited.emplace_back(this, point);
    CProject* pProject = GetProject();
    if (!pProject)
        return result;
    const std::vector<CPU*> nets = CollectForClamp(std::int32_t(nID));
    const CPU* n = nets.empty() ? nullptr : nets.front();

    // The ids of a table's points that continue the net (or the row without one), with the
    // lines at them on that table's sheet appended.
    const auto selectPoints = [&](CUGOTerminal& table) {
        std::vector<std::uint32_t> ids;
        for (const CDPointID& p : table.SheetPoints()) {
            const bool bSelected = n ? [&] {
                const std::vector<CPU*> at = table.CollectForClamp(std::int32_t(p.id));
                return !at.empty() && SameNet(at.front(), n);
            }()
                                     : p.id == RowPartner(nID);
            if (!bSelected)
                continue;
            ids.push_back(p.id);
            if (const CConPoint* pEnd = PointAt(pProject, table.m_pSheetBase, p.point))
                result.insert(result.end(), pEnd->GetLines().begin(), pEnd->GetLines().end());
        }
        return ids;
    };
    selectPoints(*this);

    const QString sDesignation = m_pTerminal ? m_pTerminal->GetFullMark(false) : QString();
    for (CUGOTerminal* pOther : pProject->GetUGOTerminalContainer().GetTables()) {
        if (pOther == this || !pOther->m_pTerminal ||
            pOther->m_pTerminal->GetFullMark(false) != sDesignation)
            continue;
        std::vector<std::uint32_t> ids;
        if (n) {
            ids = selectPoints(*pOther);
        } else {
            ids.push_back(RowPartner(nID));
        }
        for (const std::uint32_t nOther : ids)
            for (const CDPointID& p : pOther->m_lstPointsID)
                if (p.id == nOther && !Holds(visited, this, nOther))
                    visited.emplace_back(pOther, p);
        if (!n)
            continue;
        if (pProject->GetUGOTerminalContainer().HasCircuitTableOfPU(n))
            return result;
        std::vector<CUGOBase*> symbols;
        pProject->GetLContainer().GetPointContainer()->GetSymbolsOfPUs(symbols,
                                                                       {const_cast<CPU*>(n)});
        for (CUGOBase* pSymbol : symbols) {
            if (!dynamic_cast<CUGOE3*>(pSymbol))
                continue;
            const auto pCollector = pSymbol->CreatePointCollector();
            if (!pCollector)
                continue;
            std::vector<CDPointID> clamps;
            for (const CDPointID& c : pCollector->GetPoints(clamps, kClampMode)) {
                const CConPoint* pEnd = PointAt(pProject, pSymbol->GetSheet(), c.point);
                if (!pEnd || pEnd->GetLines().empty())
                    continue;
                const std::vector<CPU*> atEnd = pEnd->GetPUs();
                const bool bOnNet = std::any_of(atEnd.begin(), atEnd.end(),
                                                [n](const CPU* p) { return SameNet(p, n); });
                if (bOnNet && !Holds(pending, pSymbol, c.id))
                    pending.emplace_back(pSymbol, c);
            }
        }
    }
    return result;
}

bool CUGOTerminal::DrawConnectionMarkers(Draxon::IDocument* pDocument, std::int32_t /*nMode*/,
                                         bool bCheckConnections, const CPU* pNet)
{
    std::vector<CDPoint> plain;
    std::vector<CMarkerPoint> coloured;
    for (const CDPointID& p : SheetPoints()) {
        std::int32_t nKind = kMarkerPlain;
        if (!bCheckConnections) {
            if (pNet)
                continue;
        } else {
            const std::vector<CPU*> nets = CollectForClamp(std::int32_t(p.id));
            const CPU* m = nets.empty() ? nullptr : nets.front();
            const bool e = HasExternalConnection(m, p.id);
            if (pNet)
                nKind = !e ? kMarkerOpen : (SameNet(m, pNet) ? kMarkerConnected : kMarkerPlain);
            else
                nKind = e ? kMarkerConnected : kMarkerPlain;
        }
        if (nKind == kMarkerPlain)
            plain.push_back(p.point);
        else
            coloured.push_back({p.point, nKind});
    }
    if (!plain.empty())
        Markers().push_back({DrawPlainPoints(pDocument, plain), kMarkerPlain});
    if (!coloured.empty())
        Markers().push_back({DrawColouredMarkers(pDocument, coloured), kMarkerOpen});
    return true;
}

void CUGOTerminal::SyncLineAttachments(std::vector<CLineBase*>* pCreatedLines,
                                       std::vector<CDPointID>* pReportedPoints)
{
    if (m_bEditing)
        return;
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    const auto report = [pReportedPoints](const CDPoint& at, const CConPoint& point) {
        if (!pReportedPoints)
            return;
        if (const auto* pLine = dynamic_cast<const CSimpleLine*>(point.GetLines().back()))
            pReportedPoints->emplace_back(at, pLine->m_nMarkingMode > 1 ? 1 : 0);
    };
    // The records may change under the lines' recalculation; walk a copy.
    const std::vector<CConnection> records = m_lstConnections;
    for (const CConnection& record : records) {
        if (record.m_points.size() < 2)
            continue;
        const CDPoint P1 = record.m_points[0];
        const CDPoint P2 = record.m_points[1];
        CConPoint* C1 = PointAt(pProject, m_pSheetBase, P1);
        CConPoint* C2 = PointAt(pProject, m_pSheetBase, P2);
        const auto attachedWithLines = [this](const CConPoint* C) {
            return C && !C->GetLines().empty() && IsAttachedHere(C);
        };
        for (CConPoint* C : {C1, C2})
            if (attachedWithLines(C) && !SameNet(LineNode(C->GetLines().back()), record.m_pPU))
                C->DetachFromSymbol(this, C->GetClampNumber());
        if (C1) {
            if (!attachedWithLines(C1))
                continue;
            report(P1, *C1);
            if (!C2) {
                C1->DetachFromSymbol(this, C1->GetClampNumber());
            } else if (attachedWithLines(C2)) {
                if (dynamic_cast<CSheetE3*>(m_pSheetBase)) {
                    report(P2, *C2);
                    const bool bDrawing = IsDrawingOn();
                    SetDrawingOn(false);
                    CSimpleLine* pLine = CreateThroughLine(*C1, *C2);
                    SetDrawingOn(bDrawing);
                    if (pCreatedLines && pLine)
                        pCreatedLines->push_back(pLine);
                } else {
                    C1->DetachFromSymbol(this, C1->GetClampNumber());
                    C2->DetachFromSymbol(this, C2->GetClampNumber());
                }
            }
        } else if (attachedWithLines(C2)) {
            C2->DetachFromSymbol(this, C2->GetClampNumber());
        }
    }
}

CSimpleLine* CUGOTerminal::CreateThroughLine(CConPoint& C1, CConPoint& C2)
{
    CProject* pProject = GetProject();
    auto* pSheet = dynamic_cast<CGraphSheet*>(m_pSheetBase);
    if (!pProject || !pSheet || C2.GetLines().empty())
        return nullptr;
    const CLineBase* pModel = C2.GetLines().front();
    if (!pModel->GetWires().empty())
        if (CPU* pNet = pModel->GetLastWire()->m_pPU)
            pNet->SetNeedsRefresh(true);
    Draxon::IDocument* pDocument = pSheet->GetDocument2D();
    for (CConPoint* C : {&C1, &C2}) {
        if ((C->HasClampObject() || C->GetSpecialSymbol()) && pDocument)
            C->ClearAttachments(pDocument);
        C->DetachFromSymbol(this, C->GetClampNumber());
    }
    CLineBase* pLine = pProject->GetLContainer().CreateLineSegment(
        pDocument, pSheet, C1.GetPoint(0), C2.GetPoint(0), CLineBase::kSimple,
        pModel->GetLineStyle(), true, false, pModel);
    auto* pSimple = dynamic_cast<CSimpleLine*>(pLine);
    if (!pSimple)
        return nullptr;
    pSimple->m_nMarkingMode = 2;
    pSimple->m_bMarkingInsteadOfGroup = 1;
    return pSimple;
}

void CUGOTerminal::ClearFreePointAttachments()
{
    CProject* pProject = GetProject();
    auto* pSheet = dynamic_cast<CGraphSheet*>(m_pSheetBase);
    Draxon::IDocument* pDocument = pSheet ? pSheet->GetDocument2D() : nullptr;
    for (const CConnection& record : m_lstConnections)
        for (const CDPoint& p : record.m_points)
            if (CConPoint* pPoint = PointAt(pProject, m_pSheetBase, p))
                if (!pPoint->GetLines().empty() && !pPoint->HasSymbol())
                    pPoint->ClearAttachments(pDocument);
}

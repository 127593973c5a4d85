#include "main/lines/linebasecontainer.h"

#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/settings/syssettings.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <cmath>

int g_nSkipCollinearMerge = 0;
bool g_bDeletingLibExternals = false;
std::uint32_t g_nMovingLibExternalID = 0;

namespace {

const QString kWarning = QStringLiteral("Предупреждение");

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool IsWiringSheet(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE4*>(pSheet) || dynamic_cast<const CSheetE5*>(pSheet) ||
           dynamic_cast<const CSheetE6*>(pSheet);
}

int DocumentType(const CSheetBase* pSheet)
{
    const CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    return pDocument ? pDocument->GetType() : -1;
}

} // namespace

void CLineBaseContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine,
                                     bool bMergeMode)
{
    if (CPContainer* pPoints = GetPointContainer())
        pPoints->AttachLineEnds(pDocument, pLine);
    if (!g_bDeletingLibExternals)
        MergeContinuations(pDocument, pLine, bMergeMode);
    std::uint32_t nErr = 0;
    ConnectToNetwork(pDocument, pLine, nErr, nullptr, false);
    if (nErr)
        if (CPContainer* pPoints = GetPointContainer())
            pPoints->DeleteSymbolEnd(pDocument, nErr, true);
}

bool CLineBaseContainer::ConnectToNetwork(Draxon::IDocument* pDocument, CLineBase* pLine,
                                          std::uint32_t& nErr, const CDPoint* pRefPoint,
                                          bool bTryCrossing)
{
    bool bChanged = ConnectToLines(pDocument, pLine, nErr, pRefPoint, bTryCrossing);
    // The junction scan may have merged the line away. Clamp symbols and cross references
    // join lines once their packages draw them.
    if (Holds(pLine))
        bChanged = m_pProject->GetUGOContainer().ConnectLineToSymbols(pDocument, pLine) || bChanged;
    return bChanged;
}

bool CLineBaseContainer::ConnectToLines(Draxon::IDocument* pDocument, CLineBase* p,
                                        std::uint32_t& nErr, const CDPoint* pRefPoint,
                                        bool bTryCrossing)
{
    bool bCrossing = pRefPoint || ProjectIntSetting(m_pProject, 13) != 0;
    bool bResult = false;
    const bool bWiring = DocumentType(p->GetSheet()) >= 1 && DocumentType(p->GetSheet()) <= 3;
    // While it joins the line only shortens or goes back to its committed shape, so the lines
    // near both boxes are all it can meet; lines appended meanwhile are visited too: the scan
    // goes by index over a growing list.
    std::vector<CLineBase*> scan;
    const CDPoint corners[4] = {p->GetStart(), p->GetEnd(), p->GetCommittedStart(),
                                p->GetCommittedEnd()};
    CDPoint low = corners[0];
    CDPoint high = corners[0];
    for (const CDPoint& c : corners) {
        low = CDPoint(std::min(low.x, c.x), std::min(low.y, c.y));
        high = CDPoint(std::max(high.x, c.x), std::max(high.y, c.y));
    }
    m_index.NearBox(p->GetSheet(), low, high, 0, scan);
    std::uint64_t nMark = m_index.Mark();
    std::vector<CLineBase*> added;
    for (std::size_t i = 0; i < scan.size(); ++i) {
        CLineBase* s = scan[i];
        // A line merged away meanwhile ends the scan; ask by address, its memory is gone.
        if (!Holds(s) || !Holds(p))
            break;
        if (s->m_bSuppressed || !p->IsNeighbour(*s) || !CanJoin(*p, *s))
            continue;
        const bool bBothSimple =
            s->GetLineKind() == CLineBase::kSimple && p->GetLineKind() == CLineBase::kSimple;
        CDPoint pt;
        bool bAttempted = false;
        if (bCrossing && !(bBothSimple && bWiring)) {
            const std::int32_t nCode = CDPoint::IntersectSegments(p->GetStart(), p->GetEnd(),
                                                                  s->GetStart(), s->GetEnd(), pt);
            if (nCode == CDPoint::INTERSECT_CROSSING && s->m_bEditing &&
                !CDPoint::FindTouchPoint(p->GetStart(), p->GetEnd(), s->GetStart(), s->GetEnd(),
                                         pt))
                continue;
            if (nCode < CDPoint::INTERSECT_CROSSING)
                continue;
            if (!p->IsAwayFromAnEnd(pt) || !s->IsAwayFromAnEnd(pt) ||
                (pRefPoint && !Coincide(pt, *pRefPoint)))
                continue;
            bResult = JoinLines(pDocument, pt, p, s, nErr);
            bAttempted = true;
        } else {
            if (bBothSimple && bWiring)
                bCrossing = false;
            if (CDPoint::FindTouchPoint(p->GetStart(), p->GetEnd(), s->GetStart(), s->GetEnd(),
                                        pt)) {
                bAttempted = true;
                bResult = JoinLines(pDocument, pt, p, s, nErr);
            }
            if (!bResult && bTryCrossing) {
                const std::int32_t nCode = CDPoint::IntersectSegments(
                    p->GetStart(), p->GetEnd(), s->GetStart(), s->GetEnd(), pt);
                if (nCode >= CDPoint::INTERSECT_CROSSING) {
                    bAttempted = true;
                    bResult = JoinLines(pDocument, pt, p, s, nErr);
                }
            }
        }
        if (bAttempted) {
            m_index.AddedSince(p->GetSheet(), nMark, added);
            nMark = m_index.Mark();
            scan.insert(scan.end(), added.begin(), added.end());
            if (!Holds(s))
                break;
        }
    }
    while (!m_PendingLines.empty()) {
        CLineBase* pNext = m_PendingLines.front();
        m_PendingLines.pop_front();
        ConnectLine(pDocument, pNext, true);
    }
    return bResult;
}

bool CLineBaseContainer::JoinLines(Draxon::IDocument* pDocument, const CDPoint& point, CLineBase* p,
                                   CLineBase* q, std::uint32_t& nErr)
{
    CConPoint* pPoint = nullptr;
    if (!MayJoinAt(p, q, point, pPoint))
        return false;
    const bool bGroup =
        p->GetLineKind() == CLineBase::kGroup || q->GetLineKind() == CLineBase::kGroup;
    CPContainer* pPoints = GetPointContainer();
    if (!pPoint) {
        if (!bGroup && (nErr = CheckGroundMerge(q, p)) != 0)
            return false;
        auto pGraphic = std::make_unique<CLCPUGOSimple>(
            CLCPUGOSimple::kKindIndex, m_pProject->GetNewID(CLCPUGOSimple::kKindIndex),
            p->GetSheet(), point);
        auto pNew = pPoints->CreatePoint(std::move(pGraphic));
        pNew->AddLine(p);
        pNew->AddLine(q);
        std::vector<CLineBase*> through;
        GetLinesThroughPoint(p->GetSheet(), point, through);
        for (CLineBase* pLine : through)
            pNew->AddLine(pLine);
        pPoint = static_cast<CConPoint*>(pPoints->ReindexConnection(std::move(pNew)));
    }
    if (!bGroup && nErr == 0 && (nErr = CheckGroundMerge(q, p)) != 0)
        return false;
    const bool bBothSimple =
        p->GetLineKind() == CLineBase::kSimple && q->GetLineKind() == CLineBase::kSimple;
    SplitLineAt(pDocument, q, point, bBothSimple);
    CLineBase* s = SplitLineAt(pDocument, p, point, bBothSimple);
    if (p->GetLineKind() == CLineBase::kGroup && (p->m_bDrawPending || p->m_bMoved))
        q->m_bMoved = true;
    if (s) {
        if (CConPoint* pAt = p->FindPointAt(p->GetSheet(), point))
            pAt->AddLine(q);
        m_PendingLines.push_back(s);
    }
    return true;
}

bool CLineBaseContainer::MayJoinAt(CLineBase* p, CLineBase* /*q*/, const CDPoint& point,
                                   CConPoint*& pPoint)
{
    // Cross references refuse a junction at their line ends through the point's own rule.
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, p->GetSheet(), &at, false, nullptr, false, false, false, false, false);
    GetPointContainer()->FindAtPoint(query);
    pPoint = query.pFoundPoint;
    FreePointQuery(query);
    return !pPoint || pPoint->CanConnectLine(p);
}

std::uint32_t CLineBaseContainer::CheckGroundMerge(CLineBase* q, CLineBase* p)
{
    CPU* pNodeP = LineNode(p);
    CPU* pNodeQ = LineNode(q);
    if (!pNodeQ)
        for (const CDPoint& at : {q->GetStart(), q->GetEnd()}) {
            std::vector<CLineBase*> lines;
            GetLinesThroughPoint(q->GetSheet(), at, lines);
            const auto it = std::find_if(lines.begin(), lines.end(), [pNodeP](CLineBase* l) {
                CPU* pPU = LineNode(l);
                return pPU && pPU != pNodeP;
            });
            if (it != lines.end()) {
                pNodeQ = LineNode(*it);
                break;
            }
        }
    auto* pContainer = dynamic_cast<CLContainer*>(&m_pProject->GetLContainer());
    const std::uint32_t r = pContainer ? pContainer->FindGroundChassisPair(pNodeQ, pNodeP) : 0;
    if (r)
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Нельзя объединять потенциальные узлы содержащие символы заземления и "
                           "соединения с корпусом."),
            QString(), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
    return r;
}

CLineBase* CLineBaseContainer::SplitLineAt(Draxon::IDocument* pDocument, CLineBase* p,
                                           const CDPoint& point, bool bBothSimple)
{
    CPContainer* pPoints = GetPointContainer();
    const double dStart = Distance(point, p->GetStart());
    const double dEnd = Distance(point, p->GetEnd());
    if (!p->IsFarFromEnd(point, true) && dStart > VXGeometry::LINEAR_TOLERANCE) {
        pPoints->DetachLineAt(pDocument, p, p->GetStart());
        p->Reshape(point, p->GetEnd());
        return nullptr;
    }
    if (!p->IsFarFromEnd(point, false) && dEnd > VXGeometry::LINEAR_TOLERANCE) {
        pPoints->DetachLineAt(pDocument, p, p->GetEnd());
        p->Reshape(p->GetStart(), point);
        return nullptr;
    }
    if (dStart <= VXGeometry::LINEAR_TOLERANCE || dEnd <= VXGeometry::LINEAR_TOLERANCE)
        return nullptr;
    if (bBothSimple && IsWiringSheet(p->GetSheet())) {
        if (CConPoint* pAt = p->FindPointAt(p->GetSheet(), point))
            pPoints->DetachLineFromPoint(pDocument, pAt, p);
        p->SetStart(p->GetCommittedStart());
        p->SetEnd(p->GetCommittedEnd());
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Т-образное пересечение простых линий связи\nв монтажной схеме "
                           "организовывать нельзя."),
            kWarning, VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        return nullptr;
    }
    const bool bStartFar = dStart > dEnd;
    const CDPoint far = bStartFar ? p->GetStart() : p->GetEnd();
    const CDPoint near = bStartFar ? p->GetEnd() : p->GetStart();
    if (pPoints->AreOnSameSymbol(near, point, p->GetSheet()))
        return nullptr;
    CLineBase* v = CreateLineSegment(pDocument, p->GetSheet(), near, point, p->GetLineKind(),
                                     p->GetLineStyle(), false, true, nullptr);
    if (!v)
        return nullptr;
    if (auto* pSimple = dynamic_cast<CSimpleLine*>(v);
        pSimple && p->GetLineKind() == CLineBase::kSimple)
        pSimple->CopyEndTextsFrom(static_cast<const CSimpleLine&>(*p));
    v->CopyPropertiesFrom(*p);
    // A line being edited that stays fixed at a point elsewhere keeps that end: it becomes the
    // near piece and the new line takes the far one.
    if (p->m_bEditing && !p->m_bMoved) {
        const std::vector<CConPoint*> held = pPoints->GetPointsOfLine(p);
        if (std::any_of(held.begin(), held.end(), [&point](const CConPoint* c) {
                return !Coincide(c->GetPoint(0), point);
            })) {
            DisconnectLineAt(p->GetSheet(), p, p->GetStart());
            DisconnectLineAt(p->GetSheet(), p, p->GetEnd());
            p->SetStart(v->GetStart());
            p->SetEnd(v->GetEnd());
            v->Reshape(point, far);
            pPoints->AttachLineEnds(pDocument, p);
            pPoints->AttachLineEnds(pDocument, v);
            return p;
        }
    }
    if (bStartFar)
        p->Reshape(far, point);
    else
        p->Reshape(point, far);
    if (pPoints->AreOnSameSymbol(p->GetStart(), p->GetEnd(), p->GetSheet())) {
        p->Reshape(v->GetStart(), v->GetEnd());
        DeleteLine(pDocument, v->GetID(), true, true);
        pPoints->RemoveLineFromPoints(p->GetID());
        pPoints->AttachLineEnds(pDocument, p);
        return nullptr;
    }
    pPoints->DropLineFromPoints(p, false);
    pPoints->AttachLineEnds(pDocument, p);
    pPoints->DropLineFromPoints(v, false);
    pPoints->AttachLineEnds(pDocument, v);
    if (CConPoint* pNear = p->FindPointAt(p->GetSheet(), near)) {
        pNear->AddLine(v);
        pNear->RemoveLine(p);
    }
    return v;
}

bool CLineBaseContainer::MergeContinuations(Draxon::IDocument* pDocument, CLineBase* p,
                                            bool bDeleteMerged)
{
    bool bResult = false;
    for (;;) {
        CLineBase* q = nullptr;
        std::vector<CLineBase*> near;
        CollectNeighbourCandidates(*p, near);
        for (CLineBase* pLine : near)
            if (!pLine->m_bSuppressed && !pLine->m_bEditing &&
                pLine->GetLineKind() == p->GetLineKind() && p->IsNeighbour(*pLine) &&
                CDPoint::IsParallel(p->GetStart(), p->GetEnd(), pLine->GetStart(),
                                    pLine->GetEnd()) &&
                MergeLines(pDocument, *p, *pLine, true)) {
                q = pLine;
                break;
            }
        if (!q)
            return bResult;
        CPContainer* pPoints = GetPointContainer();
        pPoints->ReconnectLines(pDocument, p, q);
        const auto isBlank = [](const QString& s) {
            return s.isEmpty() || s == QLatin1String(" ");
        };
        const CPU* pQNode = LineNode(q);
        if ((!isBlank(q->m_Text.GetText()) || (pQNode && !pQNode->GetMarking().isEmpty())) &&
            isBlank(p->m_Text.GetText()))
            p->CopyPropertiesFrom(*q);
        if (!bDeleteMerged)
            return false;
        pPoints->DropLineFromPoints(q, true);
        const std::uint32_t nID = q->GetID();
        if (g_nMovingLibExternalID != 0 && nID == g_nMovingLibExternalID) {
            // The host is moving the object: its drawing goes once the move is over.
            DeleteLine(pDocument, nID, false, true);
            PostDeleteMacro(nID, CLineBase::kLineKindIndex);
            g_nMovingLibExternalID = 0;
        } else {
            DeleteLine(pDocument, nID, true, true);
        }
        const std::uint32_t nSheet = p->GetSheet() ? p->GetSheet()->GetID() : 0;
        pPoints->ReindexAtPoint(p->GetStart(), nSheet);
        pPoints->ReindexAtPoint(p->GetEnd(), nSheet);
        bResult = true;
    }
}

bool CLineBaseContainer::MergeLines(Draxon::IDocument* pDocument, CLineBase& a, const CLineBase& b,
                                    bool bCheckPoints)
{
    if (a.GetLineKind() != b.GetLineKind() || a.m_bSuppressed || b.m_bSuppressed || b.m_bEditing ||
        a.GetSheet() != b.GetSheet())
        return false;
    const CDPoint P[4] = {a.GetStart(), a.GetEnd(), b.GetStart(), b.GetEnd()};
    constexpr int kPairs[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                  {1, 2, 0, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}};
    const auto distance = [&P](int i, int j) { return Distance(P[i], P[j]); };
    int nOuter = 0;
    for (int k = 1; k < 6; ++k)
        if (distance(kPairs[k][0], kPairs[k][1]) > distance(kPairs[nOuter][0], kPairs[nOuter][1]))
            nOuter = k;
    const int* pair = kPairs[nOuter];
    if (distance(pair[0], pair[1]) > distance(0, 1) + distance(2, 3) + VXGeometry::LINEAR_TOLERANCE)
        return false;
    if (bCheckPoints) {
        CConPoint* pInner1 = a.FindPointAt(a.GetSheet(), P[pair[2]]);
        CConPoint* pInner2 = a.FindPointAt(a.GetSheet(), P[pair[3]]);
        if (pInner1 || pInner2) {
            const bool bSame = (Coincide(P[0], P[2]) && Coincide(P[1], P[3])) ||
                               (Coincide(P[0], P[3]) && Coincide(P[1], P[2]));
            const bool bShareStart = Coincide(P[0], P[2]) || Coincide(P[0], P[3]);
            const bool bShareEnd = Coincide(P[1], P[2]) || Coincide(P[1], P[3]);
            if (!bSame) {
                if (!bShareStart && !bShareEnd)
                    return false;
                if (!a.TouchesInterior(b)) {
                    const CConPoint* pShared =
                        a.FindPointAt(a.GetSheet(), bShareStart ? P[0] : P[1]);
                    if (pShared && (pShared->GetLines().size() > 2 || pShared->HasClampObject() ||
                                    pShared->HasSymbol() || pShared->GetSpecialSymbol()))
                        return false;
                }
            }
        }
    }
    const CDPoint& first = P[pair[0]];
    const CDPoint& second = P[pair[1]];
    if (P[pair[2]].DistanceToSegment(first, second) >= VXGeometry::LINEAR_TOLERANCE ||
        P[pair[3]].DistanceToSegment(first, second) >= VXGeometry::LINEAR_TOLERANCE)
        return false;
    const bool bForward = Coincide(P[0], first) || Coincide(P[1], second);
    const CDPoint newStart = bForward ? first : second;
    const CDPoint newEnd = bForward ? second : first;
    // The symbols standing on b's ends go over to the merged line, or the merge is refused
    // where one would end up inside it; b is deleted after a merge and must take none along.
    bool bRedraw = false;
    CCrossRefUGOContainer* pSymbols = GetOwner() ? &GetOwner()->GetCrossRefContainer() : nullptr;
    if (pSymbols &&
        !pSymbols->CanMergeLines(&a, &b, newStart, newEnd, P[pair[2]], P[pair[3]], bRedraw))
        return false;
    if (g_nSkipCollinearMerge == 1 &&
        CSysSettings().GetIntValue(CSysSettings::kFixLineAtConnection) == 1) {
        g_nSkipCollinearMerge = 0;
        return true;
    }
    a.SetStart(newStart);
    a.SetEnd(newEnd);
    if (bRedraw && pDocument && GetPointContainer())
        GetPointContainer()->RedrawLineEndSymbols(pDocument, &a, true, true);
    return true;
}

bool CLineBaseContainer::CheckSamePUAtPoint(const CSheetBase* pSheet, const CDPoint& point)
{
    std::vector<CLineBase*> near;
    CollectLinesNear(pSheet, point, VXGeometry::LINEAR_TOLERANCE, near);
    std::vector<CLineBase*> lines;
    for (CLineBase* pLine : near)
        if (pLine->GetLineKind() != CLineBase::kGroup &&
            pLine->GetLineKind() != CLineBase::kPlugIn &&
            point.DistanceToSegment(pLine->GetStart(), pLine->GetEnd()) <
                VXGeometry::LINEAR_TOLERANCE)
            lines.push_back(pLine);
    if (lines.size() < 2)
        return true;
    CPU* pFirst = nullptr;
    for (CLineBase* pLine : lines)
        for (const auto& pWire : pLine->GetWires()) {
            if (!pWire->m_pPU)
                continue;
            if (!pFirst) {
                pFirst = pWire->m_pPU;
            } else if (pWire->m_pPU->GetID() != pFirst->GetID()) {
                // Cross references at the point keep both nodes apart on purpose.
                pWire->m_pPU->SetNeedsRefresh(true);
                pFirst->SetNeedsRefresh(true);
                return false;
            }
        }
    return true;
}

void CLineBaseContainer::CollectLinesMeetingSegment(const CSheetBase* pSheet,
                                                    const std::vector<CLineBase*>& lines,
                                                    const CDPoint& start, const CDPoint& end,
                                                    std::vector<CLineBase*>& out, bool bTOnly) const
{
    for (CLineBase* pLine : lines)
        if (pLine->GetSheet() && pSheet && pLine->GetSheet()->IsSameSheet(*pSheet) &&
            SegmentsMeet(start, end, pLine->GetStart(), pLine->GetEnd(), bTOnly))
            out.push_back(pLine);
}

void CLineBaseContainer::WarnMergedDifferentMarkings()
{
    if (m_bMergedDifferentMarkings)
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Произошло объединение потенциальных узлов с разной маркировкой!"),
            kWarning, VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
    ResetMergeState();
}

void CLineBaseContainer::ResetMergeState()
{
    m_bMergedDifferentMarkings = false;
    m_sAskedMarking1.clear();
    m_sAskedMarking2.clear();
    m_bDeclined = false;
}

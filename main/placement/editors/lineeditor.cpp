#include "main/placement/editors/lineeditor.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcpugobase.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/placement/editors/clamptextrecord.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe4.h"
#include "main/terminals/ugoterminal.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"
#include "platform/win/windowmessages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr double kCoincidence = 4e-8;
// A simple line shorter than its end tolerance plus this goes.
constexpr double kShortLineMargin = 0.0002;

bool Same(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy <= kCoincidence;
}

double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

CDPoint Rounded(CDPoint point)
{
    point.Round(0);
    return point;
}

bool IsConnectionDiagram(const CSheetBase* pSheet)
{
    return dynamic_cast<const CSheetE4*>(pSheet) || dynamic_cast<const CSheetE5*>(pSheet) ||
           dynamic_cast<const CSheetE6*>(pSheet);
}

std::vector<CLineBase*> LinesThrough(const CLineBaseContainer& lines, const CSheetBase* pSheet,
                                     const CDPoint& point)
{
    std::vector<CLineBase*> through;
    if (IsConnectionDiagram(pSheet))
        lines.GetLinesThroughPoint(pSheet, point, through);
    return through;
}

// The connection points at a point of the line's sheet.
std::vector<CConPoint*> PointsAt(CPContainer& points, CLineBase& line, const CDPoint& point)
{
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, line.GetSheet(), &at, true, nullptr, false, false, false, false, false);
    points.FindAtPoint(query);
    std::vector<CConPoint*> found;
    for (CLineConnection* pEnd : query.foundEnds)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pEnd))
            found.push_back(pPoint);
    if (query.pFoundPoint &&
        std::find(found.begin(), found.end(), query.pFoundPoint) == found.end())
        found.push_back(query.pFoundPoint);
    FreePointQuery(query);
    return found;
}

// Where the new course from start to end meets the network, as pairs of points, one pair per
// line: the route past the symbols, cut at the ends of the other lines of the sheet that lie on
// it. A point met in the middle stands twice.
std::vector<CDPoint> CoursePoints(CLineBaseContainer& lines, const CLineBase& line)
{
    std::vector<CDPoint> route =
        lines.RouteLine(line.GetSheet(), line.GetLineKind(), line.GetStart(), line.GetEnd());
    std::vector<CDPoint> course;
    for (std::size_t i = 0; i + 1 < route.size(); i += 2) {
        const CDPoint a = route[i];
        const CDPoint b = route[i + 1];
        std::vector<CDPoint> cuts;
        // Only the lines around the segment can end on it.
        std::vector<CLineBase*> near;
        lines.CollectLinesNear(line.GetSheet(), CDPoint((a.x + b.x) / 2, (a.y + b.y) / 2),
                               Distance(a, b) / 2, near);
        for (const CLineBase* pOther : near) {
            if (pOther == &line || pOther->m_bSuppressed)
                continue;
            for (const CDPoint& p : {pOther->GetStart(), pOther->GetEnd()})
                if (!Same(p, a) && !Same(p, b) &&
                    p.DistanceToSegment(a, b) * p.DistanceToSegment(a, b) <= kCoincidence &&
                    std::none_of(cuts.begin(), cuts.end(),
                                 [&p](const CDPoint& c) { return Same(c, p); }))
                    cuts.push_back(p);
        }
        std::sort(cuts.begin(), cuts.end(), [&a](const CDPoint& p, const CDPoint& q) {
            return Distance(a, p) < Distance(a, q);
        });
        CDPoint from = a;
        for (const CDPoint& cut : cuts) {
            course.push_back(from);
            course.push_back(cut);
            from = cut;
        }
        course.push_back(from);
        course.push_back(b);
    }
    return course;
}

// A point of the list within the tolerance of more than one of its points (itself counted).
bool HasRepeatedPoint(const std::vector<CDPoint>& points)
{
    for (const CDPoint& p : points)
        if (std::count_if(points.begin(), points.end(),
                          [&p](const CDPoint& q) { return Same(p, q); }) > 1)
            return true;
    return false;
}

} // namespace

CLineEditor::CLineEditor(CLineBase* pLine, Draxon::IDocument* pDocument)
    : m_pLine(pLine), m_pDocument(pDocument)
{
}

CMacroObject* CLineEditor::GetEditedObject() const
{
    return m_pLine;
}

Draxon::IDocument* CLineEditor::Document() const
{
    if (m_pDocument)
        return m_pDocument;
    if (const CGraphSheet* pSheet = m_pLine->GetSheet(); pSheet && pSheet->GetDocument2D())
        return pSheet->GetDocument2D();
    return ActiveDocument();
}

HRESULT CLineEditor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(Document(), nReference);
}

HRESULT CLineEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(Document(), nReference);
}

HRESULT CLineEditor::DeleteFromModel()
{
    CLContainer* pLines = m_pLine->GetContainer();
    if (!pLines)
        return E_FAIL;
    if (m_pLine->GetLineKind() == CLineBase::kGroup)
        pLines->CheckMarkingConflict(m_pLine->GetSheet(), m_pLine->GetStart(), m_pLine->GetEnd(),
                                     false, true);
    return pLines->DeleteLine(Document(), m_pLine->GetID(), false, false) ? S_OK : E_FAIL;
}

HRESULT CLineEditor::SetTransferFlag(std::int32_t nFlag)
{
    m_pLine->m_bEditing = nFlag != 0;
    CLContainer* pLines = m_pLine->GetContainer();
    if (nFlag != 0 || !pLines || !pLines->Holds(m_pLine))
        return S_OK;
    CPContainer* pPoints = pLines->GetPointContainer();
    for (const CDPoint& end : {m_pLine->GetStart(), m_pLine->GetEnd()}) {
        if (!pPoints || !pLines->Holds(m_pLine))
            break;
        CConPoint* pPoint = m_pLine->FindPointAt(m_pLine->GetSheet(), end);
        if (!pPoint || pPoint->GetLines().size() != 2 || pPoint->HasClampObject() ||
            pPoint->GetSpecialSymbol())
            continue;
        const std::vector<CLineBase*>& lines = pPoint->GetLines();
        if (lines.front()->m_bEditing || lines.back()->m_bEditing || !pPoint->GetGraphic())
            continue;
        pPoints->RemovePassThroughPoint(Document(), pPoint->GetGraphic()->GetID(), false, m_pLine);
    }
    return S_OK;
}

HRESULT CLineEditor::PutLineBack()
{
    m_pLine->SetStart(m_pLine->GetCommittedStart());
    m_pLine->SetEnd(m_pLine->GetCommittedEnd());
    m_pLine->m_bRestored = true;
    return 1;
}

bool CLineEditor::NodeMergeRefused()
{
    CLContainer& lines = *m_pLine->GetContainer();
    const CSheetBase* pSheet = m_pLine->GetSheet();
    const auto refused = [&](const CDPoint& a, const CDPoint& b) {
        return lines.CheckMarkingConflict(pSheet, a, b, !m_bQuiet, true);
    };
    const CDPoint start = m_pLine->GetStart();
    const CDPoint end = m_pLine->GetEnd();
    const CDPoint oldStart = m_pLine->GetCommittedStart();
    const CDPoint oldEnd = m_pLine->GetCommittedEnd();
    if (m_pLine->GetLineKind() != CLineBase::kGroup)
        return refused(start, end);
    const bool bStartMoved = !Same(start, oldStart);
    const bool bEndMoved = !Same(end, oldEnd);
    if (bStartMoved && bEndMoved && refused(start, end))
        return true;
    if (bStartMoved && refused(oldStart, oldStart))
        return true;
    return bEndMoved && (refused(oldEnd, oldEnd) || refused(end, oldEnd));
}

bool CLineEditor::ConnectionRulesRefuse(const std::vector<CLineBase*>& throughEnd)
{
    CLContainer& lines = *m_pLine->GetContainer();
    const CSheetBase* pSheet = m_pLine->GetSheet();
    const std::int32_t nKind = m_pLine->GetLineKind();
    const auto qualifies = [&](const CDPoint& point, const std::vector<CLineBase*>& through) {
        return through.size() <= 2 && lines.CheckSamePUAtPoint(pSheet, point);
    };
    const CDPoint start = m_pLine->GetStart();
    const CDPoint end = m_pLine->GetEnd();
    if (!qualifies(end, throughEnd))
        return !lines.GetHelp().CanConnect(pSheet, end, nKind, {start}, true, m_pLine);
    if (!qualifies(start, LinesThrough(lines, pSheet, start)))
        return !lines.GetHelp().CanConnect(pSheet, start, nKind, {end}, true, m_pLine);
    return false;
}

HRESULT CLineEditor::CompleteEdit(std::int32_t nMode)
{
    CLContainer* pLines = m_pLine->GetContainer();
    if (!pLines || !pLines->Holds(m_pLine))
        return S_OK;
    CLContainer& lines = *pLines;
    CPContainer& points = *lines.GetPointContainer();
    CProject& project = *lines.GetOwner();
    CGraphSheet* pSheet = m_pLine->GetSheet();
    const std::int32_t nKind = m_pLine->GetLineKind();
    Draxon::IDocument* pDocument = Document();

    const std::vector<CLineBase*> throughEnd = LinesThrough(lines, pSheet, m_pLine->GetEnd());
    if (NodeMergeRefused()) {
        if (!m_bQuiet)
            return PutLineBack();
        m_bQuiet = false;
    }
    if (ConnectionRulesRefuse(throughEnd))
        return PutLineBack();
    if (!project.GetCrossRefContainer().CanDrawSegment(pSheet, m_pLine->GetEnd(),
                                                       {m_pLine->GetStart()})) {
        if (Draxon::IDraxonObject* pHost = GetDraxonObject())
            pHost->Message(QStringLiteral("Нельзя объединять потенциальные узлы с перекрестной "
                                          "ссылкой."));
        return PutLineBack();
    }

    const CDPoint oldStart = m_pLine->GetCommittedStart();
    const CDPoint oldEnd = m_pLine->GetCommittedEnd();
    const bool bStartMoved = !Same(m_pLine->GetStart(), oldStart);
    const bool bEndMoved = !Same(m_pLine->GetEnd(), oldEnd);
    std::vector<CDPoint> course = nKind == CLineBase::kPlugIn
                                      ? std::vector<CDPoint>{m_pLine->GetStart(), m_pLine->GetEnd()}
                                      : CoursePoints(lines, *m_pLine);
    // The route asks for the removal of a line left with nothing to route: its ends coincide.
    const bool bRemoveRequested = Same(m_pLine->GetStart(), m_pLine->GetEnd());
    if (course.empty()) {
        if (m_pLine->m_bEditing && (bStartMoved || bEndMoved)) {
            course = {oldStart, oldEnd};
        } else if (!m_pLine->m_bEditing && bRemoveRequested) {
            // Inside a paste the host is still working on the pasted objects: the line goes
            // now; otherwise once the current host call has returned. Until then the network
            // passes it over.
            m_pLine->m_bSuppressed = true;
            const VXWin::HWnd hMain = GetDraxonMainWindow();
            const std::uint32_t nMessage =
                VXWin::RegisterWindowMessage(QStringLiteral("WM_DELETE_LINE"));
            if (project.IsPasteInProgress())
                VXWin::SendMessage(hMain, nMessage, m_pLine->GetID(), 0);
            else
                VXWin::PostMessage(hMain, nMessage, m_pLine->GetID(), 0);
            return S_OK;
        }
    }
    // A simple line may not end inside another simple line on a connection diagram. The line
    // goes back to its previous ends in the model as well as in the drawing.
    if (course.size() > 2 && IsConnectionDiagram(pSheet) && nKind == CLineBase::kSimple &&
        HasRepeatedPoint(course) && !m_pLine->m_bEditing && !m_pLine->m_bRestored) {
        PutLineBack();
        m_pLine->Redraw(pDocument);
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Т-образное пересечение простых линий связи\nв монтажной схеме "
                           "организовывать нельзя."),
            QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        return 1;
    }

    RememberEndClampTexts();
    CDPoint segStart = oldStart;
    CDPoint segEnd = oldEnd;
    if (course.size() >= 2) {
        const bool bFirst =
            bEndMoved ||
            (!bStartMoved && project.GetCrossRefContainer().HasCrossRefOrSpecSymbolAtPoint(
                                 m_pLine->GetStart(), pSheet));
        const auto at = bFirst ? course.begin() : course.end() - 2;
        segStart = *at;
        segEnd = *(at + 1);
        course.erase(at, at + 2);
    }
    CLCSpecSymb* pHeldSymbol = nullptr;
    if (course.size() > 1 && project.GetCrossRefContainer().FindSymbolOnLine(m_pLine))
        pHeldSymbol = ScanCrossRefs(course);

    // The wires of the line as they were, for the pieces that keep an end at a connection.
    const CDPoint start = m_pLine->GetStart();
    const CDPoint end = m_pLine->GetEnd();
    const bool bStartConnected = m_pLine->FindPointAt(pSheet, start) != nullptr;
    const bool bEndConnected = m_pLine->FindPointAt(pSheet, end) != nullptr;
    std::unique_ptr<CLineBase> pWires;
    if (bStartConnected || bEndConnected) {
        pWires = m_pLine->Clone();
        // The kept wires name the project's nodes, not the snapshot's own copies of them.
        const auto& live = m_pLine->GetWires();
        const auto& kept = pWires->GetWires();
        for (std::size_t i = 0; i < live.size() && i < kept.size(); ++i)
            kept[i]->m_pPU = live[i]->m_pPU;
    }
    const auto keepsConnection = [&](const CDPoint& a, const CDPoint& b) {
        return (bStartConnected && (Same(start, a) || Same(start, b))) ||
               (bEndConnected && (Same(end, a) || Same(end, b)));
    };

    if (!Same(segStart, segEnd)) {
        if (m_pLine->m_bEditing && m_pLine->m_bRestored &&
            (Same(segStart, oldEnd) || Same(segEnd, oldStart)))
            std::swap(segStart, segEnd);
        if (nKind == CLineBase::kSimple &&
            Distance(segStart, segEnd) <
                CLineBase::EndTolerance(CLineBase::kSimple) + kShortLineMargin) {
            PutSymbolBack(pHeldSymbol, nullptr);
            lines.DeleteLine(pDocument, m_pLine->GetID(), true, true);
            return S_OK;
        }
        m_pLine->SetStart(segStart);
        m_pLine->SetEnd(segEnd);
        m_pLine->Redraw(pDocument);
        if (auto* pSimple = dynamic_cast<CSimpleLine*>(m_pLine); pSimple && pWires)
            pSimple->init();
        if (pWires && keepsConnection(segStart, segEnd))
            m_pLine->CopyPropertiesFrom(*pWires);
    }

    // The line leaves the points at the ends it no longer has.
    if (!Same(oldStart, oldEnd)) {
        m_pLine->CommitEnds(Rounded(oldStart), Rounded(oldEnd));
        // A plug-in line is handled by its start: the symbol of its point goes along.
        if (!Same(oldStart, m_pLine->GetStart()))
            for (CConPoint* pPoint : PointsAt(points, *m_pLine, oldStart)) {
                if (nKind != CLineBase::kPlugIn)
                    points.DetachLineFromPoint(pDocument, pPoint, m_pLine);
                else if (pPoint->GetGraphic())
                    pPoint->GetGraphic()->MoveToPoint(m_pLine->GetStart());
            }
        if (!Same(oldEnd, m_pLine->GetEnd()) && nKind != CLineBase::kPlugIn)
            for (CConPoint* pPoint : PointsAt(points, *m_pLine, oldEnd))
                points.DetachLineFromPoint(pDocument, pPoint, m_pLine);
    }
    if (dynamic_cast<CSheetE3*>(pSheet))
        m_pLine->CommitEnds(m_pLine->GetStart(), m_pLine->GetEnd());

    // The rest of the course becomes lines of their own.
    std::vector<CLineBase*> pieces;
    if (course.size() >= 2) {
        const CDPoint a = course[course.size() - 2];
        const CDPoint b = course.back();
        course.resize(course.size() - 2);
        const bool bWasEditing = m_pLine->m_bEditing;
        m_pLine->m_bEditing = true;
        CLineBase* pPiece = lines.CreateLineSegment(pDocument, pSheet, a, b, nKind,
                                                    m_pLine->GetLineStyle(), false, true, m_pLine);
        m_pLine->m_bEditing = bWasEditing;
        if (pPiece) {
            pPiece->CopyPropertiesFrom(pWires && keepsConnection(a, b) ? *pWires : *m_pLine);
            pieces.push_back(pPiece);
        }
        PutSymbolBack(pHeldSymbol, pPiece);
        pHeldSymbol = nullptr;
    }
    PutSymbolBack(pHeldSymbol, nullptr);
    if (nKind != CLineBase::kPlugIn) {
        lines.ConnectLine(pDocument, m_pLine, true);
        for (CLineBase* pPiece : pieces)
            if (lines.Holds(pPiece))
                lines.ConnectLine(pDocument, pPiece, true);
    }
    if (lines.Holds(m_pLine))
        m_pLine->CommitEnds(m_pLine->GetStart(), m_pLine->GetEnd());
    if (course.size() >= 2)
        lines.CreateLinesFromPairs(pDocument, pSheet, course, nKind, m_pLine->GetLineStyle(), true,
                                   nMode != 0, m_pLine);
    RestoreEndClampTexts();
    if (!lines.Holds(m_pLine) || !SymbolRulesRefuse())
        return S_OK;
    return RefuseAtSymbol(pieces.empty() ? nullptr : pieces.front(), oldStart, oldEnd);
}

bool CLineEditor::SymbolRulesRefuse()
{
    CLContainer& lines = *m_pLine->GetContainer();
    CGraphSheet* pSheet = m_pLine->GetSheet();
    const auto refuses = [&](const CDPoint& at, const CDPoint& other) {
        const CConPoint* pPoint = m_pLine->FindPointAt(pSheet, at);
        const CUGOBase* pSymbol = pPoint ? pPoint->GetSymbol() : nullptr;
        return pSymbol && pSymbol->NeedsConnectionCheck() &&
               !lines.GetHelp().CanConnect(pSheet, at, m_pLine->GetLineKind(), {other}, true,
                                           m_pLine);
    };
    return refuses(m_pLine->GetStart(), m_pLine->GetEnd()) ||
           refuses(m_pLine->GetEnd(), m_pLine->GetStart());
}

HRESULT CLineEditor::RefuseAtSymbol(CLineBase* pSplit, const CDPoint& oldStart,
                                    const CDPoint& oldEnd)
{
    CLContainer& lines = *m_pLine->GetContainer();
    CPContainer& points = *lines.GetPointContainer();
    CGraphSheet* pSheet = m_pLine->GetSheet();
    Draxon::IDocument* pDocument = Document();
    const auto endPoints = [pSheet](const CLineBase& line) {
        return std::array<CConPoint*, 2>{line.FindPointAt(pSheet, line.GetStart()),
                                         line.FindPointAt(pSheet, line.GetEnd())};
    };
    // Each point lets go of its symbol; a point left empty loses its junction dot.
    const auto release = [&](const CLineBase& line) {
        for (CConPoint* pPoint : endPoints(line))
            if (pPoint && pPoint->GetSymbol())
                points.ReleasePointFromSymbolClamp(pDocument, pPoint, pPoint->GetSymbol(),
                                                   pPoint->GetClampNumber());
    };
    const std::array<CConPoint*, 2> ends = endPoints(*m_pLine);
    const bool bAtTable = std::any_of(ends.begin(), ends.end(), [](const CConPoint* pPoint) {
        return pPoint && dynamic_cast<const CUGOTerminal*>(pPoint->GetSymbol());
    });
    if (bAtTable) {
        for (CConPoint* pPoint : ends)
            if (pPoint && pPoint->GetSymbol())
                pPoint->DetachFromSymbol(pPoint->GetSymbol(), pPoint->GetClampNumber());
        CLWire* pWire = m_pLine->GetWires().empty() ? nullptr : m_pLine->GetWires().front().get();
        if (!pWire || !pWire->m_pPU || !pSplit || !lines.Holds(pSplit))
            return 1;
        CPU* pNode = pWire->m_pPU;
        pWire->MarkPUChange(pNode, true);
        if (!pSplit->GetWires().empty())
            pSplit->GetWires().front()->MarkPUChange(pNode, true);
        release(*pSplit);
        // One of the two stays, on the line's previous course: the one that carries a cross
        // reference.
        const bool bKeepSplit = lines.GetOwner()->GetCrossRefContainer().FindSymbolOnLine(pSplit);
        CLineBase* pKept = bKeepSplit ? pSplit : m_pLine;
        CLineBase* pGone = bKeepSplit ? m_pLine : pSplit;
        for (CConPoint* pPoint : endPoints(*pGone))
            if (pPoint)
                points.DetachLineFromPoint(pDocument, pPoint, pGone);
        if (!pGone->m_bSuppressed)
            lines.DeleteLine(pDocument, pGone->GetID(), true, false);
        pKept->SetStart(oldStart);
        pKept->SetEnd(oldEnd);
        pKept->CommitEnds(oldStart, oldEnd);
        lines.ConnectLine(pDocument, pKept, true);
        pKept->Redraw(pDocument);
        pKept->m_bRestored = false;
        return 1;
    }
    if (m_pLine->GetLineKind() == CLineBase::kPlugIn) {
        CConPoint* pStart = ends.front();
        if (pStart && dynamic_cast<const CUGOE3*>(pStart->GetSymbol())) {
            while (pStart && pStart->GetSymbol())
                points.ReleasePointFromSymbolClamp(pDocument, pStart, pStart->GetSymbol(),
                                                   pStart->GetClampNumber());
            return 1;
        }
    }
    m_pLine->SetStart(oldStart);
    m_pLine->SetEnd(oldEnd);
    m_pLine->CommitEnds(oldStart, oldEnd);
    m_pLine->m_bRestored = true;
    return 1;
}

CLCSpecSymb* CLineEditor::ScanCrossRefs(std::vector<CDPoint>& course)
{
    CPContainer& points = *m_pLine->GetContainer()->GetPointContainer();
    const auto onLine = [this](const CCrossRefUGOBase* pSymbol) {
        return pSymbol && pSymbol->IsOnLine(m_pLine);
    };
    for (const auto& pItem : points.GetItems()) {
        if (auto* pRef = dynamic_cast<CLCCrossRef*>(pItem.get())) {
            const CCrossRefUGOBase* pSide = onLine(pRef->GetSecondSymbol()) ? pRef->GetSecondSymbol()
                                            : onLine(pRef->GetFirstSymbol()) ? pRef->GetFirstSymbol()
                                                                             : nullptr;
            if (!pSide)
                continue;
            if (Same(*pSide->GetAttachPoint(), course.back()))
                std::reverse(course.begin(), course.end());
            return nullptr;
        }
        auto* pEnd = dynamic_cast<CLCSpecSymb*>(pItem.get());
        CCrossRefUGOSpecSymb* pSymbol = pEnd ? pEnd->GetSymbol() : nullptr;
        const CLineBase* pOwner = pSymbol ? pSymbol->GetLine() : nullptr;
        if (!pOwner ||
            !((Same(pOwner->GetStart(), m_pLine->GetStart()) &&
               Same(pOwner->GetEnd(), m_pLine->GetEnd())) ||
              (Same(pOwner->GetStart(), m_pLine->GetEnd()) &&
               Same(pOwner->GetEnd(), m_pLine->GetStart()))))
            continue;
        // The symbol keeps its point while the line changes under it.
        const CDPoint at = *pSymbol->GetAttachPoint();
        points.RemoveFromPointIndex(pEnd);
        pSymbol->SetLine(nullptr);
        pSymbol->SetAttachPoint(at);
        return pEnd;
    }
    return nullptr;
}

void CLineEditor::PutSymbolBack(CLCSpecSymb* pEnd, CLineBase* pPiece)
{
    if (!pEnd)
        return;
    CCrossRefUGOSpecSymb* pSymbol = pEnd->GetSymbol();
    const CDPoint at = *pSymbol->GetAttachPoint();
    CLineBase* pLine =
        pPiece && (Same(pPiece->GetStart(), at) || Same(pPiece->GetEnd(), at)) ? pPiece : m_pLine;
    pSymbol->SetLine(pLine);
    // Line end 1 is the start.
    pSymbol->SetLineEnd(Same(pLine->GetStart(), at) ? 1 : 0);
    m_pLine->GetContainer()->GetPointContainer()->AddToPointIndex(pEnd);
    pSymbol->Rebuild(Document());
}

void CLineEditor::RememberEndClampTexts()
{
    CLContainer* pLines = m_pLine->GetContainer();
    CPContainer* pPoints = pLines ? pLines->GetPointContainer() : nullptr;
    if (!pPoints)
        return;
    for (const CDPoint& end : {m_pLine->GetCommittedStart(), m_pLine->GetCommittedEnd()})
        for (CConPoint* pPoint : PointsAt(*pPoints, *m_pLine, end)) {
            auto* pSymbol = dynamic_cast<CUGOOnSheet*>(pPoint->GetSymbol());
            if (!dynamic_cast<CUGOE3*>(pSymbol) && !dynamic_cast<CUGOE4*>(pSymbol))
                continue;
            std::vector<ClampTextRecord> records;
            RememberClampTexts(*pSymbol, std::uint32_t(pPoint->GetClampNumber()), records);
            for (ClampTextRecord& record : records)
                m_EndClampTexts.push_back({pSymbol, record.nType, std::move(record.sField),
                                           std::move(record.sText), record.nClamp});
        }
}

void CLineEditor::RestoreEndClampTexts()
{
    for (const CEndClampText& text : m_EndClampTexts) {
        auto* pSymbol = dynamic_cast<CUGOE3*>(text.pSymbol);
        if (!pSymbol)
            return;
        RestoreClampText(*pSymbol, {text.nType, text.sField, text.sText, text.nClamp});
    }
}

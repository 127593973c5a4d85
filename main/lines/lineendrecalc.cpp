// The recalculation of a sheet's line network after a symbol changed: the recorded line ends
// follow their clamps, lines that became collinear at free points are joined, and the lines
// around a redrawn symbol are re-applied.

#include "main/lines/lineendtracker.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/editors/lineeditor.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/syssettings.h"
#include "main/symbols/ugobase.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idraxonobject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A line shorter than this after following its clamp is deleted.
constexpr double kShortest = 2.0002;
constexpr double kTolerance = 0.0002;
constexpr std::int32_t kClampMode = 3;

double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Within(double d)
{
    return d >= 0 && d < kTolerance;
}

struct CSegment
{
    CDPoint a;
    CDPoint b;
};

// The far ends of the segments with an end at the point (a segment with both ends there gives
// both).
std::vector<CDPoint> CollectNeighbourEnds(const CDPoint& point, std::vector<CSegment> segments)
{
    std::vector<CDPoint> ends;
    for (const CSegment& s : segments) {
        if (s.a.Coincides(point))
            ends.push_back(s.b);
        if (s.b.Coincides(point))
            ends.push_back(s.a);
    }
    return ends;
}

Draxon::IDocument* ActiveDocument()
{
    Draxon::IDraxonObject* pDraxon = GetDraxonObject();
    return pDraxon ? pDraxon->ActiveDocument2D() : nullptr;
}

bool HasClamp(const CUGOBase& symbol, std::uint32_t nClamp)
{
    const std::vector<CDPointID>& clamps = symbol.GetClampPoints();
    return std::any_of(clamps.begin(), clamps.end(),
                       [nClamp](const CDPointID& c) { return c.id == nClamp; });
}

} // namespace

// The steps of one recalculation over the tracker's record.
class CLineEndRecalc
{
public:
    CLineEndRecalc(CLineEndTracker& tracker, Draxon::IDocument* pDocument)
        : m_tracker(tracker), m_pDocument(pDocument), m_lines(tracker.m_pProject->GetLContainer()),
          m_points(tracker.m_pProject->GetPContainer())
    {
    }

    void FollowClamps();
    void MergePass();
    void UpdateSymbolLines(CUGOBase* pSymbol);

private:
    using Points = std::vector<CTrackedPoint>;

    CLineBase* LineOf(const CTrackedLineEnd& end) const { return m_tracker.GetLine(end); }
    static CDPoint FarEnd(const CLineBase& line, const CTrackedLineEnd& end)
    {
        return end.bStartAtPoint ? line.GetEnd() : line.GetStart();
    }
    static CDPoint NearEnd(const CLineBase& line, const CTrackedLineEnd& end)
    {
        return end.bStartAtPoint ? line.GetStart() : line.GetEnd();
    }
    void DropDeadEnds();
    void SetEditing(bool bEditing);
    void ReapplyLine(CLineBase* pLine, bool bToggle);
    // A line that stops being edited joins the points at its ends again first.
    void SetTransferFlag(CLineBase* pLine, bool bOn);
    bool HasRecordedEnd(const CLineBase& line, const CDPoint& point) const;
    bool AllClampsConnected() const;
    bool ClampRowsOverlap(const std::vector<CDPoint>& recorded, const CDPoint& target,
                          bool bAxisX) const;
    bool JoinCollinearLines(CLineBase* pL1, const CDPoint& far1, const CDPoint& near1,
                            CLineBase* pL2, const CDPoint& far2, const CDPoint& near2);
    // Sets the line's ends directly, its committed ends kept as they were.
    static void Reshape(CLineBase& line, const CDPoint& start, const CDPoint& end);
    bool PointAt(const CLineBase& line, const CDPoint& at) const;
    // The symbol's points get back the clamp node entries saved when they were recorded.
    void RestoreClampNodes();

    CLineEndTracker& m_tracker;
    Draxon::IDocument* m_pDocument;
    CLContainer& m_lines;
    CPContainer& m_points;
};

void CLineEndRecalc::DropDeadEnds()
{
    for (CTrackedPoint& point : m_tracker.m_Points)
        std::erase_if(point.LineEnds(),
                      [this](const CTrackedLineEnd& end) { return !LineOf(end); });
}

void CLineEndRecalc::SetEditing(bool bEditing)
{
    for (const CTrackedPoint& point : m_tracker.m_Points)
        for (const CTrackedLineEnd& end : point.GetLineEnds())
            if (CLineBase* pLine = LineOf(end))
                SetTransferFlag(pLine, bEditing);
}

void CLineEndRecalc::SetTransferFlag(CLineBase* pLine, bool bOn)
{
    pLine->m_bEditing = bOn;
    if (!bOn)
        m_points.AttachLineEnds(m_pDocument, pLine);
}

void CLineEndRecalc::ReapplyLine(CLineBase* pLine, bool bToggle)
{
    CLineEditor editor(pLine, m_pDocument);
    if (bToggle)
        SetTransferFlag(pLine, true);
    m_tracker.m_bNoLineAccepted = 0;
    editor.SetQuiet(true);
    if (editor.CompleteEdit(0) != 0) {
        m_tracker.m_bLineRejected = 1;
        m_tracker.m_bNoLineAccepted = 1;
    }
    // The edit may have merged the line into another one.
    if (bToggle && m_lines.Holds(pLine))
        SetTransferFlag(pLine, false);
}

bool CLineEndRecalc::HasRecordedEnd(const CLineBase& line, const CDPoint& point) const
{
    const bool bStartThere = Distance(line.GetStart(), point) <= kTolerance;
    for (const CTrackedPoint& tracked : m_tracker.m_Points)
        for (const CTrackedLineEnd& end : tracked.GetLineEnds())
            if (end.nLineID == line.GetID() && end.bStartAtPoint == bStartThere)
                return true;
    return false;
}

bool CLineEndRecalc::PointAt(const CLineBase& line, const CDPoint& at) const
{
    return line.FindPointAt(line.GetSheet(), at) != nullptr;
}

// Every clamp of the symbol carried a line when it was recorded and a connection point with a
// line still stands where the clamp was. A clamp recorded by no point carried no line.
bool CLineEndRecalc::AllClampsConnected() const
{
    const CTrackedPoint& last = m_tracker.m_Points.back();
    if (!last.GetClamp() || !last.GetClamp()->pSymbol)
        return false;
    const CUGOBase* pSymbol = last.GetClamp()->pSymbol;
    for (const CDPointID& clamp : pSymbol->GetClampPoints()) {
        const auto recorded = std::find_if(
            m_tracker.m_Points.begin(), m_tracker.m_Points.end(), [&](const CTrackedPoint& p) {
                return p.GetClamp() && p.GetClamp()->pSymbol == pSymbol &&
                       p.GetClamp()->clamp.id == clamp.id;
            });
        if (recorded == m_tracker.m_Points.end())
            return false;
        CDPoint at = recorded->GetClamp()->clamp.point;
        CPointQuery query;
        InitPointQuery(query, last.GetSheet(), &at, false, nullptr, false, false, false, false,
                       false);
        m_points.FindAtPoint(query);
        const CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        if (!pPoint || pPoint->GetLines().empty())
            return false;
    }
    return true;
}

bool CLineEndRecalc::ClampRowsOverlap(const std::vector<CDPoint>& recorded, const CDPoint& target,
                                      bool bAxisX) const
{
    const auto along = [bAxisX](const CDPoint& p) { return bAxisX ? p.x : p.y; };
    const auto across = [bAxisX](const CDPoint& p) { return bAxisX ? p.y : p.x; };
    std::vector<CDPoint> current;
    if (const CTrackedClamp* pClamp = m_tracker.m_Points.back().GetClamp();
        pClamp && pClamp->pSymbol)
        for (const CDPointID& clamp : pClamp->pSymbol->GetClampPoints())
            current.push_back(pClamp->pSymbol->GetClampPoint(std::int32_t(clamp.id)));
    std::vector<CDPoint> row;
    for (const CDPoint& p : recorded) {
        CDPoint rounded = p;
        rounded.Round(0);
        if (std::abs(across(rounded) - across(target)) <= kTolerance)
            row.push_back(p);
    }
    if (row.size() == 1)
        return true;
    // Pairs of successive points; an odd last point has no partner and is left out.
    for (std::size_t c = 0; c + 1 < current.size(); c += 2)
        for (std::size_t r = 0; r + 1 < row.size(); r += 2) {
            const double lo = std::min(along(row[r]), along(row[r + 1]));
            const double hi = std::max(along(row[r]), along(row[r + 1]));
            for (const CDPoint& p : {current[c], current[c + 1]})
                if (along(p) > lo && along(p) < hi)
                    return true;
        }
    return false;
}

void CLineEndRecalc::Reshape(CLineBase& line, const CDPoint& start, const CDPoint& end)
{
    const CDPoint committedStart = line.GetCommittedStart();
    const CDPoint committedEnd = line.GetCommittedEnd();
    // A plug-in line keeps its geometry.
    if (line.GetLineKind() != CLineBase::kPlugIn) {
        line.SetStart(start);
        line.SetEnd(end);
    }
    line.CommitEnds(committedStart, committedEnd);
}

void CLineEndRecalc::FollowClamps()
{
    DropDeadEnds();
    SetEditing(true);
    bool bOrthogonal = false;
    std::vector<CDPoint> farEnds;
    Points& points = m_tracker.m_Points;
    for (bool bRestart = true; bRestart;) {
        bRestart = false;
        std::vector<CSegment> allSegments;
        for (const auto& pLine : m_lines.GetItems())
            allSegments.push_back({pLine->GetStart(), pLine->GetEnd()});
        std::vector<CDPoint> recordedClamps;
        std::vector<CSegment> attached;
        farEnds.clear();
        for (const CTrackedPoint& point : points) {
            if (point.GetClamp())
                recordedClamps.push_back(point.GetClamp()->clamp.point);
            for (const CTrackedLineEnd& end : point.GetLineEnds())
                if (const CLineBase* pLine = LineOf(end)) {
                    farEnds.push_back(FarEnd(*pLine, end));
                    attached.push_back({FarEnd(*pLine, end), NearEnd(*pLine, end)});
                }
        }
        for (std::size_t i = 0; i < points.size() && !bRestart && !points.empty(); ++i) {
            auto& ends = points[i].LineEnds();
            for (std::size_t j = 0; j < ends.size(); ++j) {
                CLineBase* pLine = LineOf(ends[j]);
                const CTrackedClamp* pClamp = points[i].GetClamp();
                if (!pLine || !pClamp || !pClamp->pSymbol)
                    continue;
                const CDPoint far = FarEnd(*pLine, ends[j]);
                const CDPoint near = NearEnd(*pLine, ends[j]);
                const auto nClamp = std::int32_t(pClamp->clamp.id);
                const bool bLost = !HasClamp(*pClamp->pSymbol, pClamp->clamp.id);
                CDPoint target = bLost ? CDPoint() : pClamp->pSymbol->GetClampPoint(nClamp);
                if (bLost || Distance(far, target) < kShortest) {
                    const std::uint32_t nID = ends[j].nLineID;
                    ends.erase(ends.begin() + std::ptrdiff_t(j));
                    m_lines.DeleteLine(m_pDocument, nID, true, false);
                    bRestart = true;
                    break;
                }
                const CDPoint start = pLine->GetStart();
                const CDPoint end = pLine->GetEnd();
                if ((start.Coincides(far) && end.Coincides(target)) ||
                    (start.Coincides(target) && end.Coincides(far)))
                    continue;
                g_nSkipCollinearMerge = 0;
                const auto follow = [&](bool bAxisX) {
                    const auto along = [bAxisX](const CDPoint& p) { return bAxisX ? p.x : p.y; };
                    const auto across = [bAxisX](const CDPoint& p) { return bAxisX ? p.y : p.x; };
                    if (!(Within(across(target) - across(near)) &&
                          Within(across(target) - across(far))) &&
                        !(Within(across(near) - across(target)) &&
                          Within(across(far) - across(target))))
                        return;
                    bOrthogonal = true;
                    const bool bPlus = bAxisX ? target.x > near.x : !(near.y > target.y);
                    const double t = along(target);
                    const bool bFound =
                        std::any_of(attached.begin(), attached.end(),
                                    [&](const CSegment& s) {
                                        return std::min(along(s.a), along(s.b)) <= t &&
                                               t <= std::max(along(s.a), along(s.b));
                                    }) ||
                        !AllClampsConnected() || ClampRowsOverlap(recordedClamps, target, bAxisX);
                    if (bFound)
                        farEnds.clear();
                    const bool bShortened =
                        !bFound && (bPlus ? along(near) <= t && t <= along(far)
                                          : along(far) <= t && t <= along(near));
                    if (bShortened)
                        farEnds.clear();
                    const std::vector<CDPoint> neighbours = CollectNeighbourEnds(far, allSegments);
                    if (neighbours.empty() || bFound || bShortened)
                        return;
                    double value = along(neighbours.front());
                    for (const CDPoint& n : neighbours)
                        value = bPlus ? std::max(value, along(n)) : std::min(value, along(n));
                    (bAxisX ? target.x : target.y) = value;
                    g_nSkipCollinearMerge = 1;
                };
                follow(true);
                follow(false);
                if (Distance(start, far) <= kTolerance)
                    Reshape(*pLine, far, target);
                else
                    Reshape(*pLine, target, far);
                pLine->CommitEnds(start, end);
                ReapplyLine(pLine, true);
                if (points.empty())
                    break;
            }
        }
    }
    MergePass();
    RestoreClampNodes();
    SetEditing(false);
    auto* pActive = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    if (bOrthogonal && farEnds.size() >= 2) {
        farEnds.resize(farEnds.size() / 2 * 2);
        m_lines.CreateLinesFromPairs(m_pDocument, pActive, farEnds, CLineBase::kSimple, 1, true,
                                     true, nullptr);
    }
}

void CLineEndRecalc::RestoreClampNodes()
{
    for (const CTrackedPoint& point : m_tracker.m_Points) {
        const CConPoint* pSaved = point.GetSavedPoint();
        const CTrackedClamp* pClamp = point.GetClamp();
        if (!pSaved || !pSaved->HasClampPUs() || !pClamp || !pClamp->pSymbol)
            continue;
        if (CConPoint* pPoint =
                m_points.FindConPointOfObject(pClamp->pSymbol, std::int32_t(pClamp->clamp.id)))
            pPoint->CopyClampPUs(*pSaved);
    }
}

bool CLineEndRecalc::JoinCollinearLines(CLineBase* pL1, const CDPoint& far1, const CDPoint& near1,
                                        CLineBase* pL2, const CDPoint& far2, const CDPoint& near2)
{
    m_tracker.m_bLineRejected = 0;
    if (near1.DistanceToSegment(far1, far2) > kTolerance ||
        near2.DistanceToSegment(far1, far2) > kTolerance)
        return false;
    if (PointAt(*pL1, near1) || PointAt(*pL2, near2))
        return false;
    if (HasRecordedEnd(*pL2, far2)) {
        CTrackedPoint joined(far2, pL1->GetSheet());
        joined.LineEnds().push_back({pL1->GetID(), false});
        m_tracker.m_Points.push_back(std::move(joined));
    }
    Reshape(*pL1, far1, near2);
    ReapplyLine(pL1, true);
    return m_tracker.m_bLineRejected != 0;
}

void CLineEndRecalc::MergePass()
{
    DropDeadEnds();
    Points& points = m_tracker.m_Points;
    const auto symbolsNear = [this](const CLineBase& line) {
        auto* pSheet = line.GetSheet();
        if (!pSheet)
            return false;
        for (CUGOBaseContainer* pContainer :
             m_tracker.m_pProject->GetUGOContainer().GetContainers())
            if (!pContainer->GetSymbolsInRect(pSheet, line.GetStart(), line.GetEnd()).empty())
                return true;
        return false;
    };
    for (bool bRestart = true; bRestart;) {
        bRestart = false;
        // Indexes, not iterators: a join may append a tracked point.
        for (std::size_t p = 0; p < points.size() && !bRestart; ++p)
            for (std::size_t a = 0; a < points[p].GetLineEnds().size() && !bRestart; ++a)
                for (std::size_t q = p; q < points.size() && !bRestart; ++q)
                    for (std::size_t b = 0; b < points[q].GetLineEnds().size(); ++b) {
                        const CTrackedLineEnd endA = points[p].GetLineEnds()[a];
                        const CTrackedLineEnd endB = points[q].GetLineEnds()[b];
                        CLineBase* pA = LineOf(endA);
                        CLineBase* pB = LineOf(endB);
                        if (!pA || !pB) {
                            DropDeadEnds();
                            bRestart = true;
                            break;
                        }
                        if (endA.nLineID == endB.nLineID)
                            continue;
                        const bool bAFirst =
                            pA->GetLineKind() == CLineBase::kSimple && symbolsNear(*pA);
                        const CTrackedLineEnd& first = bAFirst ? endA : endB;
                        const CTrackedLineEnd& second = bAFirst ? endB : endA;
                        CLineBase* pFirst = bAFirst ? pA : pB;
                        CLineBase* pSecond = bAFirst ? pB : pA;
                        const bool bRejected = JoinCollinearLines(
                            pFirst, FarEnd(*pFirst, first), NearEnd(*pFirst, first), pSecond,
                            FarEnd(*pSecond, second), NearEnd(*pSecond, second));
                        // A joined line is merged away: its end is dead and the scan starts
                        // again. A refused join leaves everything as it was, so the scan goes
                        // on instead of trying it again for ever.
                        if (!LineOf(endA) || !LineOf(endB)) {
                            DropDeadEnds();
                            bRestart = true;
                            break;
                        }
                        (void)bRejected;
                    }
    }
}

void CLineEndRecalc::UpdateSymbolLines(CUGOBase* pSymbol)
{
    const auto pCollector = pSymbol->CreatePointCollector();
    if (!pCollector)
        return;
    std::vector<CDPointID> clamps;
    pCollector->CollectPoints(kClampMode, clamps);
    CDPoint low(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    CDPoint high(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest());
    for (const CDPointID& c : clamps) {
        low = CDPoint(std::min(low.x, c.point.x), std::min(low.y, c.point.y));
        high = CDPoint(std::max(high.x, c.point.x), std::max(high.y, c.point.y));
    }
    low = CDPoint(low.x - 1, low.y - 1);
    high = CDPoint(high.x + 1, high.y + 1);
    std::vector<CLineBase*> lines;
    m_lines.GetLinesOnSheet(pSymbol->GetSheet(), lines);
    std::vector<std::uint32_t> ids;
    for (const CLineBase* pLine : lines) {
        const CDPoint& s = pLine->GetStart();
        const CDPoint& e = pLine->GetEnd();
        if (pLine->GetLineKind() != CLineBase::kSimple || (s.x < low.x && e.x < low.x) ||
            (s.x > high.x && e.x > high.x) || (s.y < low.y && e.y < low.y) ||
            (s.y > high.y && e.y > high.y))
            continue;
        ids.push_back(pLine->GetID());
    }
    for (std::uint32_t nID : ids) {
        CLineBase* pLine = m_lines.FindLine(nID);
        if (!pLine)
            continue;
        ReapplyLine(pLine, false);
        if (m_tracker.m_bNoLineAccepted == 0)
            break;
    }
}

void CLineEndTracker::RecalcLineNetwork()
{
    const CSysSettings settings;
    if (!m_Points.empty()) {
        CLineEndRecalc recalc(*this, ActiveDocument());
        if (settings.GetIntValue(CSysSettings::kFixLineAtConnection) == 1)
            recalc.FollowClamps();
        else if (settings.GetIntValue(CSysSettings::kTightenLines) == 1)
            recalc.MergePass();
    }
    Clear();
}

void CLineEndTracker::RunMergePass()
{
    if (!m_Points.empty())
        CLineEndRecalc(*this, ActiveDocument()).MergePass();
    Clear();
}

void CLineEndTracker::UpdateSymbolLines(Draxon::IDocument* pDocument, CUGOBase* pSymbol)
{
    // Terminal-strip tables first reconcile the nodes of the lines on their rows; that waits for
    // the tables' row services.
    if (pSymbol->GetSymbolType() == CUGOBase::kTerminalTable)
        return;
    CLineEndRecalc(*this, pDocument).UpdateSymbolLines(pSymbol);
}

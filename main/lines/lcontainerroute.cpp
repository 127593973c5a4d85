// Routing a new line past the symbols it crosses: the line stops at the clamp where it enters a
// symbol and goes on from the clamp where it leaves it, and meets connection points exactly.

#include "main/lines/lcontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheete4.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugocontainer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Distance below which a point counts as lying on the line.
constexpr double kOnLine = 1.0;
// The clamp points of symbols (connection points, or outline points of symbols without them).
constexpr std::int32_t kClampMode = 3;

double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

CDPoint Rounded(CDPoint p)
{
    p.Round(0);
    return p;
}

// Strictly inside the box of the segment grown by 1 on every side.
bool InBox(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    return p.x > std::min(a.x, b.x) - 1 && p.x < std::max(a.x, b.x) + 1 &&
           p.y > std::min(a.y, b.y) - 1 && p.y < std::max(a.y, b.y) + 1;
}

struct CClampPoint
{
    CDPoint exact;
    CDPoint at; // rounded to two decimals
};

std::vector<CClampPoint> ClampsOf(CUGOBase* pSymbol)
{
    std::vector<CClampPoint> clamps;
    const auto pCollector = pSymbol->CreatePointCollector();
    if (!pCollector)
        return clamps;
    std::vector<CDPointID> points;
    pCollector->CollectPoints(kClampMode, points);
    for (const CDPointID& p : points)
        clamps.push_back({p.point, Rounded(p.point)});
    return clamps;
}

bool SameSymbol(const CUGOBase* a, const CUGOBase* b)
{
    return a && b && a->GetKind() == b->GetKind() && a->GetID() == b->GetID();
}

void RemoveSymbol(std::vector<CUGOBase*>& obstacles, const CUGOBase* pSymbol)
{
    const auto it = std::find_if(obstacles.begin(), obstacles.end(),
                                 [pSymbol](const CUGOBase* p) { return SameSymbol(p, pSymbol); });
    if (it != obstacles.end())
        obstacles.erase(it);
}

// The symbols of every symbol container of the project whose box is not apart from the segment.
std::vector<CUGOBase*> CollectSymbolsNearSegment(CProject& project, const CSheetBase* pSheet,
                                                 const CDPoint& start, const CDPoint& end,
                                                 bool bSkipGroupCables)
{
    std::vector<CUGOBase*> symbols;
    auto* pGraph = dynamic_cast<CGraphSheet*>(const_cast<CSheetBase*>(pSheet));
    if (!pGraph)
        return symbols;
    for (CUGOBaseContainer* pContainer : project.GetUGOContainer().GetContainers()) {
        if (bSkipGroupCables && pContainer->GetKindCode() == CGroupCabel::kKindIndex)
            continue;
        for (CUGOBase* pSymbol : pContainer->GetSymbolsInRect(pGraph, start, end))
            symbols.push_back(pSymbol);
    }
    return symbols;
}

// What a clamp of the left symbol lying outside the line's box does to the route.
enum class EExit
{
    kNone,
    kDiscard,
    kAbort,
};

EExit ExitOutsideBox(const CDPoint& c, const CDPoint& p0, const CDPoint& p1, double dH)
{
    const double x = c.x, y = c.y, x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
    const double d0 = Distance(c, p0);
    const double d1 = Distance(c, p1);
    if (x0 >= x1 && x1 - 1 < x && x < x0 + 1 && y1 <= y0 && y < y0 + 1 && y <= y1 - 1 && d0 < dH)
        return EExit::kAbort;
    if (x0 >= x1 && x1 - 1 < x && x < x0 + 1 && y1 <= y0 && y >= y0 + 1 && y > y1 - 1 && d0 < dH)
        return EExit::kDiscard;
    if (x0 <= x1 && x <= x0 - 1 && x < x1 + 1 && y1 >= y0 && y1 - 1 < y && y < y0 + 1 && d0 < dH)
        return EExit::kDiscard;
    if (x0 <= x1 && x > x0 - 1 && x >= x1 + 1 && y1 >= y0 && y1 - 1 < y && y < y0 + 1)
        return EExit::kAbort;
    if (x0 <= x1 && x0 - 1 < x && x < x1 + 1 && y1 >= y0 && y < y1 + 1 && y <= y0 - 1 && d0 < dH)
        return EExit::kDiscard;
    if (x0 <= x1 && x0 - 1 < x && x < x1 + 1 && y1 >= y0 && y >= y1 + 1 && y > y0 - 1 && d1 < dH)
        return EExit::kAbort;
    if (x0 >= x1 && x <= x1 - 1 && x < x0 + 1 && y1 <= y0 && y0 - 1 < y && y < y1 + 1 && d0 < dH)
        return EExit::kAbort;
    if (x0 >= x1 && x > x1 - 1 && x >= x0 + 1 && y1 <= y0 && y0 - 1 < y && y < y1 + 1 && d0 < dH)
        return EExit::kDiscard;
    return EExit::kNone;
}

bool Aligned(double a, double b)
{
    return std::abs(a - b) < 0.0002;
}

// Whether the first and second clamps of a two-clamp symbol lie on the line's axis beyond its
// two ends, so that the line runs inside the symbol.
bool Encloses(const CDPoint& c1, const CDPoint& c2, const CDPoint& p0, const CDPoint& p1)
{
    const double x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
    if (x0 >= x1 && y1 <= y0 && x1 - 1 < c1.x && c1.x < x0 + 1 && c1.y >= y0 + 1 && c1.y > y1 - 1 &&
        Aligned(c1.x, x0) && x1 - 1 < c2.x && c2.x < x0 + 1 && c2.y < y0 + 1 && c2.y <= y1 - 1 &&
        Aligned(c2.x, x1))
        return true;
    if (x0 <= x1 && y1 >= y0 && x0 - 1 < c1.x && c1.x < x1 + 1 && c1.y >= y1 + 1 && c1.y > y0 - 1 &&
        Aligned(c1.x, x0) && x0 - 1 < c2.x && c2.x < x1 + 1 && c2.y < y1 + 1 && c2.y <= y0 - 1 &&
        Aligned(c2.x, x1))
        return true;
    if (y1 >= y0 && c1.x <= x0 - 1 && c1.x < x1 + 1 && y0 - 1 < c1.y && c1.y <= y1 + 1 &&
        Aligned(c1.y, y0) && c2.x >= x1 + 1 && c2.x > x0 - 1 && y0 - 1 < c2.y && c2.y < y1 + 1 &&
        Aligned(c2.y, y1))
        return true;
    return y1 >= y0 && c1.x <= x1 - 1 && c1.x < x0 + 1 && y0 - 1 < c1.y && c1.y <= y1 + 1 &&
           Aligned(c1.y, y0) && c2.x >= x0 + 1 && c2.x > x1 - 1 && y0 - 1 < c2.y &&
           c2.y <= y0 + 1 && Aligned(c2.y, y1);
}

// A stable merge sort: the route's order is no strict weak ordering, which std::stable_sort
// requires, so the merge is spelt out and takes from the right only when it comes first.
template <class Less>
void MergeSort(std::vector<CDPoint>& points, Less less)
{
    if (points.size() < 2)
        return;
    const auto mid = points.begin() + std::ptrdiff_t(points.size() / 2);
    std::vector<CDPoint> left(points.begin(), mid);
    std::vector<CDPoint> right(mid, points.end());
    MergeSort(left, less);
    MergeSort(right, less);
    std::size_t i = 0, j = 0, k = 0;
    while (i < left.size() && j < right.size())
        points[k++] = less(right[j], left[i]) ? right[j++] : left[i++];
    while (i < left.size())
        points[k++] = left[i++];
    while (j < right.size())
        points[k++] = right[j++];
}

void SortAlongLine(std::vector<CDPoint>& route)
{
    if (route.back().x > route.front().x)
        MergeSort(route, [](const CDPoint& a, const CDPoint& b) { return a.x < b.x || a.y < b.y; });
    else
        MergeSort(route, [](const CDPoint& a, const CDPoint& b) { return a.x > b.x || a.y > b.y; });
}

// Moves segment ends onto the connection point and splits segments that pass through it.
void SnapToPoint(std::vector<CDPoint>& route, const CDPoint& c, double dH)
{
    std::size_t i = 0;
    while (i + 1 < route.size()) {
        CDPoint& s = route[i];
        CDPoint& e = route[i + 1];
        if (c.DistanceToSegment(s, e) > 0.0002) {
            i += 2;
            continue;
        }
        if (Distance(s, c) < dH && !s.Coincides(c))
            s = c;
        if (Distance(e, c) < dH && !e.Coincides(c))
            e = c;
        if (Distance(s, e) < dH) {
            route.erase(route.begin() + std::ptrdiff_t(i), route.begin() + std::ptrdiff_t(i) + 2);
            i = 0;
        } else if (Distance(c, s) > dH && Distance(c, e) > dH) {
            route.insert(route.begin() + std::ptrdiff_t(i) + 1, {c, c});
            i = 0;
        } else {
            i += 2;
        }
    }
}

} // namespace

std::vector<CDPoint> CLContainer::RouteLine(const CSheetBase* pSheet, std::int32_t nKind,
                                            const CDPoint& start, const CDPoint& end)
{
    std::vector<CDPoint> route;
    std::vector<CUGOBase*> obstacles;
    std::vector<CDPoint> points;
    if (CProject* pProject = GetOwner()) {
        if (nKind == CLineBase::kSimple ||
            (nKind == CLineBase::kGroup && dynamic_cast<const CSheetE4*>(pSheet)))
            obstacles = CollectSymbolsNearSegment(*pProject, pSheet, start, end, true);
        points = pProject->GetPContainer().GetPointsOnSegment(pSheet, start, end);
    }
    RouteAroundSymbols(start, end, obstacles, route, nKind, false);
    if (route.size() > 2)
        SortAlongLine(route);
    if (route.size() == 1)
        route.clear();
    const double dH = CLineBase::EndTolerance(nKind);
    for (const CDPoint& c : points)
        SnapToPoint(route, c, dH);
    return route;
}

void CLContainer::RouteAroundSymbols(const CDPoint& start, const CDPoint& end,
                                     std::vector<CUGOBase*>& obstacles, std::vector<CDPoint>& route,
                                     std::int32_t nKind, bool bContinuing)
{
    if (start.Coincides(end))
        return;
    const double dH = CLineBase::EndTolerance(nKind);
    const auto onLine = [](const CDPoint& c, const CDPoint& a, const CDPoint& b) {
        return c.DistanceToSegment(a, b) < kOnLine;
    };

    // The symbols whose box holds the start: a line starting on a clamp is routed from its end,
    // so that the symbol it starts at is met last.
    bool bKeep = true;
    bool bReverse = false;
    CUGOBase* pAtStart = nullptr;
    CUGOBase* pAtEnd = nullptr;
    for (CUGOBase* pSymbol : obstacles) {
        if (pSymbol->GetKind() != CGroupCabel::kKindIndex && pSymbol->GetSheet())
            pSymbol->RecalcBounds(pSymbol->GetSheet()->GetDocument2D(), true);
        const CDPoint low = Rounded(pSymbol->GetBoxLow());
        const CDPoint high = Rounded(pSymbol->GetBoxHigh());
        const CDPoint boxMin(std::min(low.x, high.x), std::min(low.y, high.y));
        const CDPoint boxMax(std::max(low.x, high.x), std::max(low.y, high.y));
        if (start.x < boxMin.x || start.x > boxMax.x || start.y < boxMin.y || start.y > boxMax.y)
            continue;
        bool bStartOnly = true;
        for (const CClampPoint& clamp : ClampsOf(pSymbol)) {
            const bool bOnLine = onLine(clamp.at, start, end);
            if (bOnLine && !clamp.at.Coincides(start) && !clamp.at.Coincides(end))
                bStartOnly = false;
            if (clamp.at.Coincides(start)) {
                pAtStart = pSymbol;
                bKeep = true;
            }
            if (clamp.at.Coincides(end)) {
                pAtEnd = pSymbol;
                bKeep = true;
            }
            if (!bReverse && !(pAtStart && pAtEnd) && bOnLine && !clamp.at.Coincides(end))
                bReverse = true;
        }
        if (!bStartOnly && pSymbol == (bReverse ? pAtEnd : pAtStart))
            bKeep = false;
        if (bReverse)
            break;
    }
    CDPoint p0 = bReverse ? end : start;
    CDPoint p1 = bReverse ? start : end;
    CUGOBase* pT0 = bReverse ? pAtEnd : pAtStart;
    CUGOBase* pT1 = bReverse ? pAtStart : pAtEnd;

    if (!bContinuing) {
        if (pT0 && pT0 == pT1) {
            m_bRouteConflict = 1;
            return;
        }
        route.push_back(p0);
        if (bKeep && pT0)
            RemoveSymbol(obstacles, pT0);
    }
    const CDPoint p1Exact = p1;
    p0 = Rounded(p0);
    p1 = Rounded(p1);
    if ((p1.x >= p0.x && p1.y > p0.y) || (p1.x < p0.x && p1.y <= p0.y))
        std::reverse(obstacles.begin(), obstacles.end());

    // The two clamps on the line nearest its start.
    std::optional<CDPoint> best;
    std::optional<CDPoint> second;
    CUGOBase* pBest = nullptr;
    CUGOBase* pSecond = nullptr;
    double dBest = std::numeric_limits<double>::max();
    double dSecond = std::numeric_limits<double>::max();
    for (CUGOBase* pSymbol : obstacles)
        for (const CClampPoint& clamp : ClampsOf(pSymbol)) {
            if (!onLine(clamp.at, p0, p1) || !InBox(clamp.at, p0, p1))
                continue;
            const double d = Distance(clamp.at, p0);
            if (d < dBest) {
                second = best;
                pSecond = pBest;
                dSecond = dBest;
                best = clamp.at;
                pBest = pSymbol;
                dBest = d;
            } else if (d < dSecond) {
                second = clamp.at;
                pSecond = pSymbol;
                dSecond = d;
            }
        }

    if (!best) {
        if (obstacles.empty()) {
            route.push_back(p1);
            return;
        }
        for (CUGOBase* pSymbol : obstacles) {
            const std::vector<CClampPoint> clamps = ClampsOf(pSymbol);
            if (clamps.size() == 2 && Encloses(clamps[0].at, clamps[1].at, p0, p1)) {
                m_bRouteConflict = 1;
                if (!route.empty())
                    route.pop_back();
                return;
            }
        }
        route.push_back(p1);
        return;
    }

    RemoveSymbol(obstacles, pBest);
    const bool bNearStart = Distance(*best, p0) < dH;
    const bool bNearEnd = Distance(*best, p1) < dH;
    if (bNearStart && SameSymbol(pSecond, pBest)) {
        const auto it = std::find_if(route.begin(), route.end(),
                                     [&](const CDPoint& p) { return p.Coincides(*best); });
        if (it != route.end()) {
            route.erase(it);
            if (second->Coincides(p1))
                m_bRouteConflict = 1;
        } else {
            route.push_back(*best);
        }
    } else if ((bNearStart || bNearEnd) && !second) {
        route.push_back(best->Coincides(p0) ? p1Exact : *best);
    } else if (bNearStart) {
        if (bReverse)
            std::reverse(route.begin(), route.end());
        RouteAroundSymbols(*best, p1, obstacles, route, nKind, true);
        return;
    } else {
        route.push_back(*best);
    }

    // Leaving the symbol: from the clamp of it that lies farther on the line.
    CDPoint target = p1;
    if (!bNearEnd) {
        const std::vector<CClampPoint> clamps = ClampsOf(pBest);
        CDPoint exit = clamps.front().at;
        bool bFound = false;
        std::size_t nOthers = 0;
        for (const CClampPoint& clamp : clamps) {
            if (clamp.at.Coincides(*best)) {
                exit = clamp.at;
                continue;
            }
            if (InBox(clamp.at, p0, p1)) {
                if (clamp.at.DistanceToSegment(p0, p1) < dH) {
                    target = clamp.exact;
                    bFound = true;
                    ++nOthers;
                }
                continue;
            }
            switch (ExitOutsideBox(clamp.at, p0, p1, dH)) {
            case EExit::kDiscard:
                route.clear();
                break;
            case EExit::kAbort:
                return;
            case EExit::kNone:
                break;
            }
        }
        if ((clamps.size() == 1 || nOthers == 0) && exit.Coincides(*best) && InBox(exit, p0, p1) &&
            exit.DistanceToSegment(p0, p1) < dH) {
            target = *best;
            bFound = true;
        }
        if (!bFound)
            target = p1;
    }
    if (bReverse)
        std::reverse(route.begin(), route.end());
    RouteAroundSymbols(target, p1, obstacles, route, nKind, false);
}

#include "platform/draxon/objectgrid.h"

#include "platform/draxon/drawobject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Draxon {

namespace {

constexpr double kCell = 20.0;
// A box over more cells than this is searched always.
constexpr long long kMaxCells = 256;

int CellOf(double v)
{
    const double c = std::floor(v / kCell);
    constexpr double kLimit = 1e9;
    return int(std::clamp(c, -kLimit, kLimit));
}

// The square of the distance from the point to the box: the searches compare squares, which
// orders the boxes as their distances do without a root per box.
double SquaredDistanceToBox(const QPointF& point, const QRectF& box)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return dx * dx + dy * dy;
}

// The square of the distance from the point to the cell, 0 inside it.
double SquaredDistanceToCell(const QPointF& point, int x, int y)
{
    const double dx = std::max({double(x) * kCell - point.x(), 0.0,
                                point.x() - double(x + 1) * kCell});
    const double dy = std::max({double(y) * kCell - point.y(), 0.0,
                                point.y() - double(y + 1) * kCell});
    return dx * dx + dy * dy;
}

} // namespace

void CObjectGrid::Remove(std::uint32_t nReference)
{
    const auto it = m_entries.find(nReference);
    if (it == m_entries.end())
        return;
    const SEntry& e = it->second;
    if (e.bLarge) {
        m_large.erase(nReference);
    } else {
        for (int x = e.x0; x <= e.x1; ++x)
            for (int y = e.y0; y <= e.y1; ++y) {
                const auto cell = m_cells.find(Key(x, y));
                if (cell == m_cells.end())
                    continue;
                std::erase_if(cell->second, [nReference](const SCellItem& i) {
                    return i.nReference == nReference;
                });
                if (cell->second.empty())
                    m_cells.erase(cell);
            }
    }
    m_entries.erase(it);
}

void CObjectGrid::Place(std::uint32_t nReference, const QRectF& box)
{
    SEntry e;
    e.box = box;
    const QRectF n = box.normalized();
    const bool bFinite = std::isfinite(n.left()) && std::isfinite(n.right()) &&
                         std::isfinite(n.top()) && std::isfinite(n.bottom());
    if (bFinite) {
        e.x0 = CellOf(n.left());
        e.x1 = CellOf(n.right());
        e.y0 = CellOf(n.top());
        e.y1 = CellOf(n.bottom());
    }
    e.bLarge = !bFinite || (long long)(e.x1 - e.x0 + 1) * (e.y1 - e.y0 + 1) > kMaxCells;
    if (e.bLarge) {
        m_large.insert(nReference);
    } else {
        for (int x = e.x0; x <= e.x1; ++x)
            for (int y = e.y0; y <= e.y1; ++y)
                m_cells[Key(x, y)].push_back({nReference, box});
    }
    m_entries.emplace(nReference, e);
}

void CObjectGrid::Rebuild(const std::vector<std::pair<std::uint32_t, QRectF>>& boxes)
{
    m_cells.clear();
    m_entries.clear();
    m_large.clear();
    m_dirty.clear();
    m_bAllDirty = false;
    for (const auto& [nReference, box] : boxes)
        Place(nReference, box);
}

void CObjectGrid::Refresh(const FnBox& fnBox)
{
    for (const std::uint32_t nReference : m_dirty) {
        Remove(nReference);
        QRectF box;
        if (fnBox(nReference, box))
            Place(nReference, box);
    }
    m_dirty.clear();
}

std::uint32_t CObjectGrid::Nearest(const QPointF& point, double dMaxDistance, const FnBox& fnBox)
{
    Refresh(fnBox);
    std::uint32_t nBest = 0;
    const double dReach = std::isfinite(dMaxDistance) ? std::max(dMaxDistance, 0.0) : 1e12;
    // Squared distances from here on: a negative distance finds nothing, an unbounded one
    // anything.
    double dBest2 = dMaxDistance < 0                 ? -1.0
                    : std::isfinite(dMaxDistance) ? dMaxDistance * dMaxDistance
                                                  : std::numeric_limits<double>::infinity();
    const auto consider = [&](std::uint32_t nReference, const QRectF& box) {
        const double d2 = SquaredDistanceToBox(point, box);
        if (d2 > dBest2 || (nBest != 0 && d2 == dBest2 && nReference > nBest))
            return;
        nBest = nReference;
        dBest2 = d2;
    };
    const long long nSpan = (long long)(std::ceil(2 * dReach / kCell) + 1);
    if (nSpan * nSpan > (long long)m_entries.size()) {
        // The cells around the point outnumber the objects.
        for (const auto& [nReference, entry] : m_entries)
            consider(nReference, entry.box);
        return nBest;
    }
    for (const std::uint32_t nReference : m_large)
        consider(nReference, m_entries.at(nReference).box);
    // Rings of cells outward from the point's cell, until the next ring lies farther away than
    // the best object found (at the same distance a smaller reference may still come). A cell
    // farther away than the best object so far is passed over unread.
    const int x0 = CellOf(point.x() - dReach), x1 = CellOf(point.x() + dReach);
    const int y0 = CellOf(point.y() - dReach), y1 = CellOf(point.y() + dReach);
    const int cx = CellOf(point.x()), cy = CellOf(point.y());
    // The margin covers the rounding of cell borders.
    const auto visit = [&](int x, int y) {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return;
        if (SquaredDistanceToCell(point, x, y) > dBest2 * (1 + 1e-9) + 1e-9)
            return;
        if (const auto cell = m_cells.find(Key(x, y)); cell != m_cells.end())
            for (const SCellItem& item : cell->second)
                consider(item.nReference, item.box);
    };
    const int nRings = std::max({cx - x0, x1 - cx, cy - y0, y1 - cy});
    for (int r = 0; r <= nRings; ++r) {
        if (r == 0) {
            visit(cx, cy);
        } else {
            for (int x = cx - r; x <= cx + r; ++x) {
                visit(x, cy - r);
                visit(x, cy + r);
            }
            for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
                visit(cx - r, y);
                visit(cx + r, y);
            }
        }
        // The distance from the point to the cells beyond ring r, less a margin for the
        // rounding of cell borders.
        const double dNext =
            std::min({point.x() - double(cx - r) * kCell, double(cx + r + 1) * kCell - point.x(),
                      point.y() - double(cy - r) * kCell, double(cy + r + 1) * kCell - point.y()}) -
            1e-9 * kCell;
        if (nBest != 0 && dNext > 0 && dNext * dNext > dBest2)
            break;
    }
    return nBest;
}

std::vector<std::uint32_t> CObjectGrid::Within(const QPointF& point, double dMaxDistance,
                                               const FnBox& fnBox)
{
    Refresh(fnBox);
    std::vector<std::uint32_t> found;
    const auto consider = [&](std::uint32_t nReference, const QRectF& box) {
        if (DistanceToBox(point, box) <= dMaxDistance)
            found.push_back(nReference);
    };
    const double dReach = std::isfinite(dMaxDistance) ? std::max(dMaxDistance, 0.0) : 1e12;
    const long long nSpan = (long long)(std::ceil(2 * dReach / kCell) + 1);
    if (nSpan * nSpan > (long long)m_entries.size()) {
        for (const auto& [nReference, entry] : m_entries)
            consider(nReference, entry.box);
        return found;
    }
    for (const std::uint32_t nReference : m_large)
        consider(nReference, m_entries.at(nReference).box);
    const int x0 = CellOf(point.x() - dReach), x1 = CellOf(point.x() + dReach);
    const int y0 = CellOf(point.y() - dReach), y1 = CellOf(point.y() + dReach);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (const auto cell = m_cells.find(Key(x, y)); cell != m_cells.end())
                for (const SCellItem& item : cell->second)
                    consider(item.nReference, item.box);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace Draxon

#pragma once

// A uniform grid over the bounding boxes of items on one sheet, so that a search near a point
// looks at the items of a few cells instead of every item. Each item carries its place in its
// container's order, and a search answers its candidates in that order, so that a search that
// takes the first match keeps the answer a walk over the container would give. A box that is
// not finite or spans too many cells is offered to every search.

#include "main/nets/geometry/dpoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class CBoxGrid
{
public:
    explicit CBoxGrid(double dCell) : m_dCell(dCell) {}

    // Enters the item with its box (any two opposite corners), or moves it there.
    void Place(T item, std::uint64_t nOrder, const CDPoint& corner1, const CDPoint& corner2)
    {
        Remove(item);
        SEntry e;
        e.nOrder = nOrder;
        const double dLowX = std::min(corner1.x, corner2.x);
        const double dHighX = std::max(corner1.x, corner2.x);
        const double dLowY = std::min(corner1.y, corner2.y);
        const double dHighY = std::max(corner1.y, corner2.y);
        e.bLarge = !IsFinite(dLowX, dHighX, dLowY, dHighY);
        if (!e.bLarge) {
            e.x0 = CellOf(dLowX);
            e.x1 = CellOf(dHighX);
            e.y0 = CellOf(dLowY);
            e.y1 = CellOf(dHighY);
            e.bLarge = CellCount(e.x0, e.x1, e.y0, e.y1) > kMaxCells;
        }
        if (e.bLarge) {
            m_large.emplace_back(nOrder, item);
        } else {
            for (int x = e.x0; x <= e.x1; ++x)
                for (int y = e.y0; y <= e.y1; ++y)
                    m_cells[Key(x, y)].emplace_back(nOrder, item);
        }
        m_entries.emplace(item, e);
    }

    void Remove(T item)
    {
        const auto it = m_entries.find(item);
        if (it == m_entries.end())
            return;
        const SEntry& e = it->second;
        const auto isItem = [item](const std::pair<std::uint64_t, T>& p) {
            return p.second == item;
        };
        if (e.bLarge) {
            std::erase_if(m_large, isItem);
        } else {
            for (int x = e.x0; x <= e.x1; ++x)
                for (int y = e.y0; y <= e.y1; ++y) {
                    const auto cell = m_cells.find(Key(x, y));
                    if (cell == m_cells.end())
                        continue;
                    std::erase_if(cell->second, isItem);
                    if (cell->second.empty())
                        m_cells.erase(cell);
                }
        }
        m_entries.erase(it);
    }

    // Whether a search over the box from low to high can be answered from the grid.
    static bool CanSearch(const CDPoint& low, const CDPoint& high)
    {
        return IsFinite(low.x, high.x, low.y, high.y);
    }

    // Every item whose box may meet the box from low to high, each once and in order. Only for a
    // search CanSearch allows.
    void CollectBox(const CDPoint& low, const CDPoint& high, std::vector<T>& out) const
    {
        std::vector<std::pair<std::uint64_t, T>> found;
        const int x0 = CellOf(low.x), x1 = CellOf(high.x);
        const int y0 = CellOf(low.y), y1 = CellOf(high.y);
        if (CellCount(x0, x1, y0, y1) > (long long)m_entries.size()) {
            // The cells of the box outnumber the items.
            for (const auto& [item, entry] : m_entries)
                found.emplace_back(entry.nOrder, item);
        } else {
            found = m_large;
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    if (const auto cell = m_cells.find(Key(x, y)); cell != m_cells.end())
                        found.insert(found.end(), cell->second.begin(), cell->second.end());
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        out.clear();
        for (std::size_t i = 0; i < found.size(); ++i)
            if (i == 0 || found[i].second != found[i - 1].second)
                out.push_back(found[i].second);
    }

private:
    struct SEntry
    {
        std::uint64_t nOrder = 0;
        bool bLarge = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // A box over more cells than this is searched always.
    static constexpr long long kMaxCells = 256;

    static bool IsFinite(double a, double b, double c, double d)
    {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    }
    int CellOf(double v) const
    {
        constexpr double kLimit = 1e9;
        return int(std::clamp(std::floor(v / m_dCell), -kLimit, kLimit));
    }
    static long long CellCount(int x0, int x1, int y0, int y1)
    {
        return ((long long)x1 - x0 + 1) * ((long long)y1 - y0 + 1);
    }
    static std::uint64_t Key(int x, int y)
    {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
    }

    double m_dCell;
    std::unordered_map<std::uint64_t, std::vector<std::pair<std::uint64_t, T>>> m_cells;
    std::unordered_map<T, SEntry> m_entries;
    std::vector<std::pair<std::uint64_t, T>> m_large;
};

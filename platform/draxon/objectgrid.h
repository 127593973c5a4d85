#pragma once

// A grid over the bounding boxes of a document's top-level objects, so that the object nearest
// to a point is found among those of the cells around it instead of every object. Objects whose
// geometry changed are marked and placed anew before the next search.

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Draxon {

class CObjectGrid
{
public:
    // The box of a top-level object by its reference; false when there is none any more.
    using FnBox = std::function<bool(std::uint32_t nReference, QRectF& box)>;

    void MarkDirty(std::uint32_t nReference) { m_dirty.insert(nReference); }
    // Every object is placed anew (views changed, objects moved between owners).
    void Invalidate() { m_bAllDirty = true; }

    // Whether every object must be placed anew before a search, and placing them.
    bool NeedsRebuild() const { return m_bAllDirty; }
    void Rebuild(const std::vector<std::pair<std::uint32_t, QRectF>>& boxes);
    // The reference of the object whose box lies nearest to the point within the distance (on a
    // tie the smaller reference); 0 when none. fnBox gives the boxes of the marked objects.
    std::uint32_t Nearest(const QPointF& point, double dMaxDistance, const FnBox& fnBox);
    // The references of the objects whose box lies within the distance of the point, ascending.
    std::vector<std::uint32_t> Within(const QPointF& point, double dMaxDistance,
                                      const FnBox& fnBox);

private:
    struct SEntry
    {
        QRectF box;
        bool bLarge = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    void Refresh(const FnBox& fnBox);
    void Remove(std::uint32_t nReference);
    void Place(std::uint32_t nReference, const QRectF& box);
    static std::uint64_t Key(int x, int y)
    {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
    }

    // A cell keeps the boxes too, so that a search reads no entry.
    struct SCellItem
    {
        std::uint32_t nReference = 0;
        QRectF box;
    };
    std::unordered_map<std::uint64_t, std::vector<SCellItem>> m_cells;
    std::map<std::uint32_t, SEntry> m_entries;
    std::set<std::uint32_t> m_large;
    std::set<std::uint32_t> m_dirty;
    bool m_bAllDirty = true;
};

} // namespace Draxon

#pragma once

// The objects of a container by sheet, in the container's order, with a grid of their boxes per
// sheet. The container enters objects as it appends them and tells the index when an object's
// sheet or box changed; searches by place answer their candidates in the container's order, so
// that taking the first match gives what a walk over the sheet's objects would.

#include "main/lines/boxgrid.h"
#include "main/nets/geometry/geometry.h"
#include "main/project/graphsheet.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class T>
class CSheetIndex
{
public:
    // The box of an object; false when it has none, which leaves it out of searches by place.
    using FnBox = bool (*)(const T& object, CDPoint& corner1, CDPoint& corner2);

    CSheetIndex(double dCell, FnBox fnBox) : m_dCell(dCell), m_fnBox(fnBox) {}
    CSheetIndex(const CSheetIndex&) = delete;
    CSheetIndex& operator=(const CSheetIndex&) = delete;

    void Insert(T* pObject)
    {
        const SEntry entry{pObject->GetSheet(), m_nNextOrder++};
        m_entries.insert_or_assign(pObject, entry);
        Enter(pObject, entry);
    }

    void Remove(const T* pObject)
    {
        const auto it = m_entries.find(pObject);
        if (it == m_entries.end())
            return;
        Leave(pObject, it->second);
        m_entries.erase(it);
    }

    // Moves the object to its sheet and box of now; an object never entered is left out.
    void Update(T* pObject)
    {
        const auto it = m_entries.find(pObject);
        if (it == m_entries.end())
            return;
        SEntry& entry = it->second;
        if (entry.pSheet == pObject->GetSheet()) {
            if (entry.pSheet)
                PlaceBox(m_sheets.at(entry.pSheet).grid, pObject, entry.nOrder);
            return;
        }
        Leave(pObject, entry);
        entry.pSheet = pObject->GetSheet();
        Enter(pObject, entry);
    }

    // In the container's order; empty for an unknown sheet.
    const std::vector<T*>& OfSheet(const CSheetBase* pSheet) const
    {
        static const std::vector<T*> kNone;
        const auto it = m_sheets.find(pSheet);
        return it == m_sheets.end() ? kNone : it->second.objects;
    }

    // The objects of the sheet whose box may come within the distance of the point (and the
    // tolerance of the box tests), in the container's order: all of the sheet's objects when the
    // distance bounds no search.
    void Near(const CSheetBase* pSheet, const CDPoint& point, double dDistance,
              std::vector<T*>& out) const
    {
        NearBox(pSheet, point, point, dDistance, out);
    }

    // The objects of the sheet whose box may come within the distance of the box between the
    // corners (any two opposite ones), in the container's order: all of the sheet's objects when
    // the box is not finite.
    void NearBox(const CSheetBase* pSheet, const CDPoint& corner1, const CDPoint& corner2,
                 double dDistance, std::vector<T*>& out) const
    {
        out.clear();
        const auto it = m_sheets.find(pSheet);
        if (it == m_sheets.end())
            return;
        const SSheet& sheet = it->second;
        const double dReach = dDistance + kSlack;
        const CDPoint low(std::min(corner1.x, corner2.x) - dReach,
                          std::min(corner1.y, corner2.y) - dReach);
        const CDPoint high(std::max(corner1.x, corner2.x) + dReach,
                           std::max(corner1.y, corner2.y) + dReach);
        if (dReach >= 0 && CBoxGrid<T*>::CanSearch(low, high))
            sheet.grid.CollectBox(low, high, out);
        else
            out = sheet.objects;
    }

    // A mark that later entries pass: AddedSince answers the objects entered after it.
    std::uint64_t Mark() const { return m_nNextOrder; }

    // The sheet's objects entered since the mark, in the container's order.
    void AddedSince(const CSheetBase* pSheet, std::uint64_t nMark, std::vector<T*>& out) const
    {
        out.clear();
        const auto it = m_sheets.find(pSheet);
        if (it == m_sheets.end())
            return;
        const SSheet& sheet = it->second;
        const auto at = std::lower_bound(sheet.orders.begin(), sheet.orders.end(), nMark);
        out.assign(sheet.objects.begin() + (at - sheet.orders.begin()), sheet.objects.end());
    }

private:
    struct SSheet
    {
        explicit SSheet(double dCell) : grid(dCell) {}
        std::vector<T*> objects;
        std::vector<std::uint64_t> orders;
        CBoxGrid<T*> grid;
    };
    struct SEntry
    {
        const CSheetBase* pSheet = nullptr;
        std::uint64_t nOrder = 0;
    };
    // Boxes are tested with the linear tolerance; a little more guards the cell borders.
    static constexpr double kSlack = VXGeometry::LINEAR_TOLERANCE + 1e-3;

    void PlaceBox(CBoxGrid<T*>& grid, T* pObject, std::uint64_t nOrder) const
    {
        CDPoint corner1;
        CDPoint corner2;
        if (m_fnBox(*pObject, corner1, corner2))
            grid.Place(pObject, nOrder, corner1, corner2);
        else
            grid.Remove(pObject);
    }

    void Enter(T* pObject, const SEntry& entry)
    {
        if (!entry.pSheet)
            return;
        SSheet& sheet = m_sheets.try_emplace(entry.pSheet, m_dCell).first->second;
        // An object that changed sheets takes its place among the new sheet's by its order.
        const auto at = std::lower_bound(sheet.orders.begin(), sheet.orders.end(), entry.nOrder);
        sheet.objects.insert(sheet.objects.begin() + (at - sheet.orders.begin()), pObject);
        sheet.orders.insert(at, entry.nOrder);
        PlaceBox(sheet.grid, pObject, entry.nOrder);
    }

    void Leave(const T* pObject, const SEntry& entry)
    {
        const auto it = m_sheets.find(entry.pSheet);
        if (it == m_sheets.end())
            return;
        SSheet& sheet = it->second;
        const auto at = std::lower_bound(sheet.orders.begin(), sheet.orders.end(), entry.nOrder);
        if (at != sheet.orders.end() && *at == entry.nOrder) {
            sheet.objects.erase(sheet.objects.begin() + (at - sheet.orders.begin()));
            sheet.orders.erase(at);
        }
        sheet.grid.Remove(const_cast<T*>(pObject));
        if (sheet.objects.empty())
            m_sheets.erase(it);
    }

    double m_dCell;
    FnBox m_fnBox;
    std::unordered_map<const T*, SEntry> m_entries;
    std::unordered_map<const CSheetBase*, SSheet> m_sheets;
    std::uint64_t m_nNextOrder = 0;
};

#pragma once

// Terminal-strip tables (identifier kind 26). The tables are held in memory, indexed by id; their
// stream records come with the drawn tables themselves.

#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"
#include "main/terminals/ugoterminal.h"

#include <array>
#include <vector>

class CUGOTerminalContainer : public CPendingContainer,
                              public CHeldObjects<std::uint32_t, CUGOTerminal>
{
public:
    CUGOTerminalContainer() : CPendingContainer("CUGOTerminalContainer") {}

    // A new table with a new id of kind 26 on the sheet at the point.
    CUGOTerminal* CreateTable(CSheetBase* pSheet, const CDPoint& point,
                              const std::array<bool, 4>& flags);
    CUGOTerminal* GetUGOTerminalByID(std::uint32_t nID) const { return Find(nID); }
    // Removes the table with the id; false when there was none.
    bool DeleteTable(std::uint32_t nID) { return RemoveByID(nID); }
    // The tables in container order.
    std::vector<CUGOTerminal*> GetTables() const;
    // The first table of the strip on the sheet, or null.
    CUGOTerminal* FindOnSheet(const CSheetBase* pSheet, const CTerminal* pStrip) const;
    // The table element under a point: the first point, in container order, within 0.0002 of
    // it among the tables of the sheet (their points of kind 3 for types 1 and 3, else of kind
    // 4). False when there is none.
    struct CHit
    {
        CUGOTerminal* pTable = nullptr;
        CDPointID point;
    };
    bool HitTest(const CSheetBase* pSheet, const CDPoint& point, std::int32_t nType,
                 CHit& hit) const;

    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }
};

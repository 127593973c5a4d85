#pragma once

// The project's cache of symbol descriptions, one per symbol GUID, for circuit symbols and (a
// second instance) for connection-diagram symbols. A description is read from the component
// database on first use, saved with the project and dropped when no symbol uses it any more.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/ugoe3description.h"

#include <functional>
#include <vector>

// What the symbols of a description need kept when it is refreshed: whether any symbol uses it,
// and the clamp numbers at which their symbols have lines connected.
struct SDescriptionUse
{
    bool bUsed = false;
    std::vector<std::uint32_t> clampNumbers;
};

class CUE3DContainer : public CCommonContainer<QUuid, CUGOE3Description>
{
public:
    // Items are read by Load itself.
    bool LoadItem(CProjectLoadStruct&) override { return true; }

    // Stores a copy unless the GUID is held; the use count is left to the symbols.
    void AddIfMissing(const CUGOE3Description& description);
    // 0 when the description of the GUID is held afterwards, else the code of the database read;
    // nothing is added then.
    int LoadDescription(const QUuid& guid);

    // Reads every description afresh from the component database. One that differs is replaced
    // (keeping its GUID and uses, marked refreshed) when no symbol uses it, or when the new copy
    // has the same fields, no coinciding clamps and, where lines are connected, the same places
    // of those clamps and the same potential rule. The GUIDs go to the two lists, emptied
    // first; a description that cannot be read is skipped.
    void RefreshFromDatabase(const std::function<SDescriptionUse(const QUuid&)>& use,
                             std::vector<QUuid>& refreshed, std::vector<QUuid>& kept);

    // The count (32-bit), then every description's name (NUL-terminated) and record.
    void Save(omemstream& out) const override;
    // False at the first record that does not read: the descriptions before it stay, the damaged
    // one is taken out again.
    bool Load(CProjectLoadStruct& ls) override;
};

#pragma once

// The project's location-drawing view descriptions, keyed by GUID: read from the component
// database when an apparatus description or a placement needs one, saved with the project.

#include "main/items/appe7description.h"
#include "main/items/container/commoncontainer.h"

class CAE7DContainer : public CCommonContainer<QUuid, CAppE7Description>
{
public:
    // Items are read by Load itself.
    bool LoadItem(CProjectLoadStruct&) override { return true; }

    // Stores a copy unless the GUID is held; answers the held description.
    CAppE7Description* Add(const CAppE7Description& description);
    // 0 when the description of the GUID is held afterwards, else the code of the database read
    // (9 for a missing one); nothing is added then.
    int LoadFromDB(const QUuid& guid);
    // Removes the description unless an apparatus description of the project names it; true when
    // it is not held afterwards.
    bool RemoveIfUnused(const QUuid& guid);

    // The count (32-bit), then every description's name (NUL-terminated) and record.
    void Save(omemstream& out) const override;
    // False at the first record that does not read (the descriptions before it stay); of two
    // records with one GUID the first stays.
    bool Load(CProjectLoadStruct& ls) override;
};

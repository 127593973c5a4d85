#pragma once

// Enclosures and surfaces with what is placed on them.

#include "main/enclosures/esurface.h"
#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"

class CEComponents : public CPendingContainer, private CHeldObjects<std::int32_t, CESurface>
{
public:
    CEComponents() : CPendingContainer("CEComponents") {}

    CESurface* AddSurface(std::unique_ptr<CESurface> pSurface)
    {
        const std::int32_t nID = pSurface->GetID();
        return Add(nID, std::move(pSurface));
    }
    // The mounting surface with the id in any enclosure, or null.
    CESurface* GetSurfaceByID(std::int32_t nID) const { return Find(nID); }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }
};

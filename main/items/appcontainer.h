#pragma once

// Apparatus (identifier kind 11).

#include "main/items/apparatus.h"
#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"

class CAppContainer : public CPendingContainer, public CHeldObjects<std::uint32_t, CApparatus>
{
public:
    CAppContainer() : CPendingContainer("CAppContainer") {}

    CApparatus* Add(std::unique_ptr<CApparatus> pApparatus)
    {
        const std::uint32_t nID = pApparatus->GetID();
        return CHeldObjects::Add(nID, std::move(pApparatus));
    }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }
};

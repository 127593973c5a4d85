#pragma once

// Cables (identifier kind 22).

#include "main/items/cable.h"
#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"

class CCableContainer : public CPendingContainer, public CHeldObjects<std::uint32_t, CCable>
{
public:
    static constexpr int kIDKind = 22;

    CCableContainer() : CPendingContainer("CCableContainer") {}

    CCable* Add(std::unique_ptr<CCable> pCable)
    {
        const std::uint32_t nID = pCable->GetID();
        return CHeldObjects::Add(nID, std::move(pCable));
    }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }
};

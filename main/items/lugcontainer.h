#pragma once

// Lugs (identifier kind 23).

#include "main/items/lug.h"
#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"

class CLugContainer : public CPendingContainer, public CHeldObjects<std::uint32_t, CLug>
{
public:
    CLugContainer() : CPendingContainer("CLugContainer") {}

    CLug* Add(std::unique_ptr<CLug> pLug)
    {
        const std::uint32_t nID = pLug->GetID();
        return CHeldObjects::Add(nID, std::move(pLug));
    }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }
};

#pragma once

// Cable descriptions, keyed by GUID.

#include "main/items/cabledescription.h"
#include "main/items/container/commoncontainer.h"
#include "main/items/memoryonly.h"
#include "main/project/pendingcontainer.h"

class CCDContainer : public CPendingContainer,
                     public CHeldObjects<QUuid, CCableDescription, CGuidLess>
{
public:
    CCDContainer() : CPendingContainer("CCDContainer") {}

    CCableDescription* Add(std::unique_ptr<CCableDescription> pDescription)
    {
        const QUuid guid = pDescription->GetGUID();
        return CHeldObjects::Add(guid, std::move(pDescription));
    }
    // Gives back one use of a description; it is removed when no use is left.
    void Release(const QUuid& guid)
    {
        if (CCableDescription* pDescription = Find(guid);
            pDescription && pDescription->ReleaseRef() < 1)
            RemoveByID(guid);
    }
    void Save(omemstream& out) const
    {
        RefuseUnstorableObjects(GetName(), GetHeldCount());
        CPendingContainer::Save(out);
    }
};

#pragma once

// A component description that a GUID-keyed container may hold: setting its GUID re-keys the
// container first.

#include "main/items/container/commoncontaineritembase.h"
#include "main/items/description/commonitemdescription.h"

template <class C>
class CContainedDescription : public CCommonItemDescription, public CCommonContainerItemBase<C>
{
public:
    void SetGUID(const QUuid& guid) override
    {
        if (C* pStore = this->GetItemContainer())
            pStore->ChangeKey(static_cast<typename C::Item*>(this), guid);
        CCommonItemDescription::SetGUID(guid);
    }
};

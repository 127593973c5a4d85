#pragma once

// The update of a project's descriptions of one kind from the component database: each held
// description is read afresh; one that differs takes the fresh copy over and is reported with a
// change record.

#include "main/items/container/commondescriptioncontainer.h"
#include "main/project/itemchangerecord.h"

#include <cstdint>
#include <vector>

// bSkipNullGUID: a fresh copy without a GUID is not taken. isSame(held, fresh, changes) marks the
// differences; takeOver(held, fresh, record) takes the fresh copy over.
template <class D, class Same, class TakeOver>
void UpdateDescriptionsFromDB(CCommonDescriptionContainer<D>& descriptions, int nKind,
                              bool bSkipNullGUID, std::vector<ItemChangeRecord>& changes,
                              Same isSame, TakeOver takeOver)
{
    for (D& held : descriptions) {
        D fresh;
        ItemChangeRecord record;
        record.m_nKind = nKind;
        if (fresh.LoadFromDB(held.GetGUID()) != 0)
            continue;
        if (bSkipNullGUID && fresh.GetGUID().isNull())
            continue;
        if (isSame(held, fresh, record.m_nChanges))
            continue;
        record.m_bUpdated = true;
        record.m_sTypeName = held.GetFullName();
        takeOver(held, fresh, record);
        changes.push_back(record);
    }
}

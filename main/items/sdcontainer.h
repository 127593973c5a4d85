#pragma once

// Sheath descriptions, keyed by GUID. The default description is held from construction on,
// with a use of the container's own, so it never leaves.

#include "main/items/container/itemdescriptioncontainer.h"
#include "main/items/sheathdescription.h"

class CSDContainer : public CItemDescriptionContainer<CSheathDescription>
{
public:
    CSDContainer();

    CSheathDescription* GetDefault() { return Find(kDefaultSheathGUID); }

protected:
    // The stored default description is dropped: the one made at construction stays.
    bool Keep(const CSheathDescription& description) override;
};

template <>
CCommonDescriptionContainer<CSheathDescription>*
ProjectDescriptionContainer<CSheathDescription>(CProject& project);

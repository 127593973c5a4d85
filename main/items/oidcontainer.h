#pragma once

// Descriptions of other items, keyed by GUID.

#include "main/items/container/itemdescriptioncontainer.h"
#include "main/items/oidescription.h"

class COIDContainer : public CItemDescriptionContainer<COIDescription>
{
};

template <>
CCommonDescriptionContainer<COIDescription>*
ProjectDescriptionContainer<COIDescription>(CProject& project);

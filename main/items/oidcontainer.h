#pragma once

// Descriptions of other items, keyed by GUID.

#include "main/items/oidescription.h"
#include "main/items/container/itemdescriptioncontainer.h"

class COIDContainer : public CItemDescriptionContainer<COIDescription>
{
};

template <>
CCommonDescriptionContainer<COIDescription>* ProjectDescriptionContainer<COIDescription>(CProject& project);

#pragma once

// Lug descriptions, keyed by GUID.

#include "main/items/container/itemdescriptioncontainer.h"
#include "main/items/lugdescription.h"

class CLDContainer : public CItemDescriptionContainer<CLugDescription>
{
};

template <>
CCommonDescriptionContainer<CLugDescription>*
ProjectDescriptionContainer<CLugDescription>(CProject& project);

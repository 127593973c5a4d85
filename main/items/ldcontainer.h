#pragma once

// Lug descriptions, keyed by GUID.

#include "main/items/lugdescription.h"
#include "main/items/container/itemdescriptioncontainer.h"

class CLDContainer : public CItemDescriptionContainer<CLugDescription>
{
};

template <>
CCommonDescriptionContainer<CLugDescription>* ProjectDescriptionContainer<CLugDescription>(CProject& project);

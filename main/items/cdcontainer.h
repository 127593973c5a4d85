#pragma once

// Cable descriptions, keyed by GUID.

#include "main/items/cabledescription.h"
#include "main/items/container/itemdescriptioncontainer.h"

class CCDContainer : public CItemDescriptionContainer<CCableDescription>
{
};

template <>
CCommonDescriptionContainer<CCableDescription>*
ProjectDescriptionContainer<CCableDescription>(CProject& project);

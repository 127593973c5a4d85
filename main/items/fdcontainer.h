#pragma once

// Fastener descriptions, keyed by GUID.

#include "main/items/container/itemdescriptioncontainer.h"
#include "main/items/fastenerdescription.h"

class CFDContainer : public CItemDescriptionContainer<CFastenerDescription>
{
};

template <>
CCommonDescriptionContainer<CFastenerDescription>*
ProjectDescriptionContainer<CFastenerDescription>(CProject& project);

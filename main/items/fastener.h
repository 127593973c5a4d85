#pragma once

// CFastener0

#include "main/items/fastenerdescription.h"
#include "main/items/container/commonnonappitem.h"

class CFastenerContainer;

class CFastener : public CCommonNonAppItem<CFastenerDescription, CFastenerContainer>
{
public:
    using CCommonNonAppItem::CCommonNonAppItem;
};

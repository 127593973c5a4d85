#pragma once

// CFastener0

#include "main/items/container/commonnonappitem.h"
#include "main/items/fastenerdescription.h"

class CFastenerContainer;

class CFastener : public CCommonNonAppItem<CFastenerDescription, CFastenerContainer>
{
public:
    using CCommonNonAppItem::CCommonNonAppItem;
};

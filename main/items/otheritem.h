#pragma once

// COtherItem0

#include "main/items/oidescription.h"
#include "main/items/container/commonnonappitem.h"

class COIContainer;

class COtherItem : public CCommonNonAppItem<COIDescription, COIContainer>
{
public:
    using CCommonNonAppItem::CCommonNonAppItem;
};

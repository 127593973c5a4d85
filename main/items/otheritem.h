#pragma once

// COtherItem0

#include "main/items/container/commonnonappitem.h"
#include "main/items/oidescription.h"

class COIContainer;

class COtherItem : public CCommonNonAppItem<COIDescription, COIContainer>
{
public:
    using CCommonNonAppItem::CCommonNonAppItem;
};

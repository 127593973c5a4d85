#pragma once

// CLug0

#include "main/items/lugdescription.h"
#include "main/items/container/commonnonappitem.h"

class CLugContainer;

class CLug : public CCommonNonAppItem<CLugDescription, CLugContainer>
{
public:
    using CCommonNonAppItem::CCommonNonAppItem;
};

#pragma once

// CLug0

#include "main/items/container/commonnonappitem.h"
#include "main/items/lugdescription.h"

class CLugContainer;

class CLug : public CCommonNonAppItem<CLugDescription, CLugContainer>
{
public:
    using CCommonNonAppItem::CCommonNonAppItem;
};

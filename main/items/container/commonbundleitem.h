#pragma once

// Base of the items that bundle wires: cables and sheaths.

#include "main/items/container/commonnonappitem.h"

template <class D, class C>
class CCommonBundleItem : public CCommonNonAppItem<D, C>
{
public:
    using CCommonNonAppItem<D, C>::CCommonNonAppItem;
};

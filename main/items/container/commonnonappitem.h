#pragma once

// Base of the component items other than apparatus: lugs, fasteners and other items directly,
// cables and sheaths through the bundle item.

#include "main/items/container/commonitem.h"

template <class D, class C>
class CCommonNonAppItem : public CCommonItem<D, C>
{
public:
    using CCommonItem<D, C>::CCommonItem;
};

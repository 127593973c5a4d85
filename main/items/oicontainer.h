#pragma once

// Other items (identifier kind 16).

#include "main/items/otheritem.h"
#include "main/items/oidcontainer.h"
#include "main/items/container/nonappitemcontainer.h"

class COIContainer : public CNonAppItemContainer<COtherItem>
{
public:
    static constexpr int kIDKind = 16;

    COIContainer() : CNonAppItemContainer(kIDKind) {}
};

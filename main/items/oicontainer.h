#pragma once

// Other items (identifier kind 16).

#include "main/items/container/nonappitemcontainer.h"
#include "main/items/oidcontainer.h"
#include "main/items/otheritem.h"

class COIContainer : public CNonAppItemContainer<COtherItem>
{
public:
    static constexpr int kIDKind = 16;

    COIContainer() : CNonAppItemContainer(kIDKind) {}
};

#pragma once

// Lugs (identifier kind 23).

#include "main/items/container/nonappitemcontainer.h"
#include "main/items/ldcontainer.h"
#include "main/items/lug.h"

class CLugContainer : public CNonAppItemContainer<CLug>
{
public:
    static constexpr int kIDKind = 23;

    CLugContainer() : CNonAppItemContainer(kIDKind) {}
};

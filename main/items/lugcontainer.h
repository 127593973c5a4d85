#pragma once

// Lugs (identifier kind 23).

#include "main/items/lug.h"
#include "main/items/ldcontainer.h"
#include "main/items/container/nonappitemcontainer.h"

class CLugContainer : public CNonAppItemContainer<CLug>
{
public:
    static constexpr int kIDKind = 23;

    CLugContainer() : CNonAppItemContainer(kIDKind) {}
};

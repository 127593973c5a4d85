#pragma once

// Fasteners (identifier kind 25).

#include "main/items/container/nonappitemcontainer.h"
#include "main/items/fastener.h"
#include "main/items/fdcontainer.h"

class CFastenerContainer : public CNonAppItemContainer<CFastener>
{
public:
    static constexpr int kIDKind = 25;

    CFastenerContainer() : CNonAppItemContainer(kIDKind) {}
};

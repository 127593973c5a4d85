#pragma once

// Cross-reference and cable-mark symbols (identifier kind 13).

#include "main/project/pendingcontainer.h"

class CCrossRefUGOContainer : public CPendingContainer
{
public:
    CCrossRefUGOContainer() : CPendingContainer("CCrossRefUGOContainer") {}
};

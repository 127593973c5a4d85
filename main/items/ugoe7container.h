#pragma once

// Location-diagram symbols (identifier kind 31).

#include "main/project/pendingcontainer.h"

class CUGOE7Container : public CPendingContainer
{
public:
    CUGOE7Container() : CPendingContainer("CUGOE7Container") {}
};

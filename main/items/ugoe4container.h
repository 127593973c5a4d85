#pragma once

// Connection-diagram symbols (identifier kind 32).

#include "main/project/pendingcontainer.h"

class CUGOE4Container : public CPendingContainer
{
public:
    CUGOE4Container() : CPendingContainer("CUGOE4Container") {}
};

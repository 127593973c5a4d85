#pragma once

// Circuit-diagram symbols (identifier kind 5).

#include "main/project/pendingcontainer.h"

class CUGOE3Container : public CPendingContainer
{
public:
    CUGOE3Container() : CPendingContainer("CUGOE3Container") {}
};

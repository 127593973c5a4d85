#pragma once

// Enclosures and surfaces with what is placed on them.

#include "main/project/pendingcontainer.h"

class CEComponents : public CPendingContainer
{
public:
    CEComponents() : CPendingContainer("CEComponents") {}
};

#pragma once

// Fasteners (identifier kind 25).

#include "main/project/pendingcontainer.h"

class CFastenerContainer : public CPendingContainer
{
public:
    CFastenerContainer() : CPendingContainer("CFastenerContainer") {}
};

#pragma once

// The line network (identifier kind 1).

#include "main/project/pendingcontainer.h"

class CLContainer : public CPendingContainer
{
public:
    CLContainer() : CPendingContainer("CLContainer") {}
};

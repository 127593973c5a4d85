#pragma once

// Cables (identifier kind 22).

#include "main/project/pendingcontainer.h"

class CCableContainer : public CPendingContainer
{
public:
    CCableContainer() : CPendingContainer("CCableContainer") {}
};

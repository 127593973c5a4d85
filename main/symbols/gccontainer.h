#pragma once

// Grouping symbols: screens, twists, cables drawn as groups (identifier kind 39).

#include "main/project/pendingcontainer.h"

class CGCContainer : public CPendingContainer
{
public:
    CGCContainer() : CPendingContainer("CGCContainer") {}
};

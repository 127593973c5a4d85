#pragma once

// Cyclogram fragments (identifier kind 34).

#include "main/project/pendingcontainer.h"

class CFContainer : public CPendingContainer
{
public:
    CFContainer() : CPendingContainer("CFContainer") {}
};

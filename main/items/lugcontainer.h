#pragma once

// Lugs (identifier kind 23).

#include "main/project/pendingcontainer.h"

class CLugContainer : public CPendingContainer
{
public:
    CLugContainer() : CPendingContainer("CLugContainer") {}
};

#pragma once

// Clamp symbols (identifier kind 18, shared with the clamps).

#include "main/project/pendingcontainer.h"

class CUGOClampContainer : public CPendingContainer
{
public:
    CUGOClampContainer() : CPendingContainer("CUGOClampContainer") {}
};

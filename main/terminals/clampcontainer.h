#pragma once

// Clamps of terminal strips (identifier kind 18).

#include "main/project/pendingcontainer.h"

class CClampContainer : public CPendingContainer
{
public:
    CClampContainer() : CPendingContainer("CClampContainer") {}
};

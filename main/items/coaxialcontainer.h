#pragma once

// Coaxial connections (identifier kind 36).

#include "main/project/pendingcontainer.h"

class CCoaxialContainer : public CPendingContainer
{
public:
    CCoaxialContainer() : CPendingContainer("CCoaxialContainer") {}
};

#pragma once

// Connection points and line ends (kind 3) and connection tables (kind 40).

#include "main/project/pendingcontainer.h"

class CPContainer : public CPendingContainer
{
public:
    CPContainer() : CPendingContainer("CPContainer") {}
};

#pragma once

// Potential nodes, the nets of the project (identifier kind 12).

#include "main/project/pendingcontainer.h"

class CPUContainer : public CPendingContainer
{
public:
    CPUContainer() : CPendingContainer("CPUContainer") {}
};

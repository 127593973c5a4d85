#pragma once

// CPlanka symbols (identifier kind 38).

#include "main/project/pendingcontainer.h"

class CPlankaContainer : public CPendingContainer
{
public:
    CPlankaContainer() : CPendingContainer("CPlankaContainer") {}
};

#pragma once

// Jumpers (identifier kind 7).

#include "main/project/pendingcontainer.h"

class CJumperContainer : public CPendingContainer
{
public:
    CJumperContainer() : CPendingContainer("CJumperContainer") {}
};

#pragma once

// Terminal-strip tables (identifier kind 26).

#include "main/project/pendingcontainer.h"

class CUGOTerminalContainer : public CPendingContainer
{
public:
    CUGOTerminalContainer() : CPendingContainer("CUGOTerminalContainer") {}
};

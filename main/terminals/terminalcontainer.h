#pragma once

// Terminal strips (identifier kind 30).

#include "main/project/pendingcontainer.h"

class CTerminalContainer : public CPendingContainer
{
public:
    CTerminalContainer() : CPendingContainer("CTerminalContainer") {}
};

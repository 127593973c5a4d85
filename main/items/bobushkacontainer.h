#pragma once

// CBobushka symbols (identifier kind 37).

#include "main/project/pendingcontainer.h"

class CBobushkaContainer : public CPendingContainer
{
public:
    CBobushkaContainer() : CPendingContainer("CBobushkaContainer") {}
};

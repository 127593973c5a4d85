#pragma once

// Other items (identifier kind 16).

#include "main/project/pendingcontainer.h"

class COIContainer : public CPendingContainer
{
public:
    COIContainer() : CPendingContainer("COIContainer") {}
};

#pragma once

// Apparatus (identifier kind 11).

#include "main/project/pendingcontainer.h"

class CAppContainer : public CPendingContainer
{
public:
    CAppContainer() : CPendingContainer("CAppContainer") {}
};

#pragma once

// Descriptions of other items, keyed by GUID.

#include "main/project/pendingcontainer.h"

class COIDContainer : public CPendingContainer
{
public:
    COIDContainer() : CPendingContainer("COIDContainer") {}
};

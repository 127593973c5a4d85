#pragma once

// Lug descriptions, keyed by GUID.

#include "main/project/pendingcontainer.h"

class CLDContainer : public CPendingContainer
{
public:
    CLDContainer() : CPendingContainer("CLDContainer") {}
};

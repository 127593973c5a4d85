#pragma once

// Cable descriptions, keyed by GUID.

#include "main/project/pendingcontainer.h"

class CCDContainer : public CPendingContainer
{
public:
    CCDContainer() : CPendingContainer("CCDContainer") {}
};

#pragma once

// Fastener descriptions, keyed by GUID.

#include "main/project/pendingcontainer.h"

class CFDContainer : public CPendingContainer
{
public:
    CFDContainer() : CPendingContainer("CFDContainer") {}
};

#pragma once

// Sheath descriptions, keyed by GUID.

#include "main/project/pendingcontainer.h"

class CSDContainer : public CPendingContainer
{
public:
    CSDContainer() : CPendingContainer("CSDContainer") {}
};

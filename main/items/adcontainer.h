#pragma once

// Apparatus descriptions, keyed by GUID.

#include "main/project/pendingcontainer.h"

class CADContainer : public CPendingContainer
{
public:
    CADContainer() : CPendingContainer("CADContainer") {}
};

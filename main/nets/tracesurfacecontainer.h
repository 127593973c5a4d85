#pragma once

// Hops of nets between enclosure surfaces.

#include "main/project/pendingcontainer.h"

class CTraceSurfaceContainer : public CPendingContainer
{
public:
    CTraceSurfaceContainer() : CPendingContainer("CTraceSurfaceContainer") {}
};

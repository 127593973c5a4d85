#pragma once

// Hops of nets between enclosure surfaces.

#include "main/project/pendingcontainer.h"

#include <cstdint>

class CTraceSurfaceContainer : public CPendingContainer
{
public:
    CTraceSurfaceContainer() : CPendingContainer("CTraceSurfaceContainer") {}

    // Needed by enclosures. The container holds no hops yet: none runs to or from a surface.
    void DeleteSurfaceHops(std::uint32_t /*nSurfaceID*/) {}
};

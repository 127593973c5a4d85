#pragma once

// Cyclogram fragments (identifier kind 34).

#include "main/project/pendingcontainer.h"

class CFContainer : public CPendingContainer
{
public:
    CFContainer() : CPendingContainer("CFContainer") {}

    // Removes the fragment with the identifier; false when the container does not hold it, as
    // it holds none until the cyclograms bring their records.
    bool Remove(std::uint32_t /*nID*/) { return false; }
};

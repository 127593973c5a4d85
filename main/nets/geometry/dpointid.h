#pragma once

// A point with an identifier whose meaning belongs to the owner of the list (symbol descriptions
// keep their clamp points this way).

#include "main/nets/geometry/dpoint.h"

#include <cstdint>

class CDPointID
{
public:
    CDPointID() = default;
    CDPointID(const CDPoint& pt, std::uint32_t nID) : point(pt), id(nID) {}
    CDPointID(const CDPointID&) = default;
    CDPointID& operator=(const CDPointID&) = default;
    virtual ~CDPointID() = default;

    CDPoint point;
    std::uint32_t id = 0;
};

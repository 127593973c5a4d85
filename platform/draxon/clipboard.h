#pragma once

// What the host's copy and cut leave for its paste: drawing objects with their contents, placed
// at the top of the document they came from, without attributes or a library's binding.

#include "platform/draxon/draxontypes.h"

#include <vector>

namespace Draxon {

struct CClipObject
{
    CObjectData data;
    std::vector<CClipObject> children;
};

} // namespace Draxon

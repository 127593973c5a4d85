#pragma once

// Whether a net's wires join all its ends as one tree.

#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"

inline bool IsTraceComplete(CRCContainer& wires, const CPU& node)
{
    CTracePath path;
    QString sClamp;
    return wires.CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr,
                                    true) == 1;
}

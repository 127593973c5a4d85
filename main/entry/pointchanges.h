#pragma once

// The hand-over of the connection-point changes that a placement command gathered.

#include "main/lines/pointchanges.h"

// Sends the gathered changes to the host's main window, whose handler draws them once and
// empties the set; nothing when none was gathered.
void FlushPendingPointChanges(std::uint8_t nFlag);

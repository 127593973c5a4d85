#pragma once

// The order in which the apparatus ends of one surface are wired from the schematic.

#include "main/nets/realconnectionbase.h"

// A strict order: designations from the last to the first; within one designation numbered
// parts before the first part, then part names up, then clamp names down.
bool ComesFirstInSchemeWiring(const CRealConnectionBase::CCOA& x,
                              const CRealConnectionBase::CCOA& y);

#pragma once

// The project's holder of the PLC project: nodes, journal, settings, memory steps, blocks,
// cabinets, modules, documents.

#include "main/project/pendingplcdata.h"

class CZEVProjectContainer : public CPendingPLCData
{
public:
    CZEVProjectContainer() : CPendingPLCData("CZEVProjectContainer") {}
};

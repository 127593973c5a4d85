#pragma once

// The project's holder of the data of the PLC model in use: address space, modules, blocks and
// their bindings.

#include "main/project/pendingplcdata.h"

class CZEVModelContainer : public CPendingPLCData
{
public:
    CZEVModelContainer() : CPendingPLCData("CZEVModelContainer") {}
};

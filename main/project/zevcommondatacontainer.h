#pragma once

// The project's holder of the common catalogue data of the PLC modules: position codes, text lists,
// symbols.

#include "main/project/pendingplcdata.h"

class CZEVCommonDataContainer : public CPendingPLCData
{
public:
    CZEVCommonDataContainer() : CPendingPLCData("CZEVCommonDataContainer") {}
};

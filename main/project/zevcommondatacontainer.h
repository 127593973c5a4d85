#pragma once

// The project's holder of the common catalogue data of the PLC modules: position codes, text lists,
// symbols.

#include "main/project/zevdataholder.h"
#include "plc/data/commalldata.h"

class CZEVCommonDataContainer : public CZEVDataHolder<CcommAllData>
{
};

#pragma once

// The project's holder of the data of the PLC model in use: address space, modules, blocks and
// their bindings.

#include "main/project/zevdataholder.h"
#include "plc/data/zevalldataonemodel.h"

class CZEVModelContainer : public CZEVDataHolder<CzevAllDataOneModel>
{
};

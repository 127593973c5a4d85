#pragma once

// The project's holder of the PLC project: nodes, journal, settings, memory steps, blocks,
// cabinets, modules, documents.

#include "main/project/zevdataholder.h"
#include "plc/data/vg2project.h"

class CZEVProjectContainer : public CZEVDataHolder<Cvg2Project>
{
};

#include "main/symbols/zonepartition.h"

#include "main/symbols/zpaxis.h"

CZonePartition::CZonePartition(std::uint32_t nID, CGraphSheet* pSheet)
    : CMacroObject(kKind, nID, pSheet)
{
}

CZonePartition::~CZonePartition() = default;

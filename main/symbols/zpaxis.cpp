#include "main/symbols/zpaxis.h"

CZPAxis::CZPAxis(std::uint32_t nID, CGraphSheet* pSheet, CZonePartition* pOwner)
    : CMacroObject(kKind, nID, pSheet), m_pOwner(pOwner)
{
}

// Both ends of one wire changed by its id; the wire is filed again under its new clamps.

#include "main/nets/rccontainer.h"

bool CRCContainer::SetAAEnds(std::uint32_t nID, CPart* pPart1, const QString& sClamp1,
                             CPart* pPart2, const QString& sClamp2)
{
    CRealConnectionAA* pWire = FindAA(nID);
    if (!pWire)
        return false;
    pWire->SetEnds({pPart1, sClamp1}, {pPart2, sClamp2});
    return true;
}

bool CRCContainer::SetATEnds(std::uint32_t nID, CPart* pPart, const QString& sClamp, CClamp* pClamp,
                             std::uint8_t nSide)
{
    CRealConnectionAT* pWire = FindAT(nID);
    if (!pWire)
        return false;
    pWire->SetEnds({pPart, sClamp}, {pClamp, nSide});
    return true;
}

bool CRCContainer::SetTTEnds(std::uint32_t nID, CClamp* pClamp1, std::uint8_t nSide1,
                             CClamp* pClamp2, std::uint8_t nSide2)
{
    CRealConnectionTT* pWire = FindTT(nID);
    if (!pWire)
        return false;
    pWire->SetEnds({pClamp1, nSide1}, {pClamp2, nSide2});
    return true;
}

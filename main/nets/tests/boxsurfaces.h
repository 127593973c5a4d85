#pragma once

// Surfaces in named enclosures, and apparatus placed on them, for the wiring tests.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"

#include <QString>

#include <cstdint>

// A surface with the id in the enclosure of the name, the enclosure made on first use.
inline CESurface* AddBoxSurface(CEComponents& enclosures, const QString& sBox, std::uint32_t nID,
                                const QString& sName)
{
    CEBox* pBox = enclosures.GetBoxByName(sBox);
    if (!pBox)
        pBox = enclosures.AddBox(sBox, {}, {}, {}, {});
    CESurface* pSurface = pBox->AddSurface(sName, {}, {}, {}, {});
    pSurface->SetID(nID);
    return pSurface;
}

inline void PlaceApparatus(CApparatus* pApparatus, CESurface* pSurface)
{
    pSurface->AddApparatus(pApparatus);
    pApparatus->SetSurface(pSurface);
}

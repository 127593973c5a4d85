#pragma once

// A mounting surface with a given id in the test enclosure "Ш", made on first use.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"

inline CESurface* AddTestSurface(CEComponents& enclosures, std::uint32_t nID, const QString& sName)
{
    CEBox* pBox = enclosures.GetBoxByName(QStringLiteral("Ш"));
    if (!pBox)
        pBox = enclosures.AddBox(QStringLiteral("Ш"), {}, {}, {}, {});
    CESurface* pSurface = pBox->AddSurface(sName, {}, {}, {}, {});
    pSurface->SetID(nID);
    return pSurface;
}

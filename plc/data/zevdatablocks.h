#pragma once

// A physical block of the PLC model with its places for modules.

#include "plc/data/zevdataplaceformodul.h"

class VG2DATA_EXPORT CzevDataBlocks : public CDataBaseZEV
{
public:
    CzevDataBlocks() = default;
    CzevDataBlocks(const CzevDataBlocks&) = default;
    CzevDataBlocks& operator=(const CzevDataBlocks&) = default;
    virtual ~CzevDataBlocks() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Group 8; every block needs a place for an input and one for an output module.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    QString m_sFullName;
    QString m_sShortName;
    Cvg2PtrList<CzevDataPlaceForModul> m_listPlace;
};

#pragma once

// A block of the PLC with its module places.

#include "plc/data/elementplacembl.h"
#include "plc/data/vg2ptrlist.h"

class VG2DATA_EXPORT CElementMBL : public CDataBase
{
public:
    CElementMBL() = default;
    CElementMBL(const CElementMBL&) = default;
    // Copies the name and appends copies of the other's places to its own (blocks are assigned
    // only when new); assigning a block to itself changes nothing.
    CElementMBL& operator=(const CElementMBL& other);
    virtual ~CElementMBL() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    // The model's block code and name as code " - " name.
    QString m_sName;
    Cvg2PtrList<CElementPlaceMBL> m_listPlace;
};

#pragma once

// A place for one module in a block of the PLC model.

#include "plc/data/zevdatamdlreal.h"

class VG2DATA_EXPORT CzevDataPlaceForModul : public CDataBaseZEV
{
public:
    CzevDataPlaceForModul() = default;
    CzevDataPlaceForModul(const CzevDataPlaceForModul&) = default;
    CzevDataPlaceForModul& operator=(const CzevDataPlaceForModul&) = default;
    virtual ~CzevDataPlaceForModul() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Group 8; lowers the model's status.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    QString m_sName;
    TYPE_REAL_MDL_ZEV m_nKind = MDL_SYSTEM;
    // Address the place fixes for its module; empty: none.
    QString m_sAddr;
};

#pragma once

// The graphic symbols that apparatus of one position code may take in the operation program.

#include "plc/data/vg2ptrlist.h"
#include "plc/data/zevdatagoforkpos.h"

class VG2DATA_EXPORT CzevDataComplianceKPOSandGO : public CDataBaseZEV
{
public:
    CzevDataComplianceKPOSandGO() = default;
    CzevDataComplianceKPOSandGO(const CzevDataComplianceKPOSandGO&) = default;
    CzevDataComplianceKPOSandGO& operator=(const CzevDataComplianceKPOSandGO&) = default;
    virtual ~CzevDataComplianceKPOSandGO() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Group 8; a code without symbols lowers the model's status to 10.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    QString m_sKPOS;
    QString m_sId;
    Cvg2PtrList<CzevDataGOforKPOS> m_listGO;
};

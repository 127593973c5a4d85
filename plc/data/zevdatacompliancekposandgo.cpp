#include "plc/data/zevdatacompliancekposandgo.h"

#include "plc/data/collectorerror.h"
#include "plc/data/zevalldataonemodel.h"

bool CzevDataComplianceKPOSandGO::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sId) && ar.Serialize(m_sKPOS) && m_listGO.Serialize(ar);
}

void CzevDataComplianceKPOSandGO::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                                           CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    if (m_listGO.empty()) {
        errors.AddError(GROUP_MODEL, LEVEL_ERROR,
                        QStringLiteral("Для КПОЗ %1 не задано соответствие рисунков на схеме ЭПР.")
                            .arg(m_sKPOS),
                        CNavigationError());
        if (pModel)
            pModel->SetStatusValid(CzevAllDataOneModel::kStatusIncomplete);
    }
    for (const auto& pUse : m_listGO)
        pUse->AutoTest(errors, pCommon, pModel, pProject);
}

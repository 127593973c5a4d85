#include "plc/data/zevdatablocks.h"

#include "plc/data/collectorerror.h"
#include "plc/data/zevalldataonemodel.h"

bool CzevDataBlocks::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sFullName) && ar.Serialize(m_sShortName) && m_listPlace.Serialize(ar);
}

void CzevDataBlocks::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                              CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    const auto report = [&](TYPE_LEVEL_ERROR nLevel, const QString& sText, int nStatus) {
        errors.AddError(GROUP_MODEL, nLevel, sText, CNavigationError());
        if (pModel)
            pModel->SetStatusValid(nStatus);
    };
    if (m_sFullName.isEmpty())
        report(LEVEL_ERROR, QStringLiteral("Не задано полное имя у одного из физических блоков."),
               CzevAllDataOneModel::kStatusIncomplete);
    if (m_sShortName.isEmpty())
        report(LEVEL_ERROR,
               QStringLiteral("Не задано короткое имя у физического блока %1").arg(m_sFullName),
               CzevAllDataOneModel::kStatusIncomplete);
    bool bInput = false;
    bool bOutput = false;
    for (const auto& pPlace : m_listPlace) {
        pPlace->AutoTest(errors, pCommon, pModel, pProject);
        bInput = bInput || pPlace->m_nKind == MDL_INPUT || pPlace->m_nKind == MDL_INPUT_OUTPUT;
        bOutput = bOutput || pPlace->m_nKind == MDL_OUTPUT || pPlace->m_nKind == MDL_INPUT_OUTPUT;
    }
    if (!bInput)
        report(LEVEL_CRITICAL, QStringLiteral("В блоках отсутствуют места для входных модулей"),
               CzevAllDataOneModel::kStatusUnusable);
    if (!bOutput)
        report(LEVEL_CRITICAL, QStringLiteral("В блоках отсутствуют места для выходных модулей"),
               CzevAllDataOneModel::kStatusUnusable);
}

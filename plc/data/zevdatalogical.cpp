#include "plc/data/zevdatalogical.h"

#include "libs/base/vg2archive.h"
#include "plc/data/collectorerror.h"
#include "plc/data/zevalldataonemodel.h"

bool CzevDataLogical::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sId) && ar.Serialize(m_nKind) && ar.Serialize(m_sFullName) &&
           ar.Serialize(m_sKTM) && ar.Serialize(m_sComment) && ar.Serialize(m_sAddrBeg) &&
           ar.Serialize(m_sAddrEnd) && ar.Serialize(m_nDimension) && ar.Serialize(m_nNumBeg) &&
           ar.Serialize(m_nNumEnd) && ar.Serialize(m_nSearchPos) && ar.Serialize(m_nAllocCount);
}

void CzevDataLogical::AutoTest(CCollectorError& errors, CcommAllData*, CzevAllDataOneModel* pModel,
                               Cvg2Project*)
{
    const auto report = [&](TYPE_LEVEL_ERROR nLevel, const QString& sText, int nStatus) {
        errors.AddError(GROUP_MODEL, nLevel, sText, CNavigationError());
        if (pModel)
            pModel->SetStatusValid(nStatus);
    };
    const auto named = [this](const char* pText) {
        return QString::fromUtf8(pText).arg(m_sFullName);
    };
    if (m_sFullName.isEmpty())
        report(LEVEL_ERROR,
               QStringLiteral("Не задано полное имя у одного из логических злементов ПЛК."),
               CzevAllDataOneModel::kStatusIncomplete);
    if (m_sKTM.isEmpty())
        report(LEVEL_CRITICAL, named("Не задано короткое имя у логического злемента ПЛК %1"),
               CzevAllDataOneModel::kStatusUnusable);
    if (m_nDimension > 0 && m_sAddrBeg.isEmpty())
        report(LEVEL_CRITICAL, named("Не задан адрес начала у логического злемента ПЛК %1"),
               CzevAllDataOneModel::kStatusUnusable);
    if (m_nDimension > 0 && m_sAddrEnd.isEmpty())
        report(LEVEL_CRITICAL, named("Не задан адрес конца у логического злемента ПЛК %1"),
               CzevAllDataOneModel::kStatusUnusable);
}

#include "plc/data/zevdataplaceformodul.h"

#include "plc/data/archivefields.h"
#include "plc/data/collectorerror.h"
#include "plc/data/zevalldataonemodel.h"

bool CzevDataPlaceForModul::Serialize(Cvg2Archive& ar)
{
    return SerializeEnum(ar, m_nKind) && ar.Serialize(m_sName) && ar.Serialize(m_sAddr);
}

void CzevDataPlaceForModul::AutoTest(CCollectorError& errors, CcommAllData*,
                                     CzevAllDataOneModel* pModel, Cvg2Project*)
{
    if (!m_sName.isEmpty())
        return;
    errors.AddError(GROUP_MODEL, LEVEL_ERROR,
                    QStringLiteral("Не задано имя у одного из мест в физическом блоке."),
                    CNavigationError());
    if (pModel)
        pModel->SetStatusValid(CzevAllDataOneModel::kStatusIncomplete);
}

#include "plc/data/zevdataaccessory.h"

#include "libs/base/vg2archive.h"
#include "plc/data/collectorerror.h"
#include "plc/data/textforms.h"
#include "plc/data/zevalldataonemodel.h"

CzevDataAccessory::CzevDataAccessory(const CzevDataAccessory& other) : CDataBaseZEV(other)
{
    *this = other;
}

CzevDataAccessory& CzevDataAccessory::operator=(const CzevDataAccessory& other)
{
    m_sGOST = other.m_sGOST;
    m_sGroup = other.m_sGroup;
    m_sName = other.m_sName;
    m_sRecId = other.m_sRecId;
    m_nQuantity = other.m_nQuantity;
    m_sTypeMdl = other.m_sTypeMdl;
    m_bSelected = other.m_bSelected;
    return *this;
}

bool CzevDataAccessory::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sGOST) && ar.Serialize(m_sGroup) && ar.Serialize(m_sName) &&
           ar.Serialize(m_nQuantity) && ar.Serialize(m_sTypeMdl) && ar.Serialize(m_bSelected) &&
           ar.Serialize(m_sRecId);
}

void CzevDataAccessory::AutoTest(CCollectorError& errors, CcommAllData*,
                                 CzevAllDataOneModel* pModel, Cvg2Project*)
{
    const auto report = [&](const QString& sText) {
        errors.AddError(GROUP_MODEL, LEVEL_ERROR, sText, CNavigationError());
        if (pModel)
            pModel->SetStatusValid(CzevAllDataOneModel::kStatusIncomplete);
    };
    if (m_sGroup.isEmpty())
        report(QStringLiteral("Не задана группа у одного из комплектующих изделий ПЛК. %1")
                   .arg(m_sGOST));
    if (m_sName.isEmpty())
        report(QStringLiteral("Не задано Наименование у одного из комплектующих изделий ПЛК. %1")
                   .arg(m_sGroup));
}

void CzevDataAccessory::SS(QString sGOST, QString sName, QString sGroup, int nQuantity,
                           QString sTypeMdl, bool bSelected)
{
    m_sGOST = Vg2Text::TrimBlanks(sGOST);
    m_sName = Vg2Text::TrimBlanks(sName);
    m_sGroup = Vg2Text::TrimBlanks(sGroup);
    m_nQuantity = nQuantity;
    m_sTypeMdl = Vg2Text::TrimBlanks(sTypeMdl);
    m_bSelected = bSelected;
}

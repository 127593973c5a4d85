#include "plc/data/elementsau.h"

#include "plc/data/archivefields.h"
#include "plc/data/collectorerror.h"
#include "plc/data/commalldata.h"
#include "plc/data/vg2project.h"
#include "plc/data/zevalldataonemodel.h"

bool CElementSAU::Serialize(Cvg2Archive& ar)
{
    if (!(ar.Serialize(m_sPos) && ar.Serialize(m_sKTM) && ar.Serialize(m_sAddress) &&
          ar.Serialize(m_bFixAddress) && ar.Serialize(m_sBusLeft) && ar.Serialize(m_sBusRight) &&
          ar.Serialize(m_sPlace) && ar.Serialize(m_sComment) && ar.Serialize(m_sPurpose) &&
          ar.Serialize(m_sApparatus) && ar.Serialize(m_sUGOText2) && ar.Serialize(m_sGuidUGO) &&
          ar.Serialize(m_sUGOText1) && ar.Serialize(m_sWire) && ar.Serialize(m_sAngle) &&
          ar.Serialize(m_nAllocState)))
        return false;
    if (!IsFieldInArchive(ar, 5))
        return true;
    // Each byte travels as it is, in a bool's one byte.
    for (std::uint8_t& byte : m_arrUGOData)
        if (!(ar.IsLoading() ? ar.Read(&byte, 1, nullptr) : ar.Write(&byte, 1)))
            return false;
    return ar.Serialize(m_nUGOData);
}

void CElementSAU::AddError(CCollectorError& errors, const QString& sNode, int nMessage,
                           TYPE_LEVEL_ERROR nLevel)
{
    QString sText;
    switch (nMessage) {
    case 1:
        sText = QStringLiteral("Не задано позиционное обозначение.");
        break;
    case 2:
        sText = QStringLiteral("Некорректное позиционное обозначение %1.").arg(m_sPos);
        break;
    case 3:
        sText = QStringLiteral("У позиционного обозначения %1 нет окончания.").arg(m_sPos);
        break;
    case 4:
        sText = QStringLiteral("У аппарата %1 задан код типа модуля %2, отсутствующий у "
                               "выбранной модели ПЛК.")
                    .arg(m_sPos, m_sKTM);
        break;
    case 5:
        sText = QStringLiteral("У аппарата %1 адрес %2 не соответствует модели ПЛК.")
                    .arg(m_sPos, m_sAddress);
        break;
    case 6:
        sText = QStringLiteral("У аппарата %1 адрес %2 не соответствует коду типа модуля %3.")
                    .arg(m_sPos, m_sAddress, m_sKTM);
        break;
    default:
        break;
    }
    CNavigationError target;
    target.m_sNode = sNode;
    target.m_nKind = CNavigationError::KindApparatus;
    target.m_sText = m_sPos;
    target.m_nNumber = -1;
    errors.AddError(GROUP_SAU_SYNTAX, nLevel, sText, target);
}

void CElementSAU::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                           CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    const QString sNode = pProject ? pProject->m_sCurNode : QString();
    if (m_sPos.isEmpty()) {
        AddError(errors, sNode, 1, LEVEL_ERROR);
    } else if (pCommon) {
        QString sKPOS;
        QString sRest;
        if (!pCommon->POSSplitKPOSandOKPOS(m_sPos, sKPOS, sRest,
                                           pProject ? &pProject->m_config : nullptr))
            AddError(errors, sNode, 2, LEVEL_ERROR);
        else if (sRest.isEmpty())
            AddError(errors, sNode, 3, LEVEL_ERROR);
    }
    if (!pModel)
        return;
    const CzevDataMdlReal* pReal = pModel->GetDataMdlReal(m_sKTM);
    const CzevDataLogical* pLogical = pModel->GetDataLogical(m_sKTM);
    if (!pReal && !pLogical)
        AddError(errors, sNode, 4, LEVEL_ERROR);
    if (m_sAddress.isEmpty())
        return;
    const int n = pModel->m_linAdr.GetNumberForAdress(m_sAddress);
    if (n < 0)
        AddError(errors, sNode, 5, LEVEL_ERROR);
    else if (pReal ? (n < pReal->m_nNumBeg || n > pReal->m_nNumEnd)
                   : pLogical && (n < pLogical->m_nNumBeg || n > pLogical->m_nNumEnd))
        AddError(errors, sNode, 6, LEVEL_ERROR);
}

#include "plc/data/elementprp.h"

#include "plc/data/collectorerror.h"
#include "plc/data/commalldata.h"
#include "plc/data/vg2project.h"
#include "plc/data/zevalldataonemodel.h"

bool CElementPRP::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sPos) && ar.Serialize(m_sCodeGO) && ar.Serialize(m_bLink) &&
           ar.Serialize(m_idGO) && ar.Serialize(m_nLine) && m_listUserData.Serialize(ar) &&
           ar.Serialize(m_nLineKind);
}

void CElementPRP::Clear()
{
    m_sPos.clear();
    m_sCodeGO.clear();
    m_idGO = 0;
    m_bLink = false;
    m_nLineKind = 0;
    m_nLine = 0;
    m_bLive = m_bLinkUp = m_bLinkDown = false;
    m_listUserData.RemoveAll();
}

void CElementPRP::AddError(CCollectorError& errors, const QString& sNode, const QString& sPos,
                           int nRow, int nMessage, TYPE_LEVEL_ERROR nLevel)
{
    static const char* const kTexts[] = {
        "Некорректное позиционное обозначение %1.",
        "У позиционного обозначения %1 нет окончания.",
        "У аппарата %1 не задан вид изображения на схеме.",
        "Аппарата %1 используется неверно (например как контакт на месте катушки или "
        "наоборот.).",
        "Заданный код рисунка схемы не соответствует аппарату %1.",
    };
    const QString sText = nMessage >= 1 && nMessage <= 5
                              ? QString::fromUtf8(kTexts[nMessage - 1]).arg(sPos)
                              : QString();
    CNavigationError target;
    target.m_sNode = sNode;
    target.m_nKind = CNavigationError::KindRow;
    target.m_nNumber = nRow;
    errors.AddError(GROUP_EPR_SYNTAX, nLevel, sText, target);
}

void CElementPRP::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                           CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    if (!m_sPos.isEmpty()) {
        const auto report = [&](int nMessage) {
            AddError(errors, pProject ? pProject->m_sCurNode : QString(), m_sPos,
                     pProject ? pProject->FindKeyForPRP(this) : 0, nMessage, LEVEL_ERROR);
        };
        const qsizetype nDash = m_sPos.indexOf(QLatin1Char('-'));
        const QString sPos = nDash >= 0 ? m_sPos.mid(nDash + 1) : m_sPos;
        QString sKPOS;
        QString sRest;
        if (pCommon) {
            if (!pCommon->POSSplitKPOSandOKPOS(sPos, sKPOS, sRest,
                                               pProject ? &pProject->m_config : nullptr))
                report(1);
            else if (sRest.isEmpty())
                report(2);
        }
        bool bCodeFits = true;
        if (!m_sCodeGO.isEmpty() && pModel) {
            bCodeFits = false;
            Cvg2PtrList<CzevDataGOforKPOS>* pUses = nullptr;
            if (pModel->GetListGOforKPOS(sKPOS, &pUses))
                for (const auto& pUse : *pUses) {
                    if (pUse->m_sCodeGO.isEmpty())
                        pUse->m_sCodeGO = QStringLiteral(" ");
                    if (pUse->m_sCodeGO == m_sCodeGO) {
                        bCodeFits = true;
                        break;
                    }
                }
            if (!bCodeFits) {
                m_idGO = 0;
                report(5);
            }
        }
        if (bCodeFits && m_idGO == 0 && (m_nLineKind == 0 || m_nLine == 1))
            report(m_sCodeGO.isEmpty() ? 3 : 4);
    }
    for (const auto& pData : m_listUserData)
        pData->AutoTest(errors, pCommon, pModel, pProject);
}

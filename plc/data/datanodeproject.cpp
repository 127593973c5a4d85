#include "plc/data/datanodeproject.h"

#include "plc/data/archivefields.h"
#include "plc/data/collectorerror.h"
#include "plc/data/datasettingconfig.h"
#include "plc/data/vg2project.h"

#include <algorithm>

CDataNodeProject::CDataNodeProject()
{
    CreateDefaultListNumStrDocWithNode();
}

void CDataNodeProject::CreateDefaultListNumStrDocWithNode()
{
    for (const TYPE_OUT_DOCUMENT nKind : {DOC_PROGRAM, DOC_PROGRAM_LAYOUT, DOC_PROGRAM_INTEGRATED,
                                          DOC_FUNCTION_TABLE, DOC_DIRECT_ADDRESS_TABLE})
        m_listNumStrDoc.push_back(std::make_unique<CElementNumStrDoc>()).m_nType = nKind;
}

bool CDataNodeProject::Serialize(Cvg2Archive& ar)
{
    if (!(ar.Serialize(m_sFullName) && ar.Serialize(m_sShortName) && m_listSAU.Serialize(ar) &&
          m_listEPR.Serialize(ar) && m_listRezerv.Serialize(ar) && m_listNumStrDoc.Serialize(ar)))
        return false;
    if (IsFieldInArchive(ar, 3))
        return m_listCompo.Serialize(ar);
    m_listCompo.RemoveAll();
    return true;
}

void CDataNodeProject::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                                CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    for (const auto& pElement : m_listSAU)
        pElement->AutoTest(errors, pCommon, pModel, pProject);
    for (const auto& pRow : m_listEPR)
        pRow->AutoTest(errors, pCommon, pModel, pProject);
    for (const auto& pRecord : m_listNumStrDoc)
        pRecord->AutoTest(errors, pCommon, pModel, pProject);
    RecreateZoneEPR();
}

void CDataNodeProject::RecreateZoneEPR()
{
    int nZone = 0;
    bool bAfterProgram = true;
    for (const auto& pRow : m_listEPR) {
        pRow->m_nZone = 0;
        switch (pRow->m_nType) {
        case ROW_EPR_PROGRAM:
            if (pRow->m_listPRP.empty())
                break;
            bAfterProgram = true;
            if (!pRow->m_listPRP.back().m_sPos.isEmpty())
                ++nZone;
            pRow->m_nZone = nZone;
            break;
        case ROW_EPR_TEXT:
        case ROW_EPR_LINE_RESERVE:
        case ROW_EPR_NEW_PAGE:
            if (bAfterProgram) {
                bAfterProgram = false;
                ++nZone;
            }
            break;
        case ROW_EPR_ZONE_RESERVE:
            nZone += pRow->m_nCount;
            break;
        default:
            break;
        }
    }
}

int CDataNodeProject::GetListZone(std::list<QString>& zones, const QString& sPos) const
{
    for (const auto& pRow : m_listEPR)
        for (const auto& pCell : pRow->m_listPRP)
            if (pCell->m_sPos == sPos && pRow->m_nZone != 0)
                zones.push_back(QString::number(pRow->m_nZone));
    zones.sort(Vg2Text::CLessCp1251());
    zones.unique();
    return 0;
}

CElementSAU* CDataNodeProject::GetElementSauForName(const QString& sName,
                                                    const CDataSettingConfig* pSettings) const
{
    for (const auto& pElement : m_listSAU)
        if (pElement->m_sPos == sName)
            return pElement.get();
    for (const auto& pElement : m_listSAU) {
        const QString sPos = pSettings ? pSettings->GetStringForWork(pElement->m_sPos)
                                       : Vg2Text::TrimBlanks(pElement->m_sPos);
        if (sPos == sName)
            return pElement.get();
    }
    return nullptr;
}

bool CDataNodeProject::SyncSAUbyEPR(Cvg2PtrList<CElementSAU>& sau, Cvg2PtrList<CElementEPR>& rows)
{
    QSet<QString> used;
    for (const auto& pRow : rows)
        if (pRow->m_nType == ROW_EPR_PROGRAM)
            for (const auto& pCell : pRow->m_listPRP)
                used.insert(pCell->m_sPos);
    for (auto it = sau.begin(); it != sau.end();)
        it = used.contains((*it)->m_sPos) ? std::next(it) : sau.erase(it);
    return true;
}

void CDataNodeProject::CrossCreateSauEpr(CMapSauEpr& fromSAU, CMapSauEpr& fromEPR,
                                         Cvg2Project* pProject) const
{
    const auto normal = [pProject](const QString& s) {
        return pProject ? pProject->m_config.GetStringForWork(s) : s;
    };
    const QString sNode = normal(m_sShortName);
    const QString sPrefix = sNode + QLatin1Char('-');
    for (const auto& pElement : m_listSAU) {
        const QString sPos = normal(pElement->m_sPos);
        fromSAU.emplace(sPrefix + sPos, sPos);
    }
    int nRow = 0;
    for (const auto& pRow : m_listEPR) {
        ++nRow;
        if (pRow->m_nType != ROW_EPR_PROGRAM)
            continue;
        const QString sWhere = sPrefix + QString::number(nRow);
        for (const auto& pCell : pRow->m_listPRP) {
            if (pCell->m_sPos.isEmpty())
                continue;
            QString sFull = normal(pCell->m_sPos);
            if (!sFull.contains(QLatin1Char('-')))
                sFull.prepend(sPrefix);
            fromEPR.emplace(std::move(sFull), sWhere);
        }
    }
}

bool CDataNodeProject::GetElementEPRByPRP(const CElementPRP* pCell,
                                          Cvg2PtrList<CElementEPR>::iterator& row, int& nColumn)
{
    for (auto it = m_listEPR.begin(); it != m_listEPR.end(); ++it) {
        int nAt = 0;
        for (const auto& pOther : (*it)->m_listPRP) {
            ++nAt;
            if (pOther.get() == pCell) {
                row = it;
                nColumn = nAt;
                return true;
            }
        }
    }
    return false;
}

void CDataNodeProject::DeleteMultiLinePRP(CElementPRP* pCell, int nKeepTop)
{
    Cvg2PtrList<CElementEPR>::iterator row;
    int nColumn = 0;
    if (!pCell || !GetElementEPRByPRP(pCell, row, nColumn))
        return;
    for (int nUp = pCell->m_nLine - 1; nUp > 0 && row != m_listEPR.begin(); --nUp)
        --row;
    if (CElementPRP* pTop = (*row)->GetPRPbyNum(nColumn)) {
        pTop->m_nLineKind = 0;
        pTop->m_nLine = 0;
        if (nKeepTop == 0) {
            pTop->m_sPos.clear();
            pTop->m_sCodeGO.clear();
            pTop->m_idGO = 0;
        }
    }
    for (++row; row != m_listEPR.end(); ++row) {
        CElementPRP* pBelow = (*row)->GetPRPbyNum(nColumn);
        if (!pBelow || pBelow->m_nLine <= 0)
            break;
        pBelow->m_sPos.clear();
        pBelow->m_sCodeGO.clear();
        pBelow->m_idGO = 0;
        pBelow->m_nLineKind = 0;
        pBelow->m_nLine = 0;
    }
}

CElementNumStrDoc* CDataNodeProject::GetElementNumStrDocByType(TYPE_OUT_DOCUMENT nKind) const
{
    for (const auto& pRecord : m_listNumStrDoc)
        if (pRecord->m_nType == nKind)
            return pRecord.get();
    return nullptr;
}

int CDataNodeProject::GetKey(const CElementPRP* pCell) const
{
    if (!pCell)
        return 0;
    int nRow = 0;
    for (const auto& pRow : m_listEPR) {
        ++nRow;
        if (pRow->m_nType == ROW_EPR_PROGRAM && !pRow->m_listPRP.empty() &&
            &pRow->m_listPRP.front() == pCell)
            return nRow;
    }
    return 0;
}

int CDataNodeProject::IsLineBegin(std::vector<CElementPRP*>& cells, int nCount) const
{
    for (int i = 0; i < nCount && i < int(cells.size()) && cells[i]; ++i) {
        if (!cells[i]->m_sPos.isEmpty())
            return i + 1;
        if (cells[i]->m_bLink)
            return -1;
    }
    return -1;
}

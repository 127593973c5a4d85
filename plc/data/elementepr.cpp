#include "plc/data/elementepr.h"

bool CElementEPR::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_nType) && ar.Serialize(m_sText) && ar.Serialize(m_nCount) &&
           m_listPRP.Serialize(ar);
}

void CElementEPR::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                           CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    for (const auto& pCell : m_listPRP)
        pCell->AutoTest(errors, pCommon, pModel, pProject);
}

CElementPRP* CElementEPR::GetPRPbyNum(int nColumn) const
{
    int nAt = 1;
    for (const auto& pCell : m_listPRP)
        if (nAt++ == nColumn)
            return pCell.get();
    return nullptr;
}

bool CElementEPR::IsPRPBobbin(const CElementPRP* pCell) const
{
    return !m_listPRP.empty() && &m_listPRP.back() == pCell;
}

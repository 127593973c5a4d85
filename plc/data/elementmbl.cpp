#include "plc/data/elementmbl.h"

#include "libs/base/vg2archive.h"

CElementMBL& CElementMBL::operator=(const CElementMBL& other)
{
    if (this == &other)
        return *this;
    m_sName = other.m_sName;
    for (const auto& pPlace : other.m_listPlace)
        m_listPlace.push_back(std::make_unique<CElementPlaceMBL>(*pPlace));
    return *this;
}

bool CElementMBL::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && m_listPlace.Serialize(ar);
}

void CElementMBL::AutoTest(CCollectorError& errors, CcommAllData* pCommon,
                           CzevAllDataOneModel* pModel, Cvg2Project* pProject)
{
    for (const auto& pPlace : m_listPlace)
        pPlace->AutoTest(errors, pCommon, pModel, pProject);
}

#include "plc/data/databox.h"

#include "plc/data/archivefields.h"
#include "plc/data/textforms.h"

CDataBox& CDataBox::operator=(const CDataBox& other)
{
    if (this == &other)
        return *this;
    m_sName = other.m_sName;
    m_listContain.RemoveAll();
    m_listSurface = other.m_listSurface;
    return *this;
}

bool CDataBox::Serialize(Cvg2Archive& ar)
{
    if (!ar.Serialize(m_sName) || !m_listContain.Serialize(ar))
        return false;
    return !IsFieldInArchive(ar, 6) || m_listSurface.Serialize(ar);
}

void CDataBox::AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                        Cvg2Project* pProject)
{
    for (const auto& pContain : m_listContain)
        pContain->AutoTest(errors, pCommon, pModel, pProject);
}

CDataSurface* CDataBox::GetSurfaceByName(const QString& sName)
{
    for (const auto& pSurface : m_listSurface)
        if (pSurface->m_sName == sName)
            return pSurface.get();
    return nullptr;
}

bool CDataBox::operator<(const CDataBox& other) const
{
    return Vg2Text::CompareCp1251(m_sName, other.m_sName) < 0;
}

bool CDataBox::operator>(const CDataBox& other) const
{
    return Vg2Text::CompareCp1251(m_sName, other.m_sName) > 0;
}

#include "plc/data/databoxcontain.h"

#include "plc/data/archivefields.h"
#include "plc/data/textforms.h"

bool CDataBoxContain::Serialize(Cvg2Archive& ar)
{
    if (!ar.Serialize(m_sName))
        return false;
    return !IsFieldInArchive(ar, 7) || ar.Serialize(m_nCount);
}

bool CDataBoxContain::operator<(const CDataBoxContain& other) const
{
    return Vg2Text::CompareCp1251(m_sName, other.m_sName) < 0;
}

bool CDataBoxContain::operator>(const CDataBoxContain& other) const
{
    return Vg2Text::CompareCp1251(m_sName, other.m_sName) > 0;
}

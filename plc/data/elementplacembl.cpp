#include "plc/data/elementplacembl.h"

#include "libs/base/vg2archive.h"
#include "plc/data/textforms.h"

bool CElementPlaceMBL::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_nType) && ar.Serialize(m_sNum) && ar.Serialize(m_sModule) &&
           ar.Serialize(m_sModuleType) && ar.Serialize(m_sAddressReserve);
}

bool CElementPlaceMBL::operator<(const CElementPlaceMBL& other) const
{
    const int nThis = Vg2Text::LeadingInt(m_sNum);
    const int nOther = Vg2Text::LeadingInt(other.m_sNum);
    if (nThis != nOther)
        return nThis < nOther;
    return Vg2Text::CompareCp1251(m_sNum, other.m_sNum) < 0;
}

#include "plc/data/datasurface.h"

#include "libs/base/vg2archive.h"
#include "plc/data/textforms.h"

bool CDataSurface::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && m_listContain.Serialize(ar);
}

bool CDataSurface::operator<(const CDataSurface& other) const
{
    return Vg2Text::CompareCp1251(m_sName, other.m_sName) < 0;
}

bool CDataSurface::operator>(const CDataSurface& other) const
{
    return Vg2Text::CompareCp1251(m_sName, other.m_sName) > 0;
}

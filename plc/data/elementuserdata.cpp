#include "plc/data/elementuserdata.h"

#include "libs/base/vg2archive.h"

bool CElementUserData::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && ar.Serialize(m_sValue);
}

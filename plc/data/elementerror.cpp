#include "plc/data/elementerror.h"

#include "plc/data/archivefields.h"

bool CElementERROR::Serialize(Cvg2Archive& ar)
{
    return SerializeEnum(ar, m_nGroup) && SerializeEnum(ar, m_nLevel) && ar.Serialize(m_sMessage) &&
           m_navigation.Serialize(ar);
}

#include "plc/data/elementfiltrnode.h"

#include "plc/data/archivefields.h"

bool CElementFiltrNode::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && ar.Serialize(m_bOn) && SerializeEnum(ar, m_nBegNodeMem) &&
           ar.Serialize(m_sAddress) && ar.Serialize(m_sReserveTotal) &&
           ar.Serialize(m_nReserveEach);
}

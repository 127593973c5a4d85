#include "plc/data/datastepmem.h"

#include "libs/base/vg2archive.h"

bool CDataStepMem::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && ar.Serialize(m_bOn) && ar.Serialize(m_sBusLeft) &&
           ar.Serialize(m_sBusRight) && m_listFiltrNode.Serialize(ar) && m_listKTM.Serialize(ar) &&
           m_listKPOS.Serialize(ar) && m_listPlace.Serialize(ar);
}

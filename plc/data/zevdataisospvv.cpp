#include "plc/data/zevdataisospvv.h"

#include "libs/base/vg2archive.h"

bool CzevDataIsoSPVV::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sId) && ar.Serialize(m_nType) && ar.Serialize(m_sIso);
}

#include "plc/data/elementrezerv.h"

#include "libs/base/vg2archive.h"

bool CElementRezerv::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sKTM) && ar.Serialize(m_sAddress) && ar.Serialize(m_sBusLeft) &&
           ar.Serialize(m_sBusRight);
}

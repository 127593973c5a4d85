#include "plc/data/elementstrcheck.h"

#include "libs/base/vg2archive.h"

bool CElementStrCheck::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && ar.Serialize(m_bCheck);
}

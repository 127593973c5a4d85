#include "plc/data/elementcompo.h"

bool CElementCompo::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName) && m_listSAU.Serialize(ar);
}

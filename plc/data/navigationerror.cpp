#include "plc/data/navigationerror.h"

#include "libs/base/vg2archive.h"

bool CNavigationError::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sNode) && ar.Serialize(m_nKind) && ar.Serialize(m_sText) &&
           ar.Serialize(m_nNumber);
}

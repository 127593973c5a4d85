#include "plc/data/elementnumstrdoc.h"

#include "libs/base/vg2archive.h"

bool CElementNumStrDoc::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_nType) && ar.Serialize(m_nNumCreate) && ar.Serialize(m_nNum1) &&
           ar.Serialize(m_nNum2) && ar.Serialize(m_nPrevNumCreate) && ar.Serialize(m_nPrevNum1) &&
           ar.Serialize(m_nPrevNum2);
}

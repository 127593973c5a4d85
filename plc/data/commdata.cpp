#include "plc/data/commdata.h"

#include "libs/base/vg2archive.h"

bool CcommDataKPOS::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sId) && ar.Serialize(m_sKPOS) && ar.Serialize(m_sComment) &&
           ar.Serialize(m_sKTMDef) && ar.Serialize(m_sKTADefId) && ar.Serialize(m_sNameDef) &&
           ar.Serialize(m_sGOIdDef) && ar.Serialize(m_sGONameDef) &&
           ar.Serialize(m_nOutsideContacts);
}

bool CcommDataText::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sId) && ar.Serialize(m_sText);
}

bool CcommDataMUST::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sName1) && ar.Serialize(m_sName2) && ar.Serialize(m_sName3);
}

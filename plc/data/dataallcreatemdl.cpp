#include "plc/data/dataallcreatemdl.h"

#include "libs/base/vg2archive.h"

bool CDataAllCreateMdl::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sKTM) && ar.Serialize(m_sAdrBegin) && ar.Serialize(m_sAdrEnd) &&
           ar.Serialize(m_nNumBegin) && ar.Serialize(m_nNumEnd) && ar.Serialize(m_bUse);
}

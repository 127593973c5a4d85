#include "plc/data/datasettingmainnote.h"

#include "plc/data/archivefields.h"

bool CDataSettingMainNote::Serialize(Cvg2Archive& ar)
{
    return SerializeEnum(ar, m_nType) && ar.Serialize(m_sTitle) && ar.Serialize(m_sCode) &&
           ar.Serialize(m_sScheme) && ar.Serialize(m_sShort);
}

#include "plc/data/zevdatalinadrdiapsuppos.h"

#include "libs/base/vg2archive.h"

bool CzevDataLinAdrDiapSupPos::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sAddrBeg1) && ar.Serialize(m_sAddrEnd1) && ar.Serialize(m_sAddrBeg2) &&
           ar.Serialize(m_sAddrEnd2);
}

void CzevDataLinAdrDiapSupPos::ClearMapDiap(bool bReverse)
{
    if (bReverse) {
        m_mapAddr2to1.clear();
        m_mapNum2to1.clear();
    } else {
        m_mapAddr1to2.clear();
        m_mapNum1to2.clear();
    }
    m_bInit = false;
}

#include "plc/data/zevdatagoforkpos.h"

#include "plc/data/archivefields.h"

bool CzevDataGOforKPOS::Serialize(Cvg2Archive& ar)
{
    return ar.Serialize(m_sId) && SerializeEnum(ar, m_nUse) && ar.Serialize(m_sNameGO) &&
           ar.Serialize(m_nJointAdr) && ar.Serialize(m_sCodeGO) && ar.Serialize(m_idGO);
}

void CzevDataGOforKPOS::Set(std::int32_t idGO, TYPE_USE_THIS_GO nUse, std::int32_t nJointAdr,
                            const QString& sName, const QString& sCode)
{
    m_idGO = idGO;
    m_nUse = nUse;
    m_nJointAdr = nJointAdr;
    m_sNameGO = sName;
    m_sCodeGO = sCode;
}

void CzevDataGOforKPOS::SetDKO()
{
    Set(1, USE_GO_CONTACT, 0, QStringLiteral("Контакт нормально разомкнутый"), QStringLiteral(" "));
}

void CzevDataGOforKPOS::SetDKH()
{
    // Cyrillic И.
    Set(2, USE_GO_CONTACT, 0, QStringLiteral("Контакт нормально замкнутый"), QStringLiteral("И"));
}

void CzevDataGOforKPOS::SetDBO()
{
    Set(10, USE_GO_COIL, 0, QStringLiteral("Катушка нормально разомкнутая"), QStringLiteral(" "));
}

void CzevDataGOforKPOS::SetDBH()
{
    // Latin T.
    Set(11, USE_GO_COIL, 0, QStringLiteral("Катушка нормально замкнутая"), QStringLiteral("T"));
}

void CzevDataGOforKPOS::SetDBR()
{
    Set(12, USE_GO_COIL, 1, QStringLiteral("Катушка сброса Reset"), QStringLiteral("R"));
}

void CzevDataGOforKPOS::SetDBS()
{
    Set(13, USE_GO_COIL, 2, QStringLiteral("Катушка установки Set"), QStringLiteral("S"));
}

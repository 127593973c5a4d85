#include "plc/data/datajournaltomodif.h"

#include "plc/data/archivefields.h"

CDataJournalToModif::CDataJournalToModif()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    m_dtDate = QDateTime(now.date(), QTime(time.hour(), time.minute(), time.second()));
}

bool CDataJournalToModif::Serialize(Cvg2Archive& ar)
{
    if (!ar.Serialize(m_dtDate) || !ar.Serialize(m_sContent) || !ar.Serialize(m_sNote) ||
        !ar.Serialize(m_sSurname))
        return false;
    return !IsFieldInArchive(ar, 4) || ar.Serialize(m_sNode);
}

#pragma once

// An entry of the project's modification journal.

#include "plc/data/database.h"

#include <QDateTime>
#include <QString>

class VG2DATA_EXPORT CDataJournalToModif : public CDataBase
{
public:
    // Stamped with the current local time to the second.
    CDataJournalToModif();
    CDataJournalToModif(const CDataJournalToModif&) = default;
    CDataJournalToModif& operator=(const CDataJournalToModif&) = default;
    virtual ~CDataJournalToModif() = default;

    // The node is in archives from version 4 on.
    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QDateTime m_dtDate;
    QString m_sSurname;
    QString m_sContent;
    QString m_sNode;
    QString m_sNote;
};

#pragma once

// Reserve that the allocation set aside in a node for a filter.

#include "plc/data/database.h"

#include <QString>

class VG2DATA_EXPORT CElementRezerv : public CDataBase
{
public:
    CElementRezerv() = default;
    CElementRezerv(const CElementRezerv&) = default;
    CElementRezerv& operator=(const CElementRezerv&) = default;
    virtual ~CElementRezerv() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sKTM;
    QString m_sAddress;
    QString m_sBusLeft;
    QString m_sBusRight;
};

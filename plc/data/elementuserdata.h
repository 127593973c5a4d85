#pragma once

// A name/value parameter of the apparatus in a cell of the operation program.

#include "plc/data/database.h"

#include <QString>

class VG2DATA_EXPORT CElementUserData : public CDataBase
{
public:
    CElementUserData() = default;
    CElementUserData(const CElementUserData&) = default;
    CElementUserData& operator=(const CElementUserData&) = default;
    virtual ~CElementUserData() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sName;
    QString m_sValue;
};

#pragma once

// A checkable text entry of an allocation filter.

#include "plc/data/database.h"

#include <QString>

class VG2DATA_EXPORT CElementStrCheck : public CDataBase
{
public:
    CElementStrCheck() = default;
    CElementStrCheck(const CElementStrCheck&) = default;
    CElementStrCheck& operator=(const CElementStrCheck&) = default;
    virtual ~CElementStrCheck() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sName;
    bool m_bCheck = false;
};

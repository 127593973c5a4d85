#pragma once

// One item of the contents of a cabinet or a surface: a block and its quantity.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CDataBoxContain : public CDataBase
{
public:
    CDataBoxContain() = default;
    CDataBoxContain(const CDataBoxContain&) = default;
    CDataBoxContain& operator=(const CDataBoxContain&) = default;
    virtual ~CDataBoxContain() = default;

    // The quantity is in archives from version 7 on.
    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // By name, byte by byte.
    bool operator<(const CDataBoxContain& other) const;
    bool operator>(const CDataBoxContain& other) const;

    QString m_sName;
    std::int32_t m_nCount = 1;
};

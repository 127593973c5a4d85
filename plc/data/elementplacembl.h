#pragma once

// A module place of a PLC block and the module placed there.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CElementPlaceMBL : public CDataBase
{
public:
    CElementPlaceMBL() = default;
    CElementPlaceMBL(const CElementPlaceMBL&) = default;
    CElementPlaceMBL& operator=(const CElementPlaceMBL&) = default;
    virtual ~CElementPlaceMBL() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // By the numeric value of the place numbers, then by their texts: 2, 10, 10a.
    bool operator<(const CElementPlaceMBL& other) const;

    QString m_sNum;
    // The model's module kind of the place.
    std::int32_t m_nType = 0;
    // The first address of a created module, "Резерв" for a reserve module, empty when free.
    QString m_sModule;
    QString m_sModuleType;
    QString m_sAddressReserve;
};

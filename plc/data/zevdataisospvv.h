#pragma once

// One line of the picture of a real module type.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CzevDataIsoSPVV : public CDataBaseZEV
{
public:
    // The kind of a line that is one address cell of the module.
    static constexpr std::int32_t kTypeAddressField = 2;

    CzevDataIsoSPVV() = default;
    CzevDataIsoSPVV(const CzevDataIsoSPVV&) = default;
    CzevDataIsoSPVV& operator=(const CzevDataIsoSPVV&) = default;
    virtual ~CzevDataIsoSPVV() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sId;
    // 2: an address field; 1: the link to the left bus line.
    std::int32_t m_nType = kTypeAddressField;
    QString m_sIso;
};

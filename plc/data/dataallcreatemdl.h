#pragma once

// A PLC module that the allocation created: its type, its first and last address and whether it
// is placed in a block.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CDataAllCreateMdl : public CDataBase
{
public:
    CDataAllCreateMdl() = default;
    CDataAllCreateMdl(const CDataAllCreateMdl&) = default;
    CDataAllCreateMdl& operator=(const CDataAllCreateMdl&) = default;
    virtual ~CDataAllCreateMdl() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sKTM;
    QString m_sAdrBegin;
    QString m_sAdrEnd;
    // Numbers of the two addresses in the model's address space.
    std::int32_t m_nNumBegin = -1;
    std::int32_t m_nNumEnd = -1;
    bool m_bUse = false;
};

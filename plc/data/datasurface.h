#pragma once

// A mounting surface of a cabinet and what is mounted on it.

#include "plc/data/databoxcontain.h"
#include "plc/data/vg2ptrlist.h"

class VG2DATA_EXPORT CDataSurface : public CDataBase
{
public:
    CDataSurface() = default;
    CDataSurface(const CDataSurface&) = default;
    CDataSurface& operator=(const CDataSurface&) = default;
    virtual ~CDataSurface() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // By name, byte by byte.
    bool operator<(const CDataSurface& other) const;
    bool operator>(const CDataSurface& other) const;

    QString m_sName;
    Cvg2PtrList<CDataBoxContain> m_listContain;
};

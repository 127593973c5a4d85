#pragma once

// A composite apparatus of a node: the element whose designation ends with '*' stands for it,
// its parts are apparatus of their own.

#include "plc/data/elementsau.h"
#include "plc/data/vg2ptrlist.h"

class VG2DATA_EXPORT CElementCompo : public CDataBase
{
public:
    CElementCompo() = default;
    CElementCompo(const CElementCompo&) = default;
    CElementCompo& operator=(const CElementCompo&) = default;
    virtual ~CElementCompo() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sName;
    Cvg2PtrList<CElementSAU> m_listSAU;
};

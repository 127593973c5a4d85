#pragma once

// One filter of the memory allocation: which apparatus it picks (by node, module type, position
// code and place) and with which buses their addresses are allocated.

#include "plc/data/elementfiltrnode.h"
#include "plc/data/elementstrcheck.h"
#include "plc/data/vg2ptrlist.h"

class VG2DATA_EXPORT CDataStepMem : public CDataBase
{
public:
    CDataStepMem() = default;
    CDataStepMem(const CDataStepMem&) = default;
    CDataStepMem& operator=(const CDataStepMem&) = default;
    virtual ~CDataStepMem() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // Unique in the project.
    QString m_sName;
    bool m_bOn = true;
    Cvg2PtrList<CElementFiltrNode> m_listFiltrNode;
    Cvg2PtrList<CElementStrCheck> m_listKTM;
    Cvg2PtrList<CElementStrCheck> m_listKPOS;
    // Includes "Место установки не задано" for apparatus without a place.
    Cvg2PtrList<CElementStrCheck> m_listPlace;
    QString m_sBusLeft = QStringLiteral("И81");
    QString m_sBusRight = QStringLiteral("0");
};

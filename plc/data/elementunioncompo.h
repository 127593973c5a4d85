#pragma once

// One line of the composite dialog's list: a composite and its node. Never stored.

#include "plc/data/database.h"

#include <QString>

class CDataNodeProject;

class VG2DATA_EXPORT CElementUnionCompo : public CDataBase
{
public:
    CElementUnionCompo() = default;
    CElementUnionCompo(const CElementUnionCompo&) = default;
    CElementUnionCompo& operator=(const CElementUnionCompo&) = default;
    virtual ~CElementUnionCompo() = default;

    bool Serialize(Cvg2Archive&) override { return true; }
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sName;
    QString m_sNode;
    // Not owned.
    CDataNodeProject* m_pNode = nullptr;
};

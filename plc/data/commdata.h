#pragma once

// The records of the common catalogue data: a position code with its defaults, a vocabulary
// entry, and the three-name record of the library's interface.

#include "plc/data/database.h"

#include <QString>

class VG2DATA_EXPORT CcommDataKPOS : public CDataBase
{
public:
    CcommDataKPOS() = default;
    CcommDataKPOS(const CcommDataKPOS&) = default;
    CcommDataKPOS& operator=(const CcommDataKPOS&) = default;
    virtual ~CcommDataKPOS() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sId;
    QString m_sKPOS; // the leading part of a position designation (KM in KM3)
    QString m_sComment;
    QString m_sKTMDef;   // default module type code
    QString m_sKTADefId; // default apparatus type
    QString m_sNameDef;
    QString m_sGOIdDef; // default graphic symbol of the connection diagram
    QString m_sGONameDef;
    std::int32_t m_nOutsideContacts = 0;
};

class VG2DATA_EXPORT CcommDataText : public CDataBase
{
public:
    CcommDataText() = default;
    CcommDataText(const CcommDataText&) = default;
    CcommDataText& operator=(const CcommDataText&) = default;
    virtual ~CcommDataText() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sId;
    QString m_sText;
};

class VG2DATA_EXPORT CcommDataMUST : public CDataBase
{
public:
    CcommDataMUST() = default;
    CcommDataMUST(const CcommDataMUST&) = default;
    CcommDataMUST& operator=(const CcommDataMUST&) = default;
    virtual ~CcommDataMUST() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sName1;
    QString m_sName2;
    QString m_sName3;
};

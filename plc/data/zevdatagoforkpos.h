#pragma once

// One graphic symbol with which apparatus of a position code may appear in the operation program.

#include "plc/data/database.h"

#include <QString>

#include <cstdint>

enum TYPE_USE_THIS_GO : std::int32_t
{
    USE_GO_CONTACT = 0,
    USE_GO_COIL = 1,
};

class VG2DATA_EXPORT CzevDataGOforKPOS : public CDataBaseZEV
{
public:
    CzevDataGOforKPOS() = default;
    CzevDataGOforKPOS(const CzevDataGOforKPOS&) = default;
    CzevDataGOforKPOS& operator=(const CzevDataGOforKPOS&) = default;
    virtual ~CzevDataGOforKPOS() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    QString m_sId;
    // Refreshed from the common data by the model's check.
    QString m_sNameGO;
    std::int32_t m_idGO = 0;
    TYPE_USE_THIS_GO m_nUse = USE_GO_CONTACT;
    // Joint address the use takes: 0 none, 1 reset coil, 2 set coil.
    std::int32_t m_nJointAdr = 0;
    // The code a program cell carries for this symbol.
    QString m_sCodeGO;

protected:
    // The presets: each sets every field but the identifier.
    void SetDKO();
    void SetDKH();
    void SetDBO();
    void SetDBH();
    void SetDBR();
    void SetDBS();

private:
    void Set(std::int32_t idGO, TYPE_USE_THIS_GO nUse, std::int32_t nJointAdr, const QString& sName,
             const QString& sCode);
};

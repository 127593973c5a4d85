#pragma once

// One address range: digit groups separated by "#", most significant first, enumerated like an
// odometer (the last group varies fastest).

#include "plc/data/vg2ptrlist.h"
#include "plc/data/zevdatalinadrgrdig.h"

class VG2DATA_EXPORT CzevDataLinAdrDiap : public CDataBaseZEV
{
public:
    CzevDataLinAdrDiap() = default;
    CzevDataLinAdrDiap(const CzevDataLinAdrDiap& other);
    CzevDataLinAdrDiap& operator=(const CzevDataLinAdrDiap& other);
    virtual ~CzevDataLinAdrDiap() = default;

    // The groups as a list; loading initialises the range. Saving a range that is not
    // initialised fails.
    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    static tagResSyntAddrStr CheckSyntAddrDiap(const QString& sText);
    // A text with a fault leaves the range unchanged.
    tagResSyntAddrStr Init(const QString& sText, bool bChecked);
    void Clear();

    // Advances to the next address; true when the range passed its last address and stands at
    // its first again (always when it has no groups).
    bool CalcNext();
    // The product of the groups' counts, saturated at the largest value; 0 when not initialised.
    std::uint64_t GetCountAddrDiap() const;
    QString GetCurAddrStr() const;
    // "#" before every group's text.
    QString GetDiapStrForm() const;
    bool GetInit() const { return m_bInit; }
    void SetBegDiap();
    void SetEndDiap();

    bool m_bInit = false;
    Cvg2PtrList<CzevDataLinAdrGrDig> m_listGrDig;
};

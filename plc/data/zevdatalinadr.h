#pragma once

// The address space of a PLC model: ranges numbered one after another from 0, the text of every
// number and the number of every text, and the pairs of ranges that name the same cells. The
// table and the map are derived from the ranges and never stored.

#include "plc/data/vg2ptrlist.h"
#include "plc/data/zevdatalinadrdiap.h"
#include "plc/data/zevdatalinadrdiapsuppos.h"

#include <QHash>
#include <QStringList>

class VG2DATA_EXPORT CzevDataLinAdr : public CDataBaseZEV
{
public:
    // The numbers of the records are 32-bit: an address space is at most this large.
    static constexpr std::int64_t kMaxAddresses = 0x7fffffff;

    CzevDataLinAdr() = default;
    explicit CzevDataLinAdr(const QStringList& ranges) { Init(ranges); }
    CzevDataLinAdr(const CzevDataLinAdr& other);
    // Takes the other's ranges, table and map, and its pairs when it is initialised; an
    // uninitialised source leaves this one cleared with its own pairs.
    CzevDataLinAdr& operator=(const CzevDataLinAdr& other);
    virtual ~CzevDataLinAdr() = default;

    // Ranges, then (from archive version 10) the pairs. Saving an address space that is not
    // initialised fails; a loaded one too large to number fails with error 3.
    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // One range per text. A fault leaves the address space as it was: the first syntax code, or
    // RES_SYNT_BOUNDS when the addresses would not fit the 32-bit numbers.
    tagResSyntAddrStr Init(const QStringList& ranges);
    // Not initialised, without ranges; the pairs stay.
    void Clear();

    bool GetInit() const { return m_bInit; }
    int GetAllNumber() const { return int(m_arrAddr.size()); }
    // Empty outside 0 .. GetAllNumber() - 1.
    QString GetAdressForNumber(int nNumber) const;
    // The text trimmed, looked up exactly; -1 when unknown. A text that occurs twice gives its
    // later number.
    int GetNumberForAdress(const QString& sText) const;
    // The text forms of the ranges; Init of them rebuilds this address space.
    void GetArrStrFormatDiap(QStringList& out) const;
    // The range whose first and last address numbers enclose the number; it is left standing at
    // its last address (as is every range examined before it).
    CzevDataLinAdrDiap* GetLinAdrDiapByAddrID(int nNumber);
    CzevDataLinAdrDiap* GetLinAdrDiapByAddr(const QString& sText);
    // Builds one direction of the pair's maps; false (pair unchanged) when a bound is unknown or
    // the two ranges differ in length.
    bool UpdateMapDiap(CzevDataLinAdrDiapSupPos* pPair, bool bReverse) const;

    Cvg2PtrList<CzevDataLinAdrDiapSupPos> m_listSupPos;
    bool m_bInit = false;
    Cvg2PtrList<CzevDataLinAdrDiap> m_listDiap;
    QStringList m_arrAddr;
    QHash<QString, int> m_mapAddr;

protected:
    // False when the ranges hold more addresses than the numbers can count.
    bool DoArrMapAddr();
    void SetBegDiapAll();
};

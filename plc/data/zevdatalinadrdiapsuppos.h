#pragma once

// Two ranges of equal length that name the same memory cells, address by address in order,
// with the correspondence in both directions. Only the four bounds are stored; the maps are
// built by the address space (CzevDataLinAdr::UpdateMapDiap).

#include "plc/data/database.h"

#include <QHash>
#include <QString>

class VG2DATA_EXPORT CzevDataLinAdrDiapSupPos : public CDataBase
{
public:
    CzevDataLinAdrDiapSupPos() = default;
    CzevDataLinAdrDiapSupPos(const CzevDataLinAdrDiapSupPos&) = default;
    CzevDataLinAdrDiapSupPos& operator=(const CzevDataLinAdrDiapSupPos&) = default;
    virtual ~CzevDataLinAdrDiapSupPos() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError&, CcommAllData*, CzevAllDataOneModel*, Cvg2Project*) override {}

    // Empties the maps of one direction (reverse: range 2 to range 1).
    void ClearMapDiap(bool bReverse);
    // The partner in range 1 of an address or number of range 2: empty or -1 when unknown.
    QString GetAddr1(const QString& sAddr2) const { return m_mapAddr2to1.value(sAddr2); }
    int GetAddr1(int nNum2) const { return m_mapNum2to1.value(nNum2, -1); }
    // The partner in range 2 of an address or number of range 1.
    QString GetAddr2(const QString& sAddr1) const { return m_mapAddr1to2.value(sAddr1); }
    int GetAddr2(int nNum1) const { return m_mapNum1to2.value(nNum1, -1); }

    QString m_sAddrBeg1;
    QString m_sAddrEnd1;
    QString m_sAddrBeg2;
    QString m_sAddrEnd2;
    bool m_bInit = false;
    QHash<QString, QString> m_mapAddr1to2;
    QHash<QString, QString> m_mapAddr2to1;
    QHash<int, int> m_mapNum1to2;
    QHash<int, int> m_mapNum2to1;
};

#pragma once

// An apparatus of a node's control system: its position, the module type that serves it, its
// address in the PLC and its wiring and symbol data.

#include "plc/data/database.h"
#include "plc/data/elementerror.h"

#include <QString>

#include <array>
#include <cstdint>

class VG2DATA_EXPORT CElementSAU : public CDataBase
{
public:
    // Allocation state bits.
    enum : int
    {
        kAllocStarted = 1,  // the work area was built
        kAllocFixed = 2,    // placed at the address it had
        kAllocFiltered = 4, // selected by a filter
        kAllocPlaced = 8,   // the allocation gave it its address
    };
    // Index of 270 degrees in the table of rotation angles.
    static constexpr std::int32_t kDefaultAngle = 6;

    CElementSAU() = default;
    CElementSAU(const CElementSAU&) = default;
    CElementSAU& operator=(const CElementSAU&) = default;
    virtual ~CElementSAU() = default;

    // The symbol's angles are in archives from version 5 on.
    bool Serialize(Cvg2Archive& ar) override;
    // Group 0 errors on the node under check.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    static bool IsBit(std::int32_t& nBits, std::int32_t nMask) { return (nBits & nMask) == nMask; }
    static void SetBit(std::int32_t& nBits, std::int32_t nMask) { nBits |= nMask; }
    static void ResetBit(std::int32_t& nBits, std::int32_t nMask) { nBits &= ~nMask; }

    // Message 1 to 6 of the check, formatted with this element.
    void AddError(CCollectorError& errors, const QString& sNode, int nMessage,
                  TYPE_LEVEL_ERROR nLevel);

    // The main library's id of the apparatus; not stored.
    std::int32_t m_nIdDevice = 0;
    QString m_sPos;
    QString m_sKTM;
    // Empty: not allocated.
    QString m_sAddress;
    bool m_bFixAddress = false;
    QString m_sBusLeft;
    QString m_sBusRight;
    QString m_sPlace;
    QString m_sComment;
    QString m_sPurpose;
    // 32 hexadecimal digits; empty or all zeros: none.
    QString m_sGuidUGO;
    QString m_sUGOText1;
    QString m_sApparatus;
    QString m_sUGOText2;
    // Byte k not 0: angle k of the angle table is allowed for the symbol.
    std::array<std::uint8_t, 16> m_arrUGOData{};
    std::int32_t m_nUGOData = kDefaultAngle;
    QString m_sWire;
    QString m_sAngle;
    std::int32_t m_nAllocState = 0;
};

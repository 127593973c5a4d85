#pragma once

// A type of real module that the controller accepts, with the lines of its picture, and the
// helpers that read its start mask, its power zones and its numbers.

#include "plc/data/vg2ptrlist.h"
#include "plc/data/zevdataisospvv.h"

#include <array>

enum TYPE_REAL_MDL_ZEV : std::int32_t
{
    MDL_SYSTEM = 0,
    MDL_INPUT = 1,
    MDL_OUTPUT = 2,
    MDL_INPUT_OUTPUT = 3,
};

class VG2DATA_EXPORT CzevDataMdlReal : public CDataBaseZEV
{
public:
    static constexpr int kMaxPowerZones = 100;
    using PowerZones = std::array<unsigned int, kMaxPowerZones>;

    CzevDataMdlReal() = default;
    CzevDataMdlReal(const CzevDataMdlReal&) = default;
    CzevDataMdlReal& operator=(const CzevDataMdlReal&) = default;
    virtual ~CzevDataMdlReal() = default;

    // The group and the normative document are in archives from version 7 on.
    bool Serialize(Cvg2Archive& ar) override;
    // Group 8 errors; lowers the model's status.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    // Whether the address may be the first cell of a module: compared with the mask character by
    // character from the right; the mask is padded with "*" on its left.
    static bool IsCoincidenceMask(const QString& sMask, const QString& sAddress);
    // The non-zero sizes of the "+"-joined text; 0 when there are more than kMaxPowerZones.
    static int GetAllPowerZone(const QString& sText, PowerZones& zones);
    // The kind's letter and the first free number counted from the other types of that kind:
    // S system, I input, O output, U input or output, X any other kind.
    static QString GetDefaultKTM(const Cvg2PtrList<CzevDataMdlReal>& types,
                                 const CzevDataMdlReal& type);
    // Whether the trimmed text is a whole decimal integer that is 0 or a multiple of n.
    static bool IsMultiple(const QString& sText, int n);
    // The trimmed text in the radix as strtol reads it; false (and 0) unless all of it is read.
    static bool StoI(const QString& sText, int& nValue, int nRadix);

    TYPE_REAL_MDL_ZEV m_nType = MDL_SYSTEM;
    QString m_sId;
    QString m_sKTM;
    QString m_sFullName;
    QString m_sCharacteristic;
    QString m_sVoltage;
    QString m_sAddrBeg;
    QString m_sAddrEnd;
    QString m_sMask;
    // Address cells one module takes.
    std::int32_t m_nDimension = 8;
    // The sizes of the power zones of one module joined by "+".
    QString m_sPowerZone;
    Cvg2PtrList<CzevDataIsoSPVV> m_listIsoSPVV;
    QString m_sGroup;
    QString m_sGOST;
    // Not stored: the numbers of the two addresses and the allocation's working values.
    std::int32_t m_nNumBeg = -1;
    std::int32_t m_nNumEnd = -1;
    std::int32_t m_nSearchPos = 0;
    std::int32_t m_nAllocCount = 0;
};

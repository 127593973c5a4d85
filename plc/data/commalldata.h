#pragma once

// The common catalogue data that every PLC project needs: position codes with their defaults,
// the vocabularies of short comments and functional purposes, and the graphic symbols of the
// operation program. It travels between the main library and the PLC modules through the
// host interface, and splits position designations into node, position code and ending.

#include "plc/data/commdata.h"
#include "plc/data/goelementprp.h"
#include "plc/data/vg2ptrlist.h"

class CDataSettingConfig;
class IVX;

class VG2DATA_EXPORT CcommAllData : public CDataBase
{
public:
    CcommAllData() = default;
    CcommAllData(const CcommAllData&) = default;
    CcommAllData& operator=(const CcommAllData&) = default;
    virtual ~CcommAllData() = default;

    bool Serialize(Cvg2Archive& ar) override;
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;
    void Clear();

    // Reads the data that the host prepared; a refusal or an unreadable header keeps the data,
    // a failure inside them leaves the data empty.
    bool Load(IVX* pHost);
    bool Save(IVX* pHost);

    // The longest known position code that begins the position (after a node prefix); the
    // ending is the text as passed without that many leading characters.
    bool POSSplitKPOSandOKPOS(const QString& sPos, QString& sKPOS, QString& sEnding,
                              const CDataSettingConfig* pSettings) const;
    // Node name before the first '-' (not a leading one), position after it.
    void FullPosSplitNameUzlAndPOS(const QString& sFull, QString& sNode, QString& sPos,
                                   const CDataSettingConfig* pSettings) const;
    bool IsThisKPOS(const QString& sCode, const CDataSettingConfig* pSettings) const;
    bool GetDefaultParam(const QString& sPos, QString& sKTM, QString& sKTAId, QString& sGOId,
                         const CDataSettingConfig* pSettings) const;
    CGOElementPRP* GetPtrGoById(std::int32_t nId);
    bool GetNameMust(const QString&, QString&, bool) const { return true; }

    Cvg2PtrList<CcommDataKPOS> m_listKPOS;
    Cvg2PtrList<CcommDataText> m_listShortText;
    Cvg2PtrList<CcommDataText> m_listFuncSetting;
    Cvg2PtrList<CGOElementPRP> m_listGO;

protected:
    bool AddStrKPOS(QString sCode, QString s2, QString s3);
    bool AddStrShortText(QString sText);
    bool AddStrFuncSetting(QString sText);
    bool AddStrMUST(QString, QString) { return true; }

private:
    const CcommDataKPOS* FindKPOS(const QString& sCode) const;
};

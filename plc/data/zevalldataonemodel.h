#pragma once

// A PLC model: the catalogue description of one controller type with its address space, its
// real module and logical element types, blocks, position-code bindings and accessories. It
// travels between the host and the PLC modules as an archive stream.
//
// Validity status: 20 complete; 10 data are missing but design is possible; 0 design is
// impossible. A check only lowers it.

#include "plc/data/vg2ptrlist.h"
#include "plc/data/zevdataaccessory.h"
#include "plc/data/zevdatablocks.h"
#include "plc/data/zevdatacompliancekposandgo.h"
#include "plc/data/zevdatalinadr.h"
#include "plc/data/zevdatalogical.h"
#include "plc/data/zevdatamdlreal.h"

class IVX;

class VG2DATA_EXPORT CzevAllDataOneModel : public CDataBaseZEV
{
public:
    static constexpr std::int32_t kStatusComplete = 20;
    static constexpr std::int32_t kStatusIncomplete = 10;
    static constexpr std::int32_t kStatusUnusable = 0;
    // The version every writer of a model stream uses.
    static constexpr std::uint32_t kArchiveVersion = 10;

    // One hexadecimal digit: addresses "0" to "F".
    CzevAllDataOneModel();
    CzevAllDataOneModel(const CzevAllDataOneModel&) = default;
    CzevAllDataOneModel& operator=(const CzevAllDataOneModel&) = default;
    CzevAllDataOneModel(CzevAllDataOneModel&&) = default;
    CzevAllDataOneModel& operator=(CzevAllDataOneModel&&) = default;
    virtual ~CzevAllDataOneModel() = default;

    // A model whose address space is not initialised cannot be saved.
    bool Serialize(Cvg2Archive& ar) override;
    // The model-wide checks in group 8, then every record's; pModel receives the status.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;
    // The name, the address space (left not initialised) and the lists; the identifiers and the
    // status stay.
    void Clear();

    // The host's stream of the model sId (slot 7). An unreadable header keeps the model; a
    // damaged body leaves it cleared. The name is not used.
    bool Load(IVX* pHost, const QString& sId, const QString& sName);
    // Announces the model (slot 8) and writes it through the host's stream.
    bool Save(IVX* pHost);

    int GetStatusValid() const { return m_nStatusValid; }
    // Only lowers the status.
    void SetStatusValid(int nStatus)
    {
        if (nStatus < m_nStatusValid)
            m_nStatusValid = nStatus;
    }
    void SetStatusValidOk() { m_nStatusValid = kStatusComplete; }

    // Look-ups compare exactly; each returns the first match in list order.
    CzevDataMdlReal* GetDataMdlReal(const QString& sCode) const;
    CzevDataLogical* GetDataLogical(const QString& sCode) const;
    // By short name, else full name, else short and full name joined by "-" or " - ".
    CzevDataBlocks* GetBlockForName(const QString& sText) const;
    // Each visited accessory's code (or name) is trimmed in place.
    CzevDataAccessory* GetAccessoryForKTM(const QString& sCode);
    CzevDataAccessory* GetAccessoryForName(const QString& sName);
    bool GetListGOforKPOS(const QString& sKPOS, Cvg2PtrList<CzevDataGOforKPOS>** ppOut) const;
    std::int32_t GetIdGoForKposAndNameGo(const QString& sKPOS, const QString& sCode,
                                         TYPE_USE_THIS_GO nUse) const;
    // The last binding of the code that holds the symbol decides.
    int GetJointAdressForKposAndIdGo(const QString& sKPOS, std::int32_t idGO) const;

    static QString GetNameMDLbyType(TYPE_REAL_MDL_ZEV nKind);
    bool IsCorrectTypeMDL(TYPE_REAL_MDL_ZEV a, TYPE_REAL_MDL_ZEV b) const;
    bool IsMdlRealbyType(TYPE_REAL_MDL_ZEV nKind) const;
    bool IsCorrectAdressAndKTM(const QString& sCode, const QString& sAddress) const;
    // The first number of a module of the type that would hold number n; -1 when none.
    int FindBeginAdrModulForAnyAdr(int n, const CzevDataMdlReal* pType) const;
    // The address numbers of the module and element types (system modules keep theirs).
    void RecoverIdAdressByName();

    QString m_sName;
    QString m_sId;
    std::uint32_t m_nParentId = 0;
    CzevDataLinAdr m_linAdr;
    Cvg2PtrList<CzevDataMdlReal> m_listMdlReal;
    Cvg2PtrList<CzevDataLogical> m_listLogical;
    Cvg2PtrList<CzevDataBlocks> m_listBlocks;
    Cvg2PtrList<CzevDataComplianceKPOSandGO> m_listKPOSandGO;
    Cvg2PtrList<CzevDataAccessory> m_listAccessory;
    std::int32_t m_nStatusValid = kStatusComplete;

protected:
    // Symbol names follow the common data; uses of symbols it lacks are dropped.
    void CorrectComplianceGoKPOS(CcommAllData* pCommon);
};

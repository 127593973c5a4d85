#pragma once

// The root of a PLC project: nodes with their apparatus and operation programs, memory steps,
// created modules, blocks, cabinets, journal, settings, document numbering and the errors of
// the last check. It travels first in a transfer file, before the model and the common data.

#include "libs/base/ivx.h"
#include "plc/data/collectorerror.h"
#include "plc/data/dataallcreatemdl.h"
#include "plc/data/databox.h"
#include "plc/data/datajournaltomodif.h"
#include "plc/data/datanodeproject.h"
#include "plc/data/datasettingconfig.h"
#include "plc/data/datastepmem.h"
#include "plc/data/elementmbl.h"
#include "plc/data/workareaallocationmemory.h"
#include "plc/data/zevdatamdlreal.h"

#include <list>
#include <unordered_map>
#include <vector>

class CcommAllData;
class CzevAllDataOneModel;

class VG2DATA_EXPORT Cvg2Project : public CDataBase
{
public:
    // The five project-wide numbering records.
    Cvg2Project();
    Cvg2Project(const Cvg2Project&) = default;
    Cvg2Project& operator=(const Cvg2Project&) = default;
    virtual ~Cvg2Project() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Every node, then the cross test and the rung analysis; the errors replace the collector's.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;
    // A new project's state; the created modules, the settings, the node under check, the
    // device list and the work maps stay.
    void Clear();

    // Look-ups return records of the project or null.
    CDataNodeProject* GetNodeByName(const QString& sName) const;
    CElementMBL* GetBlockByName(const QString& sName) const;
    CDataBox* GetEBoxByName(const QString& sName) const;
    // The cabinet and surface whose contents hold the block.
    bool GetBoxAndSurfaceByBlockName(const QString& sBlock, QString& sBox, QString& sSurface) const;
    CDataAllCreateMdl* GetModulByAddrBegins(const QString& sAddress) const;
    CDataAllCreateMdl* GetModulByKTM(const QString& sCode) const;
    // The first created module not in use whose type suits the kind; the walk ends at a module
    // whose type the model lacks.
    CDataAllCreateMdl* GetNextNotUseMdl(TYPE_REAL_MDL_ZEV nKind,
                                        const CzevAllDataOneModel* pModel) const;
    CElementSAU* GetElementSAU(const CcommAllData* pCommon, const QString& sFullPos,
                               const QString& sNode) const;
    CElementSAU* GetElementSAUByAppAndUGO(const QString& sApparatus, const QString& sSymbol,
                                          CDataNodeProject** ppNode) const;
    CElementSAU* GetElementSAUCompo(const QString& sNode, const QString& sName) const;
    // The 1-based row of the node under check that holds the cell; 0 when none.
    int FindKeyForPRP(const CElementPRP* pCell) const;
    static QString GetNameBegNodeMem(TYPE_BEGIN_NODE_MEM nKind);

    // Brings every row of every node to exactly nWidth cells, keeping the last cell.
    void RecreateEPR(int nWidth);
    void RecreateZoneEPR(const QString& sNode);
    void RecreateModelSketch(CCollectorError& errors, const QString& sNode);
    // The cabinets and surfaces follow the main library's; a surface keeps its contents when a
    // cabinet and a surface of the same names were there. False, unchanged, for an empty list.
    bool SyncBlockByBox(const std::list<IVX::tagEBox>& boxes);
    bool GetApparatAndDeleteFromList(const QString& sName, IVX::tagDevice& device);
    // Drops the devices that an apparatus already stands for, renaming it after the device.
    void StructForActualityDeleteUsed();
    // Cells of old data get the drawing codes and symbols of the current form.
    void NormalizeOldDataIso(const CzevAllDataOneModel* pModel);

    // Checks and readiness.
    void CrossTestSauEpr(CCollectorError& errors, CcommAllData* pCommon,
                         CzevAllDataOneModel* pModel, Cvg2Project* pProject);
    // Whether some apparatus has a designation that begins with a known position code.
    bool IsData(const CcommAllData* pCommon, const CzevAllDataOneModel* pModel) const;
    // Whether the data hold what a document of the kind needs; the first missing step is shown.
    bool IsDataForDocum(int nKind) const;

    // Document numbering.
    CElementNumStrDoc* GetElementNumStrDocByType(TYPE_OUT_DOCUMENT nKind) const;
    int GetLastNumCreate() const;
    void ClearAllAfter(int nNumCreate);
    void ActualityNumDoc(const std::list<_MODIF_NUM_LIST>& list);

    // Memory steps.
    void SetDefaultFalueListStepMem(Cvg2PtrList<CDataStepMem>& list, const CcommAllData* pCommon);
    void CorrectListStepMem(Cvg2PtrList<CDataStepMem>& list, const CcommAllData* pCommon,
                            const CzevAllDataOneModel* pModel);

    // The address table: one row per address of the model; the number of occupied rows filled,
    // 0 when the data are not fit (rows unchanged).
    long CreateAreaForDocument(std::vector<CworkAreaAllocationMemory>& rows,
                               CzevAllDataOneModel* pModel, bool bWithReserve,
                               bool bWithLogicalCells, bool bWithZoneBuses) const;
    void SaveAreaInTxtFile(const QString& sFileName,
                           const std::vector<CworkAreaAllocationMemory>& rows) const;

    QString m_sText1;
    QString m_sText2;
    QString m_sModel;
    Cvg2PtrList<CDataNodeProject> m_listNode;
    Cvg2PtrList<CDataStepMem> m_listStepMem;
    Cvg2PtrList<CDataAllCreateMdl> m_listCreateMdl;
    Cvg2PtrList<CElementMBL> m_listMBL;
    Cvg2PtrList<CDataBox> m_listBox;
    CCollectorError m_errors;
    Cvg2PtrList<CDataJournalToModif> m_listJournal;
    CDataSettingConfig m_config;
    Cvg2PtrList<CElementNumStrDoc> m_listNumStrDoc;
    bool m_bFlag1 = true;
    bool m_bFlag2 = true;
    bool m_bFlag3 = true;
    // Not stored: the node under check, the main library's apparatus no element has taken,
    // and the work maps of the cross test.
    QString m_sCurNode;
    std::list<IVX::tagDevice> m_listDevice;
    CMapSauEpr m_mapSAU;
    CMapSauEpr m_mapEPR;

protected:
    // Readiness of one part: 1 nodes, 2 created modules, 3 blocks, 4 cabinets, 5 errors,
    // 6 journal.
    bool IsThisData(int nWhat) const;
    void AddErrorSAU(CCollectorError& errors, const QString& sNode, const QString& sApparatus,
                     int nMessage, TYPE_LEVEL_ERROR nLevel);
    void AddErrorEPR(CCollectorError& errors, const QString& sNode, const QString& sApparatus,
                     int nRow, int nMessage, TYPE_LEVEL_ERROR nLevel);
    void CreateDefaultListNumStrDocWithoutNode();
    bool SetZoneShinLShinRinArea(int nNumber, const CzevDataMdlReal* pType, const QString& sBusLeft,
                                 const QString& sBusRight, CzevAllDataOneModel* pModel,
                                 std::vector<CworkAreaAllocationMemory>& rows) const;

private:
    // While a node is checked: the row of each of its cells, so that the cell checks find their
    // row without a scan.
    std::unordered_map<const CElementPRP*, int> m_rowOfCell;
};

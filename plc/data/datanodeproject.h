#pragma once

// A node of a PLC project: the apparatus of its control system, the rows of its operation
// program, its reserve, its composite apparatus and the numbering of its documents.

#include "plc/data/elementcompo.h"
#include "plc/data/elementepr.h"
#include "plc/data/elementnumstrdoc.h"
#include "plc/data/elementrezerv.h"
#include "plc/data/elementsau.h"
#include "plc/data/textforms.h"
#include "plc/data/vg2ptrlist.h"

#include <list>
#include <map>
#include <vector>

class CDataSettingConfig;

// Key to value, ordered by the keys' code-page bytes.
using CMapSauEpr = std::multimap<QString, QString, Vg2Text::CLessCp1251>;

class VG2DATA_EXPORT CDataNodeProject : public CDataBase
{
public:
    // Its five numbering records.
    CDataNodeProject();
    CDataNodeProject(const CDataNodeProject&) = default;
    CDataNodeProject& operator=(const CDataNodeProject&) = default;
    virtual ~CDataNodeProject() = default;

    // The composites are in archives from version 3 on.
    bool Serialize(Cvg2Archive& ar) override;
    // The apparatus, the cells and the numbering records; then the zones are renumbered.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    void RecreateZoneEPR();
    // Cuts the program rows into rungs and reports their logic errors (group 6).
    void RecreateModelSketch(CCollectorError& errors, Cvg2Project* pProject);
    // Appends the zones of the rows that use the position, then sorts the list as text and drops
    // adjacent repeats.
    int GetListZone(std::list<QString>& zones, const QString& sPos) const;
    // An exact match first, then the trimmed (and normalised) designations.
    CElementSAU* GetElementSauForName(const QString& sName,
                                      const CDataSettingConfig* pSettings) const;
    // Deletes the elements that no program row uses.
    bool SyncSAUbyEPR(Cvg2PtrList<CElementSAU>& sau, Cvg2PtrList<CElementEPR>& rows);
    // The node's apparatus and the apparatus its rows use, keyed by full designation.
    void CrossCreateSauEpr(CMapSauEpr& fromSAU, CMapSauEpr& fromEPR, Cvg2Project* pProject) const;
    void DeleteMultiLinePRP(CElementPRP* pCell, int nKeepTop);
    bool GetElementEPRByPRP(const CElementPRP* pCell, Cvg2PtrList<CElementEPR>::iterator& row,
                            int& nColumn);
    CElementNumStrDoc* GetElementNumStrDocByType(TYPE_OUT_DOCUMENT nKind) const;

    QString m_sFullName = QStringLiteral("Узел");
    QString m_sShortName = QStringLiteral("U");
    Cvg2PtrList<CElementSAU> m_listSAU;
    Cvg2PtrList<CElementEPR> m_listEPR;
    Cvg2PtrList<CElementRezerv> m_listRezerv;
    Cvg2PtrList<CElementCompo> m_listCompo;
    // Highest number in use per position code; copied, not stored.
    std::map<QString, int, Vg2Text::CLessCp1251> m_mapLastNumber;
    Cvg2PtrList<CElementNumStrDoc> m_listNumStrDoc;

protected:
    using Grid = std::vector<std::vector<CElementPRP*>>;

    void CreateDefaultListNumStrDocWithNode();
    void AnalyseZone(CCollectorError& errors, Grid& grid, int nRows, int nColumns);
    // Writes a rung with its flags to a text file for diagnosis.
    void TestPrintZone(Grid& grid, int nRows, int nColumns, QString& sFileName);
    // The 1-based number of the first program row that begins with the cell; 0 when none.
    int GetKey(const CElementPRP* pCell) const;
    // The 1-based column of the first designated cell; -1 when a linked cell comes first.
    int IsLineBegin(std::vector<CElementPRP*>& cells, int nCount) const;
    // Rung message 1 (unfinished row), 2 (no coil) or 3 (short circuit).
    void AddErrorEPR(CCollectorError& errors, const QString&, int nRow, int nMessage,
                     TYPE_LEVEL_ERROR nLevel);

private:
    // AnalyseZone with the node's row number of each grid row known.
    void AnalyseRung(CCollectorError& errors, Grid& grid, int nRows, int nColumns,
                     const std::vector<int>& rowNumbers);
};

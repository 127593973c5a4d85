#pragma once

// One cell of a row of the operation program: the apparatus it names and the picture it takes.
// The last cell of a row is the row's coil, the others are contacts.

#include "plc/data/elementerror.h"
#include "plc/data/elementuserdata.h"
#include "plc/data/vg2ptrlist.h"

#include <cstdint>

class VG2DATA_EXPORT CElementPRP : public CDataBase
{
public:
    CElementPRP() = default;
    CElementPRP(const CElementPRP&) = default;
    CElementPRP& operator=(const CElementPRP&) = default;
    virtual ~CElementPRP() = default;

    bool Serialize(Cvg2Archive& ar) override;
    // Group 1 errors; the check of the drawing code may set a use's empty code to " " in the
    // model and clears m_idGO when the code no longer fits the apparatus.
    void AutoTest(CCollectorError& errors, CcommAllData* pCommon, CzevAllDataOneModel* pModel,
                  Cvg2Project* pProject) override;

    void Clear();
    // Message 1 to 5 of the check, on row nRow of the node.
    void AddError(CCollectorError& errors, const QString& sNode, const QString& sPos, int nRow,
                  int nMessage, TYPE_LEVEL_ERROR nLevel);

    // With or without the node prefix; empty: no apparatus.
    QString m_sPos;
    // Code of the apparatus' picture; empty: none chosen.
    QString m_sCodeGO;
    std::int32_t m_idGO = 0;
    // Joined by a vertical link to the cell above.
    bool m_bLink = false;
    Cvg2PtrList<CElementUserData> m_listUserData;
    // 0 ordinary; for an element over several rows 1 to 3 on its insert-line rows, 4 on others.
    std::int32_t m_nLineKind = 0;
    // 1-based row within a multi-line element; 0 otherwise.
    std::int32_t m_nLine = 0;
    // Rung analysis flags; not stored.
    bool m_bLive = false;
    bool m_bLinkUp = false;
    bool m_bLinkDown = false;
};

#pragma once

// A search of the point index: what lies at one point of one sheet.

#include <vector>

class CConPoint;
class CDPoint;
class CLineBase;
class CLineConnection;
class CSheetBase;

struct CPointQuery
{
    std::vector<CLineConnection*> foundEnds;
    CConPoint* pFoundPoint = nullptr;
    CSheetBase* pSheet = nullptr;
    CDPoint* pPoint = nullptr;
    bool bCollectAll = false;
    std::vector<CLineBase*> foundLines;
    const CLineBase* pExcluded = nullptr;
    bool bSkipSuppressed = false;
    bool bSkipEditing = false;
    bool bFindGroupLine = false;
    bool bSkipCrossRefs = false;
    // The first group line met.
    CLineBase* pFoundGroupLine = nullptr;
    bool bReport = false;
};

void InitPointQuery(CPointQuery& query, CSheetBase* pSheet, CDPoint* pPoint, bool bCollectAll,
                    const CLineBase* pExcluded, bool bSkipSuppressed, bool bSkipEditing,
                    bool bFindGroupLine, bool bReport, bool bSkipCrossRefs);
// Collect all and find group line both take the flag.
void InitLinePointQuery(CPointQuery& query, CSheetBase* pSheet, bool bFlag, CDPoint* pPoint,
                        const CLineBase* pExcluded);
void FreePointQuery(CPointQuery& query);

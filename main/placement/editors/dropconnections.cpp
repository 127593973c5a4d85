#include "main/placement/editors/dropconnections.h"

#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/project/project.h"
#include "main/project/sheetbase.h"

#include <unordered_set>

void DropRememberedConnections(CLineEndTracker& remembered)
{
    std::unordered_set<const CLineConnection*> unused;
    CPContainer* pPoints = nullptr;
    for (const CTrackedPoint& tracked : remembered.GetPoints()) {
        CSheetBase* pSheet = tracked.GetSheet();
        CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
        if (!pProject)
            continue;
        pPoints = &pProject->GetPContainer();
        CDPoint point = tracked.GetPoint();
        CPointQuery query;
        query.pSheet = pSheet;
        query.pPoint = &point;
        if (pPoints->FindAtPoint(query) && query.pFoundPoint && query.pFoundPoint->IsEmpty() &&
            !query.pFoundPoint->HasSymbol() &&
            query.pFoundPoint->GetPUs().empty())
            unused.insert(query.pFoundPoint);
    }
    if (pPoints && !unused.empty())
        pPoints->EraseIf([&](const CLineConnection& end) { return unused.contains(&end); });
    remembered.Clear();
}

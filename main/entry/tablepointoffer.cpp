#include "main/entry/tablepointoffer.h"

#include "main/entry/host/cda.h"
#include "main/entry/pendingwork.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointchanges.h"
#include "main/lines/tablepointrequest.h"
#include "main/placement/creators/mctablepointcreator.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/undorecorder.h"
#include "platform/draxon/iapplication.h"

#include <memory>
#include <vector>

bool PlaceTablePoint(Draxon::IDocument* pDocument, CProject& project, CLCPUGOSimple& symbol)
{
    CMCTablePointCreator creator;
    CDPoint at;
    if (!creator.GetTablePoint(pDocument,
                               QStringLiteral("Укажите точку вставки таблицы подключений"),
                               symbol.GetPosition(), at))
        return false;
    symbol.SetTablePoint(std::make_unique<CMCTablePoint>(
        CMCTablePoint::kKindIndex, project.GetNewID(CMCTablePoint::kKindIndex), symbol.GetSheet(),
        &symbol, at, CMCTablePoint::kModeAllClamps));
    symbol.GetTablePoint()->Draw(pDocument, true);
    return true;
}

int OfferTablePoints(Draxon::IDocument* pDocument, CProject& project)
{
    CPContainer& points = project.GetPContainer();
    std::vector<CLCPUGOSimple*> taken;
    points.CollectNewPointSymbols(taken);
    // While the user answers, the host may hand over other work: each symbol is looked up again.
    std::vector<std::uint32_t> ids;
    for (const CLCPUGOSimple* pSymbol : taken)
        ids.push_back(pSymbol->GetID());
    int nPlaced = 0;
    for (const std::uint32_t nID : ids)
        if (CLCPUGOSimple* pSymbol = points.FindPointSymbol(nID);
            pSymbol && TakesTablePoint(*pSymbol) && PlaceTablePoint(pDocument, project, *pSymbol))
            ++nPlaced;
    return nPlaced;
}

std::int64_t HandleCreateTablePointMessage(std::uint64_t nWork)
{
    const auto request = CPendingWork::Instance().Take<CTablePointRequest>(nWork);
    CProjectContainer& projects = CProjectContainer::Instance();
    CProject* pProject = projects.GetActiveProject();
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (!request || !pProject || pProject->GetGUID() != request->projectGUID || !pDocument)
        return 1;
    CLCPUGOSimple* pSymbol = pProject->GetPContainer().FindPointSymbol(request->nPointSymbolID);
    if (!pSymbol || pSymbol->GetTablePoint() || pSymbol->GetSheet() != projects.GetActiveSheet())
        return 1;
    if (PlaceTablePoint(pDocument, *pProject, *pSymbol)) {
        ++g_nCreatedObjects;
        CUndoRecorder::Instance().PostUndoSave();
    }
    return 1;
}

#include "main/lines/tablepoints.h"

#include "main/entry/host/cda.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pointbasecontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/ugoonsheet.h"
#include "platform/draxon/iapplication.h"

#include <algorithm>

namespace {

CMCTablePoint* TableOf(const CConPoint& point)
{
    const CLCPUGOSimple* pGraphic = point.GetGraphic();
    return pGraphic ? pGraphic->GetTablePoint() : nullptr;
}

void RebuildIfChanged(CMCTablePoint& table, Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    if (table.GetSheet() == pSheet && table.FillRows())
        table.Rebuild(pDocument);
}

} // namespace

void RebuildTablePoints(const CPointBaseContainer& points, Draxon::IDocument* pDocument,
                        const CSheetBase* pSheet, CConPoint* pPoint)
{
    if (pPoint) {
        if (CMCTablePoint* pTable = TableOf(*pPoint))
            RebuildIfChanged(*pTable, pDocument, pSheet);
        return;
    }
    for (const auto& pItem : points.GetItems())
        if (const auto* pEach = dynamic_cast<const CConPoint*>(pItem.get()))
            if (CMCTablePoint* pTable = TableOf(*pEach))
                RebuildIfChanged(*pTable, pDocument, pSheet);
}

void RedrawTablePointsOfApparatus(const CPointBaseContainer& points,
                                  const std::vector<const CApparatus*>& apparatus)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pSheet || !pDocument)
        return;
    for (const auto& pItem : points.GetItems()) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
        CMCTablePoint* pTable = pPoint ? TableOf(*pPoint) : nullptr;
        const auto* pSymbol =
            pTable ? dynamic_cast<const CUGOOnSheet*>(pPoint->GetSymbol()) : nullptr;
        if (pSymbol && std::find(apparatus.begin(), apparatus.end(), pSymbol->GetApparatus()) !=
                           apparatus.end())
            RebuildIfChanged(*pTable, pDocument, pSheet);
    }
}

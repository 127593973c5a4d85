#include "main/symbols/symboltextredraw.h"

#include "main/entry/host/cda.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/ugoonsheet.h"

void RedrawSymbolTextsOnActiveSheet(const std::vector<CUGOOnSheet*>& symbols)
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!pDocument || !pActive)
        return;
    for (CUGOOnSheet* pSymbol : symbols)
        if (pSymbol && pSymbol->GetSheet() && pActive->IsSameSheet(*pSymbol->GetSheet()))
            pSymbol->RedrawChangedTexts(pDocument);
}

void RedrawSymbolTextsOnActiveSheet(const std::vector<CUGOOnSheet*>* pSymbols)
{
    if (pSymbols)
        RedrawSymbolTextsOnActiveSheet(*pSymbols);
}

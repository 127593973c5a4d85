#include "main/project/documente3.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/idraxonobject.h"

void CDocumentE3::RefreshSymbols()
{
    CSheetBase* pCurrent = CProjectContainer::Instance().GetActiveSheet();
    CProject* pProject = GetProject();
    if (!pCurrent || !pProject)
        return;
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    Draxon::IDocument* pDocument = pApi ? pApi->ActiveDocument2D() : nullptr;
    // Taking each text field anew from the model comes with the symbols' text-field values, and
    // the terminal-strip tables of the current sheet with the terminal strips.
    for (CUGOE3& symbol : pProject->GetUGOE3Container()) {
        const CSheetBase* pSheet = symbol.GetSheet();
        const CDocumentBase* pOwner = pSheet ? pSheet->GetDocument() : nullptr;
        if (!pOwner || pOwner->GetType() != GetType() || pOwner->GetID() != GetID() ||
            !pSheet->IsSameSheet(*pCurrent))
            continue;
        symbol.RedrawChangedTexts(pDocument);
        RequestDocumentRefresh();
    }
}

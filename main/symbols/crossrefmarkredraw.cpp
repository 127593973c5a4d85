#include "main/symbols/crossrefmarkredraw.h"

#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"

namespace {

bool OnSheet(const CCrossRefUGOBase& symbol, const CSheetBase* pSheet)
{
    return pSheet && symbol.GetSheet() && symbol.GetSheet()->IsSameSheet(*pSheet);
}

bool IsSelected(const CCordMarkSpecSymb& mark, CProject* pProject, ECordMarks eWhich)
{
    if (eWhich == ECordMarks::All)
        return true;
    const CTraceSurface* pHop =
        pProject && mark.GetHopID() != -1
            ? pProject->GetTraceSurfaceContainer().FindByID(std::uint32_t(mark.GetHopID()))
            : nullptr;
    return pHop && pHop->IsBetween() == (eWhich == ECordMarks::Between);
}

} // namespace

void RedrawCableMarksOnSheet(CCrossRefUGOContainer& symbols, Draxon::IDocument* pDocument,
                             const CSheetBase* pSheet)
{
    for (const auto& pSymbol : symbols.GetSymbols())
        if (auto* pMark = dynamic_cast<CCableMarkSpecSymb*>(pSymbol.get());
            pMark && OnSheet(*pMark, pSheet))
            pMark->Rebuild(pDocument);
}

void RedrawCordMarks(CCrossRefUGOContainer& symbols, Draxon::IDocument* pDocument,
                     const CSheetBase* pSheet, ECordMarks eWhich)
{
    for (const auto& pSymbol : symbols.GetSymbols())
        if (auto* pMark = dynamic_cast<CCordMarkSpecSymb*>(pSymbol.get());
            pMark && OnSheet(*pMark, pSheet) && IsSelected(*pMark, symbols.GetOwner(), eWhich))
            pMark->Rebuild(pDocument);
}

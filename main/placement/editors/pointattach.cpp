#include "main/placement/editors/pointattach.h"

#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/editors/editorbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"

namespace {

bool Same(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy <= 4e-8;
}

} // namespace

void AttachSymbolPoint(Draxon::IDocument* pDocument, CUGOBase& symbol, std::int32_t nClamp,
                       const CDPoint& at, bool bKeepUnmoved)
{
    CProject* pProject = symbol.GetSheet() ? symbol.GetSheet()->GetProject() : nullptr;
    if (!pProject)
        return;
    CPContainer& points = pProject->GetPContainer();
    if (CConPoint* pAttached = points.FindConPointOfObject(&symbol, nClamp)) {
        if (bKeepUnmoved && pAttached->GetGraphic() &&
            Same(pAttached->GetGraphic()->GetPosition(), at))
            return;
        points.ReleasePointFromSymbolClamp(pDocument, pAttached, &symbol, nClamp);
    }
    if (CConPoint* pFound = CEditorBase::ConnectionPointAt(points, symbol.GetSheet(), at)) {
        pFound->AttachToSymbol(pDocument, &symbol, nClamp);
        return;
    }
    std::vector<CLineBase*> through;
    pProject->GetLContainer().GetLinesThroughPoint(symbol.GetSheet(), at, through);
    for (CLineBase* pLine : through)
        if (pLine->GetLineKind() == CLineBase::kSimple &&
            (Same(pLine->GetStart(), at) || Same(pLine->GetEnd(), at))) {
            auto pGraphic = std::make_unique<CLCPUGOSimple>(
                CLCPUGOSimple::kKindIndex, pProject->GetNewID(CPContainer::kPointKind),
                symbol.GetSheet(), at);
            points.ReindexConnection(
                points.CreatePointAtSymbolClamp(std::move(pGraphic), pLine, &symbol, nClamp));
            return;
        }
}

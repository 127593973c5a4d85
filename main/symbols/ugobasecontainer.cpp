#include "main/symbols/ugobasecontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/symbols/ugobase.h"

#include <cmath>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kPointLikeLine = 7;
// A clamp joins a line only when it lies closer than this.
constexpr double kJoinDistance = 2e-4;

CDPoint Rounded(CDPoint point)
{
    point.Round();
    return point;
}

} // namespace

bool CUGOBaseContainer::ConnectLineToSymbol(Draxon::IDocument* pDocument,
                                            CPointBaseContainer* pPoints, CLineBase* pLine,
                                            CUGOBase* pSymbol)
{
    auto* pPointContainer = dynamic_cast<CPContainer*>(pPoints);
    const std::int32_t nLineKind = pLine->GetLineKind();
    const bool bQualifies =
        nLineKind == CLineBase::kSimple || nLineKind == kPointLikeLine ||
        (nLineKind == CLineBase::kGroup &&
         (m_nKindCode == 5 || m_nKindCode == 32)); // schematic and connection-diagram symbols
    if (!bQualifies || !pPointContainer || !pSymbol)
        return false;
    // The line's setters keep its ends rounded, so they need no rounding here.
    bool bJoined = false;
    std::vector<CDPointID> clamps;
    if (const std::unique_ptr<CUGOPointsBase> pCollector = pSymbol->CreatePointCollector())
        pCollector->CollectPoints(kClampMode, clamps);
    for (const CDPointID& clamp : clamps) {
        const CDPoint at = Rounded(clamp.point);
        const double dDistance =
            nLineKind == kPointLikeLine
                ? std::hypot(at.x - pLine->GetStart().x, at.y - pLine->GetStart().y)
                : at.DistanceToSegment(pLine->GetStart(), pLine->GetEnd());
        if (dDistance >= kJoinDistance)
            continue;
        // Terminal-strip tables, which may refuse a clamp, are not in the model yet.
        bJoined = pSymbol->JoinClampToLine(pDocument, *pPointContainer, pLine,
                                           std::int32_t(clamp.id), at);
        if (bJoined)
            break;
    }
    return bJoined;
}

void CUGOBaseContainer::SetSymbolTag(std::uint32_t nID, std::int32_t nValue)
{
    if (CUGOBase* pSymbol = FindSymbol(nID))
        pSymbol->SetTag(nValue);
}

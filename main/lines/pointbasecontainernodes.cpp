// The potential nodes at a connection point, at a point of a line and at a symbol clamp.

#include "main/lines/pointbasecontainer.h"

#include "main/items/part.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/symbols/ugoe4.h"

#include <algorithm>

namespace {

CPU* NodeOfLine(const CLineBase* pLine)
{
    const CLWire* pWire = pLine->GetLastWire();
    return pWire ? pWire->m_pPU : nullptr;
}

bool Holds(const CConPoint* pPoint, const CLineBase* pLine)
{
    const auto& lines = pPoint->GetLines();
    return std::any_of(lines.begin(), lines.end(),
                       [pLine](const CLineBase* p) { return p->GetID() == pLine->GetID(); });
}

} // namespace

CPU* CPointBaseContainer::GetPUOfPoint(const CConPoint* pPoint, const CLineBase* pExcluded) const
{
    if (!pPoint)
        return nullptr;
    const auto& lines = pPoint->GetLines();
    if (std::any_of(lines.begin(), lines.end(),
                    [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kGroup; }))
        return nullptr;
    for (const CLineBase* pLine : lines)
        if (CPU* pNode = NodeOfLine(pLine);
            pNode && !(pExcluded && pLine->GetID() == pExcluded->GetID()))
            return pNode;
    if (!pPoint->HasSymbol())
        return nullptr;
    std::vector<CPU*> nodes;
    GetPUsAtSymbolClamp(nodes, pPoint->GetSymbol(), pPoint->GetClampNumber(), false);
    return nodes.empty() ? nullptr : nodes.back();
}

void CPointBaseContainer::GetPUsOfPoint(std::vector<CPU*>& nodes, const CConPoint* pPoint) const
{
    if (!pPoint)
        return;
    for (const CLineBase* pLine : pPoint->GetLines()) {
        if (pLine->GetLineKind() == CLineBase::kGroup) {
            nodes.clear();
            break;
        }
        if (CPU* pNode = NodeOfLine(pLine))
            nodes.push_back(pNode);
    }
    if (pPoint->HasSymbol())
        GetPUsAtSymbolClamp(nodes, pPoint->GetSymbol(), pPoint->GetClampNumber(), false);
}

CPU* CPointBaseContainer::GetPUAtLinePoint(const CLineBase* pLine, const CDPoint& point,
                                           const CLineBase* pExcluded) const
{
    const CConPoint* pPoint = pLine ? FindPointOfLineAt(pLine, point) : nullptr;
    return pPoint ? GetPUOfPoint(pPoint, pExcluded) : nullptr;
}

void CPointBaseContainer::GetPUsAtLinePoint(std::vector<CPU*>& nodes, const CLineBase* pLine,
                                            const CDPoint& point) const
{
    if (const CConPoint* pPoint = pLine ? FindPointOfLineAt(pLine, point) : nullptr)
        GetPUsOfPoint(nodes, pPoint);
}

void CPointBaseContainer::GetPUsAtSymbolClamp(std::vector<CPU*>& nodes, const CUGOBase* pSymbol,
                                              std::int32_t nClamp, bool bUsePointNode) const
{
    if (!pSymbol)
        return;
    // The point sitting on the clamp, else the one whose plug-in is plugged onto it; both on
    // the symbol's sheet.
    const CConPoint* pPoint = FindConPointOfObject(pSymbol, nClamp);
    if (!pPoint)
        pPoint = FindConPointOfSymbolClamp(pSymbol, nClamp);
    const CGraphSheet* pSheet = pPoint ? pPoint->GetSheet(0) : nullptr;
    if (pPoint && pSheet && pSymbol->GetSheet() && pSheet->IsSameSheet(*pSymbol->GetSheet())) {
        CPU* pOwn = bUsePointNode ? GetPUOfPoint(pPoint, nullptr) : nullptr;
        if (pOwn) {
            nodes.push_back(pOwn);
            return;
        }
        for (CPU* pNode : pPoint->GetPUs())
            nodes.push_back(pNode);
    }
    const auto* pE4 = dynamic_cast<const CUGOE4*>(pSymbol);
    const CPart* pPart = pE4 ? pE4->FindClampPart(nClamp) : nullptr;
    if (!pPart)
        return;
    for (const QString& sName : pE4->GetClampNames(nClamp)) {
        CPU* pNode = nullptr;
        if (pPart->FindConnectedPU(sName, pNode) && pNode &&
            std::none_of(nodes.begin(), nodes.end(),
                         [pNode](const CPU* p) { return p->GetID() == pNode->GetID(); }))
            nodes.push_back(pNode);
    }
}

CConPoint* CPointBaseContainer::FindPointOfLineAt(const CLineBase* pLine,
                                                  const CDPoint& point) const
{
    const auto* pIndex = dynamic_cast<const CPContainer*>(this);
    const CGraphSheet* pSheet = pLine->GetSheet();
    if (!pIndex || !pSheet)
        return nullptr;
    CDPoint at = point;
    at.Round(0);
    auto [it, last] = pIndex->FirstIndex().equal_range(CPContainer::KeyOf(at));
    for (; it != last; ++it) {
        CConPoint* pPoint = it->second.pPoint;
        const CGraphSheet* pAt = pPoint ? pPoint->GetSheet(0) : nullptr;
        if (pAt && pAt->IsSameSheet(*pSheet) && Holds(pPoint, pLine))
            return pPoint;
    }
    return nullptr;
}

#pragma once

// What the containers of the small symbols of connection-diagram sheets (earthing bars and
// bosses) do alike: their sections are read whole or not at all, and each interface slot walks
// the symbols of one sheet.

#include "main/items/container/commoncontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/outlinesymbols.h"
#include "main/symbols/ugoboxes.h"
#include "platform/core/vxerror.h"

#include <QLatin1String>

#include <iterator>
#include <vector>

namespace SheetSymbolSlots {

// The points of a symbol show while the cursor is nearer than this to one of them.
inline constexpr double kMarkDistance = 25.0;

using outlinesymbols::OnSheet;

// A record that cannot be read takes back what this section added.
template <class TContainer>
bool LoadWhole(TContainer& container, CProjectLoadStruct& ls)
{
    using Common = CCommonContainer<typename TContainer::Key, typename TContainer::Item>;
    const std::size_t nBefore = container.GetCount();
    bool bRead = false;
    try {
        bRead = static_cast<Common&>(container).Common::Load(ls);
    } catch (const CVXError&) {
        while (container.GetCount() > nBefore)
            container.Erase(std::prev(container.end()));
        throw;
    }
    if (!bRead)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: раздел %1.")
                              .arg(QLatin1String(container.GetName())));
    return true;
}

template <class TContainer>
bool Snap(TContainer& container, CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (auto* pSymbol : OnSheet(container, pSheet))
        if (pSymbol->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

// True when any symbol of the line's sheet took the line.
template <class TContainer>
bool ConnectLine(TContainer& container, Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = container.GetOwner();
    if (!pLine || !pProject || !IsSheetE4toE6(pLine->GetSheet()))
        return false;
    bool bJoined = false;
    for (auto* pSymbol : OnSheet(container, pLine->GetSheet()))
        bJoined |=
            container.ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pSymbol);
    return bJoined;
}

template <class TContainer>
void ClearPointMarks(TContainer& container, Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    if (!IsSheetE4toE6(pSheet))
        return;
    for (auto* pSymbol : OnSheet(container, pSheet))
        CUGOOPoints(pSymbol).EraseMarkers(pDocument, 0, nullptr);
}

template <class TContainer>
void TrackCursor(TContainer& container, Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                 const CDPoint& point, std::int32_t nMode)
{
    if (!IsSheetE4toE6(pSheet))
        return;
    for (auto* pSymbol : OnSheet(container, pSheet)) {
        CUGOOPoints collector(pSymbol);
        if (collector.DistanceToNearestPoint(nMode, point) < kMarkDistance)
            collector.DrawMarkers(pDocument, nMode, false, nullptr);
        else
            collector.EraseMarkers(pDocument, nMode, nullptr);
    }
}

template <class TContainer>
std::vector<CUGOBase*> InRect(TContainer& container, CGraphSheet* pSheet, const CDPoint& corner1,
                              const CDPoint& corner2)
{
    std::vector<CUGOBase*> symbols;
    for (auto* pSymbol : OnSheet(container, pSheet))
        if (CrossesBox(*pSymbol, corner1, corner2))
            symbols.push_back(pSymbol);
    return symbols;
}

template <class TContainer>
void RecalcBounds(TContainer& container, Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (auto* pSymbol : OnSheet(container, pSheet))
        pSymbol->RecalcBounds(pDocument, true);
}

// Each symbol of the sheet lets go of its connection points, then leaves the container.
template <class TContainer>
void DeleteOnSheet(TContainer& container, CGraphSheet* pSheet)
{
    if (!pSheet)
        return;
    CProject* pProject = container.GetOwner();
    for (auto pos = container.begin(); pos != container.end();) {
        const auto next = std::next(pos);
        if (pos->GetSheet() && pos->GetSheet()->IsSameSheet(*pSheet)) {
            if (pProject)
                for (CConPoint* pPoint : pProject->GetPContainer().GetPointsOfSymbol(&*pos))
                    pPoint->DetachFromSymbolAny(&*pos);
            container.Erase(pos);
        }
        pos = next;
    }
}

} // namespace SheetSymbolSlots

#include "main/symbols/plankacontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/ugoboxes.h"
#include "platform/core/vxerror.h"

namespace {

// The points of a bar show while the cursor is nearer than this to one of them.
constexpr double kMarkDistance = 25.0;

} // namespace

CPlanka* CPlankaContainer::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                  const CDPoint& start, const CDPoint& end)
{
    CPlanka* pBar =
        Add(CPlanka(GetOwner()->GetNewID(CPlanka::kKindIndex), pSheet, start, end, this));
    // Drawing finds new connection points and joins the lines at them.
    pBar->Draw(pDocument, true);
    return pBar;
}

bool CPlankaContainer::DeleteByID(std::uint32_t nID)
{
    const iterator pos = FindPos(nID);
    if (pos != end())
        Erase(pos);
    return true;
}

bool CPlankaContainer::LoadItem(CProjectLoadStruct& ls)
{
    // The bar is read whole before it is stored, so a damaged record leaves nothing behind.
    CPlanka bar(0, nullptr, this);
    if (!bar.Load(ls))
        return false;
    Add(bar);
    return true;
}

bool CPlankaContainer::Load(CProjectLoadStruct& ls)
{
    // A record that cannot be read takes back what this section added.
    const std::size_t nBefore = GetCount();
    bool bRead = false;
    try {
        bRead = CCommonContainer::Load(ls);
    } catch (const CVXError&) {
        while (GetCount() > nBefore)
            Erase(std::prev(end()));
        throw;
    }
    if (!bRead)
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    return true;
}

std::vector<CPlanka*> CPlankaContainer::BarsOnSheet(const CSheetBase* pSheet)
{
    std::vector<CPlanka*> bars;
    if (!pSheet)
        return bars;
    for (CPlanka& bar : *this)
        if (bar.GetSheet() && bar.GetSheet()->IsSameSheet(*pSheet))
            bars.push_back(&bar);
    return bars;
}

bool CPlankaContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (CPlanka* pBar : BarsOnSheet(pSheet))
        if (pBar->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CPlankaContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject || !IsSheetE4toE6(pLine->GetSheet()))
        return false;
    bool bJoined = false;
    for (CPlanka* pBar : BarsOnSheet(pLine->GetSheet()))
        bJoined |= ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pBar);
    return bJoined;
}

void CPlankaContainer::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    if (!IsSheetE4toE6(pSheet))
        return;
    for (CPlanka* pBar : BarsOnSheet(pSheet))
        CUGOOPoints(pBar).EraseMarkers(pDocument, 0, nullptr);
}

void CPlankaContainer::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                   const CDPoint& point, std::int32_t nMode, const CPU* /*pNet*/)
{
    if (!IsSheetE4toE6(pSheet))
        return;
    for (CPlanka* pBar : BarsOnSheet(pSheet)) {
        CUGOOPoints collector(pBar);
        if (collector.DistanceToNearestPoint(nMode, point) < kMarkDistance)
            collector.DrawMarkers(pDocument, nMode, false, nullptr);
        else
            collector.EraseMarkers(pDocument, nMode, nullptr);
    }
}

std::vector<CUGOBase*> CPlankaContainer::GetSymbolsInRect(CGraphSheet* pSheet,
                                                          const CDPoint& corner1,
                                                          const CDPoint& corner2)
{
    std::vector<CUGOBase*> bars;
    for (CPlanka* pBar : BarsOnSheet(pSheet))
        if (CrossesBox(*pBar, corner1, corner2))
            bars.push_back(pBar);
    return bars;
}

void CPlankaContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CPlanka* pBar : BarsOnSheet(pSheet))
        pBar->RecalcBounds(pDocument, true);
}

void CPlankaContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    if (!pSheet)
        return;
    CProject* pProject = GetOwner();
    for (iterator pos = begin(); pos != end();) {
        const iterator next = std::next(pos);
        if (pos->GetSheet() && pos->GetSheet()->IsSameSheet(*pSheet)) {
            if (pProject)
                for (CConPoint* pPoint : pProject->GetPContainer().GetPointsOfSymbol(&*pos))
                    pPoint->DetachFromSymbolAny(&*pos);
            Erase(pos);
        }
        pos = next;
    }
}

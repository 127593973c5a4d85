#include "main/symbols/plankacontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/sheetsymbolslots.h"
#include "platform/core/vxerror.h"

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
    return SheetSymbolSlots::LoadWhole(*this, ls);
}

std::vector<CPlanka*> CPlankaContainer::BarsOnSheet(const CSheetBase* pSheet)
{
    return SheetSymbolSlots::OnSheet(*this, pSheet);
}

bool CPlankaContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    return SheetSymbolSlots::Snap(*this, pSheet, dTolerance, point);
}

bool CPlankaContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    return SheetSymbolSlots::ConnectLine(*this, pDocument, pLine);
}

void CPlankaContainer::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    SheetSymbolSlots::ClearPointMarks(*this, pDocument, pSheet);
}

void CPlankaContainer::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                   const CDPoint& point, std::int32_t nMode, const CPU* /*pNet*/)
{
    SheetSymbolSlots::TrackCursor(*this, pDocument, pSheet, point, nMode);
}

std::vector<CUGOBase*> CPlankaContainer::GetSymbolsInRect(CGraphSheet* pSheet,
                                                          const CDPoint& corner1,
                                                          const CDPoint& corner2)
{
    return SheetSymbolSlots::InRect(*this, pSheet, corner1, corner2);
}

void CPlankaContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    SheetSymbolSlots::RecalcBounds(*this, pDocument, pSheet);
}

void CPlankaContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    SheetSymbolSlots::DeleteOnSheet(*this, pSheet);
}

#include "main/items/bobushkacontainer.h"

#include "main/lines/conpointat.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/sheetsymbolslots.h"
#include "platform/core/vxerror.h"

CBobushka* CBobushkaContainer::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                      const CDPoint& point)
{
    CProject* pProject = GetOwner();
    CBobushka* pBoss =
        Add(CBobushka(pProject->GetNewID(CBobushka::kKindIndex), pSheet, point, this));
    if (!CanPlace(pSheet, point, *pBoss)) {
        Erase(std::prev(end()));
        return nullptr;
    }
    pBoss->Draw(pDocument, true);
    pProject->GetLContainer().ConnectAtPoint(pDocument, pSheet, point, false);
    return pBoss;
}

bool CBobushkaContainer::CanPlace(CGraphSheet* pSheet, const CDPoint& point,
                                  const CBobushka& /*boss*/)
{
    CProject* pProject = GetOwner();
    const CConPoint* pFound = FindConPointAt(pProject->GetPContainer(), pSheet, point);
    return !pFound || pFound->CanHoldSymbol();
}

bool CBobushkaContainer::LoadItem(CProjectLoadStruct& ls)
{
    // The boss is read whole before it is stored, so a damaged record leaves nothing behind.
    CBobushka boss(0, nullptr, this);
    if (!boss.Load(ls))
        return false;
    Add(boss);
    return true;
}

bool CBobushkaContainer::Load(CProjectLoadStruct& ls)
{
    return SheetSymbolSlots::LoadWhole(*this, ls);
}

std::vector<CBobushka*> CBobushkaContainer::BossesOnSheet(const CSheetBase* pSheet)
{
    return SheetSymbolSlots::OnSheet(*this, pSheet);
}

bool CBobushkaContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    return SheetSymbolSlots::Snap(*this, pSheet, dTolerance, point);
}

bool CBobushkaContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    return SheetSymbolSlots::ConnectLine(*this, pDocument, pLine);
}

void CBobushkaContainer::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    SheetSymbolSlots::ClearPointMarks(*this, pDocument, pSheet);
}

void CBobushkaContainer::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                     const CDPoint& point, std::int32_t nMode, const CPU* /*pNet*/)
{
    SheetSymbolSlots::TrackCursor(*this, pDocument, pSheet, point, nMode);
}

std::vector<CUGOBase*> CBobushkaContainer::GetSymbolsInRect(CGraphSheet* pSheet,
                                                            const CDPoint& corner1,
                                                            const CDPoint& corner2)
{
    return SheetSymbolSlots::InRect(*this, pSheet, corner1, corner2);
}

void CBobushkaContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    SheetSymbolSlots::RecalcBounds(*this, pDocument, pSheet);
}

void CBobushkaContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    SheetSymbolSlots::DeleteOnSheet(*this, pSheet);
}

#include "main/symbols/jumpercontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/outlinesymbols.h"

CJumper* CJumperContainer::Create(CGraphSheet* pSheet, const CDPoint& point)
{
    return Add(CJumper(this, GetOwner()->GetNewID(CJumper::kKindIndex), pSheet, point));
}

bool CJumperContainer::LoadItem(CProjectLoadStruct& ls)
{
    // Read apart first, so that no half-read jumper is ever stored.
    CJumper jumper(this, 0, nullptr, CDPoint());
    if (!jumper.Load(ls))
        return false;
    Add(jumper);
    return true;
}

bool CJumperContainer::Load(CProjectLoadStruct& ls)
{
    return outlinesymbols::LoadSection(*this, ls);
}

void CJumperContainer::ResolveClamps(const CClampContainer& clamps)
{
    for (CJumper& jumper : *this)
        jumper.ResolveClamps(clamps);
}

std::vector<CJumper*> CJumperContainer::JumpersOnSheet(const CSheetBase* pSheet)
{
    return outlinesymbols::OnSheet(*this, pSheet);
}

bool CJumperContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (CJumper* pJumper : JumpersOnSheet(pSheet))
        if (pJumper->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CJumperContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject || IsSheetE4toE6(pLine->GetSheet()))
        return false;
    bool bJoined = false;
    for (CJumper* pJumper : JumpersOnSheet(pLine->GetSheet()))
        bJoined |= ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pJumper);
    return bJoined;
}

void CJumperContainer::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    if (IsSheetE4toE6(pSheet))
        return;
    for (CJumper* pJumper : JumpersOnSheet(pSheet))
        outlinesymbols::ClearPoints(pDocument, *pJumper);
}

void CJumperContainer::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                   const CDPoint& point, std::int32_t nMode, const CPU* pNet)
{
    if (IsSheetE4toE6(pSheet))
        return;
    for (CJumper* pJumper : JumpersOnSheet(pSheet))
        outlinesymbols::TrackPoints(pDocument, *pJumper, point, nMode, pNet);
}

std::vector<CUGOBase*> CJumperContainer::GetSymbolsInRect(CGraphSheet* pSheet,
                                                          const CDPoint& corner1,
                                                          const CDPoint& corner2)
{
    std::vector<CUGOBase*> jumpers;
    for (CJumper* pJumper : JumpersOnSheet(pSheet))
        if (outlinesymbols::CrossesBox(*pJumper, corner1, corner2))
            jumpers.push_back(pJumper);
    return jumpers;
}

void CJumperContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CJumper* pJumper : JumpersOnSheet(pSheet))
        pJumper->RecalcBounds(pDocument, true);
}

void CJumperContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    for (CJumper* pJumper : JumpersOnSheet(pSheet)) {
        // Points left attached would keep a destroyed jumper.
        if (pProject)
            pProject->GetPContainer().DetachPointsFromSymbol(pJumper);
        outlinesymbols::EraseStored(*this, pJumper);
    }
}

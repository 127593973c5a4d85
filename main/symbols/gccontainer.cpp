#include "main/symbols/gccontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/outlinesymbols.h"

namespace {

constexpr std::uint32_t kKindBeforeRecordVersion = 215;

} // namespace

CGroupCabel* CGCContainer::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                  const CDPoint& point, std::int32_t nKind)
{
    CGroupCabel* pMark =
        Add(CGroupCabel(GetOwner()->GetNewID(CGroupCabel::kKindIndex), pSheet, point, this, nKind));
    pMark->Draw(pDocument, true);
    return pMark;
}

CGroupCabel* CGCContainer::CreateAt(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                    const CDPoint& start, const CDPoint& end, std::int32_t nAngle,
                                    std::int32_t nKind)
{
    CGroupCabel* pMark = Add(CGroupCabel(GetOwner()->GetNewID(CGroupCabel::kKindIndex), pSheet,
                                         start, end, nAngle, this, nKind));
    pMark->Draw(pDocument, true);
    // Only a screen has a point, and only simple lines end on it.
    pMark->ConnectClampsToLines(pDocument);
    return pMark;
}

bool CGCContainer::RemoveByID(std::uint32_t nID)
{
    const iterator pos = FindPos(nID);
    if (pos != end())
        Erase(pos);
    return true;
}

bool CGCContainer::LoadItem(CProjectLoadStruct& ls)
{
    std::int32_t nKind = 0;
    if (ls.m_nVersion == kKindBeforeRecordVersion) {
        ReadValue(ls.m_stream, nKind);
        ThrowIfShortSymbolRecord(ls.m_stream, 0);
    }
    // Read apart first, so that no half-read mark is ever stored.
    CGroupCabel mark(0, nullptr, this, nKind);
    if (!mark.Load(ls))
        return false;
    Add(mark);
    return true;
}

bool CGCContainer::Load(CProjectLoadStruct& ls)
{
    return outlinesymbols::LoadSection(*this, ls);
}

std::vector<CGroupCabel*> CGCContainer::MarksOnSheet(const CSheetBase* pSheet)
{
    return outlinesymbols::OnSheet(*this, pSheet);
}

bool CGCContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (CGroupCabel* pMark : MarksOnSheet(pSheet))
        if (pMark->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CGCContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject)
        return false;
    bool bJoined = false;
    for (CGroupCabel* pMark : MarksOnSheet(pLine->GetSheet()))
        if (pMark->GetMarkKind() == CGroupCabel::kScreen)
            bJoined |= ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pMark);
    return bJoined;
}

void CGCContainer::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CGroupCabel* pMark : MarksOnSheet(pSheet))
        outlinesymbols::ClearPoints(pDocument, *pMark);
}

void CGCContainer::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                               const CDPoint& point, std::int32_t nMode, const CPU* pNet)
{
    for (CGroupCabel* pMark : MarksOnSheet(pSheet))
        outlinesymbols::TrackPoints(pDocument, *pMark, point, nMode, pNet);
}

std::vector<CUGOBase*> CGCContainer::GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                                      const CDPoint& corner2)
{
    std::vector<CUGOBase*> marks;
    for (CGroupCabel* pMark : MarksOnSheet(pSheet))
        if (outlinesymbols::CrossesBox(*pMark, corner1, corner2))
            marks.push_back(pMark);
    return marks;
}

void CGCContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CGroupCabel* pMark : MarksOnSheet(pSheet))
        pMark->RecalcBounds(pDocument, true);
}

void CGCContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    for (CGroupCabel* pMark : MarksOnSheet(pSheet)) {
        if (pProject)
            pProject->GetPContainer().DetachPointsFromSymbol(pMark);
        outlinesymbols::EraseStored(*this, pMark);
    }
}

#pragma once

// The project's earthing bars (identifier kind 38), keyed by identifier: made by the bar command,
// found, joined to lines, marked under the cursor, removed with their sheet, saved and loaded.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/planka.h"
#include "main/symbols/ugobasecontainer.h"

#include <cstdint>
#include <vector>

class CMacroObject;

class CPlankaContainer : public CUGOBaseContainer, public CCommonContainer<std::uint32_t, CPlanka>
{
public:
    CPlankaContainer() : CUGOBaseContainer(CPlanka::kKindIndex) {}

    // A new bar from start to end on the sheet, drawn and joined to the lines at its points.
    CPlanka* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& start,
                    const CDPoint& end);
    // Erases the first bar with the identifier, if any.
    bool DeleteByID(std::uint32_t nID);

    // Reads one bar and stores it; one whose sheet is missing has been read to its end and
    // reported, and is dropped. Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // A count beyond the bytes left throws CVXError, so the rest of the stream is not misread.
    bool Load(CProjectLoadStruct& ls) override;

    // CUGOBaseContainer
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // Only on connection-type sheets; true when any bar of the line's sheet took the line.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    // Only on connection-type sheets: the bars' markers are erased.
    void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // Only on connection-type sheets: the points of each bar whose nearest point lies within 25
    // of the cursor are marked, those of the others erased.
    void TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                     std::int32_t nMode, const CPU* pNet) override;
    CUGOBase* FindSymbol(std::uint32_t nID) override { return Find(nID); }
    // The bars whose box meets the corners' box and holds neither corner.
    std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                            const CDPoint& corner2) override;
    void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // The connection points let go of each bar before it is erased.
    void DeleteSheetSymbols(CGraphSheet* pSheet) override;
    double GetKindValue() const override { return 0.0; }

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CPlankaContainer*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CPlankaContainer"; }

private:
    std::vector<CPlanka*> BarsOnSheet(const CSheetBase* pSheet);
};

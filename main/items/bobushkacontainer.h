#pragma once

// The project's earthing bosses (identifier kind 37), keyed by identifier: made where the object
// at the point accepts them, found, joined to lines, marked under the cursor, removed with their
// sheet, saved and loaded.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/bobushka.h"
#include "main/symbols/ugobasecontainer.h"

#include <cstdint>
#include <vector>

class CMacroObject;

class CBobushkaContainer : public CUGOBaseContainer,
                           public CCommonContainer<std::uint32_t, CBobushka>
{
public:
    CBobushkaContainer() : CUGOBaseContainer(CBobushka::kKindIndex) {}

    // A new boss at the point, drawn and joined to the lines there; null, and nothing kept or
    // drawn, when the object at the point refuses it.
    CBobushka* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point);
    // Whether the object found at the point of the sheet accepts the boss; true where there is
    // none.
    bool CanPlace(CGraphSheet* pSheet, const CDPoint& point, const CBobushka& boss);

    // Reads one boss and stores it; one whose sheet is missing has been read to its end and
    // reported, and is dropped. Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // A count beyond the bytes left throws CVXError, so the rest of the stream is not misread.
    bool Load(CProjectLoadStruct& ls) override;

    // CUGOBaseContainer
    // The first boss of the sheet near whose point the point lies takes it.
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // Only on connection-type sheets; true when any boss of the line's sheet took the line.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    // On connection-type sheets, where bosses stand: the bosses' markers are erased.
    void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // On connection-type sheets: the point of each boss within 25 of the cursor is marked, those
    // of the others erased.
    void TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                     std::int32_t nMode, const CPU* pNet) override;
    CUGOBase* FindSymbol(std::uint32_t nID) override { return Find(nID); }
    // The bosses whose box meets the corners' box and holds neither corner.
    std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                            const CDPoint& corner2) override;
    void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // The connection points let go of each boss before it is erased; drawings stay.
    void DeleteSheetSymbols(CGraphSheet* pSheet) override;
    double GetKindValue() const override { return CBobushka::kInnerRadius; }

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CBobushkaContainer*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CBobushkaContainer"; }

private:
    std::vector<CBobushka*> BossesOnSheet(const CSheetBase* pSheet);
};

#pragma once

// The project's jumpers (identifier kind 7), keyed by their identifier: creating them, saving and
// loading them with the project, and what the line network and the selection ask of them. On
// the sheets of connection, wiring and general diagrams they take no lines and show no points.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/jumper.h"
#include "main/symbols/ugobasecontainer.h"

#include <cstdint>
#include <vector>

class CClampContainer;
class CGraphSheet;
class CMacroObject;
class CSheetBase;

class CJumperContainer : public CUGOBaseContainer, public CCommonContainer<std::uint32_t, CJumper>
{
public:
    CJumperContainer() : CUGOBaseContainer(CJumper::kKindIndex) {}

    // A new jumper at the point; the caller turns and draws it.
    CJumper* Create(CGraphSheet* pSheet, const CDPoint& point);

    // Reads one jumper; one whose sheet is missing is read to its end, reported and dropped.
    // Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // Throws CVXError on a damaged section, keeping none of the jumpers it read.
    bool Load(CProjectLoadStruct& ls) override;
    // The jumpers take their clamps once the project has read the clamps.
    void ResolveClamps(const CClampContainer& clamps);

    // CUGOBaseContainer
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // True when any jumper of the line's sheet took the line.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    void TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                     std::int32_t nMode, const CPU* pNet) override;
    CUGOBase* FindSymbol(std::uint32_t nID) override { return Find(nID); }
    // As the group-cable marks: the box of the corners meets the jumper's box while neither
    // corner lies inside it.
    std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                            const CDPoint& corner2) override;
    void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // Detaches the connection points of each jumper of the sheet, then erases it.
    void DeleteSheetSymbols(CGraphSheet* pSheet) override;
    double GetKindValue() const override { return 0.0; }

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CJumperContainer*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CJumperContainer"; }

private:
    std::vector<CJumper*> JumpersOnSheet(const CSheetBase* pSheet);
};

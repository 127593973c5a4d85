#pragma once

// The project's screen, twist and cable marks (identifier kind 39), keyed by their identifier:
// placing and pasting them, saving and loading them with the project, and what the line network
// and the selection ask of them.

#include "main/items/container/commoncontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/ugobasecontainer.h"

#include <cstdint>
#include <vector>

class CGraphSheet;
class CMacroObject;
class CSheetBase;

class CGCContainer : public CUGOBaseContainer, public CCommonContainer<std::uint32_t, CGroupCabel>
{
public:
    CGCContainer() : CUGOBaseContainer(CGroupCabel::kKindIndex) {}

    // A new mark of the kind anchored at the point, drawn.
    CGroupCabel* Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                        std::int32_t nKind);
    // A pasted mark, drawn; a screen's tab joins the connection point or simple line end there.
    CGroupCabel* CreateAt(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& start,
                          const CDPoint& end, std::int32_t nAngle, std::int32_t nKind);
    // Erases the mark with the identifier when there is one; always true.
    bool RemoveByID(std::uint32_t nID);

    // Reads one mark; one whose sheet is missing is read to its end, reported and dropped.
    // Throws CVXError on a damaged record.
    bool LoadItem(CProjectLoadStruct& ls) override;
    // Throws CVXError on a damaged section, keeping none of the marks it read.
    bool Load(CProjectLoadStruct& ls) override;

    // CUGOBaseContainer
    bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) override;
    // Joins the line to the tabs of the screens of its sheet; true when any took it.
    bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) override;
    void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    void TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet, const CDPoint& point,
                     std::int32_t nMode, const CPU* pNet) override;
    CUGOBase* FindSymbol(std::uint32_t nID) override { return Find(nID); }
    // The marks of the sheet whose box meets the box of the corners while neither corner lies
    // inside the mark's box.
    std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                            const CDPoint& corner2) override;
    void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) override;
    // Detaches the connection points of each mark of the sheet, then erases it.
    void DeleteSheetSymbols(CGraphSheet* pSheet) override;
    double GetKindValue() const override { return 0.0; }

    // Only builds the lazy index, so the project may ask from its const lookup.
    CMacroObject* FindMacroObject(std::int32_t nID) const
    {
        return const_cast<CGCContainer*>(this)->Find(std::uint32_t(nID));
    }
    const char* GetName() const noexcept { return "CGCContainer"; }

private:
    std::vector<CGroupCabel*> MarksOnSheet(const CSheetBase* pSheet);
};

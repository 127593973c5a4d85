#pragma once

// What every container of symbols placed on sheets answers, whatever the kind of its symbols:
// the project's registry of symbol containers reaches a symbol through it by kind code and
// identifier, and the line network joins new lines to symbol clamps through it.

#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <vector>

class CGraphSheet;
class CLineBase;
class CPointBaseContainer;
class CPU;
class CUGOBase;

namespace Draxon {
class IDocument;
}

class CUGOBaseContainer
{
public:
    explicit CUGOBaseContainer(std::int32_t nKindCode) : m_nKindCode(nKindCode) {}
    CUGOBaseContainer(const CUGOBaseContainer&) = delete;
    CUGOBaseContainer& operator=(const CUGOBaseContainer&) = delete;
    virtual ~CUGOBaseContainer() = default;

    // The macro-object kind code of the symbols held, as their host objects carry it.
    std::int32_t GetKindCode() const noexcept { return m_nKindCode; }

    // Moves the point onto a point of the first symbol of the sheet that has one near it.
    virtual bool SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point) = 0;
    // Joins the line to the clamps of the symbols of its sheet.
    virtual bool ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine) = 0;
    // Writes the plain points of the sheet's symbols back where marks were drawn.
    virtual void ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet) = 0;
    // Marks the clamps of the symbol under the cursor, unmarking those marked before.
    virtual void TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                             const CDPoint& point, std::int32_t nMode, const CPU* pNet) = 0;
    virtual CUGOBase* FindSymbol(std::uint32_t nID) = 0;
    // The symbols of the sheet whose box meets the box of the two corners, in list order.
    virtual std::vector<CUGOBase*> GetSymbolsInRect(CGraphSheet* pSheet, const CDPoint& corner1,
                                                    const CDPoint& corner2) = 0;
    virtual void RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet) = 0;
    // Marks the symbol with the identifier; nothing when there is none.
    void SetSymbolTag(std::uint32_t nID, std::int32_t nValue);
    // Deletes every symbol of the sheet from the model (the sheet is going).
    virtual void DeleteSheetSymbols(CGraphSheet* pSheet) = 0;
    virtual double GetKindValue() const = 0;

    // Joins the line to the first clamp of the symbol that lies on it; the line keeps its
    // unrounded ends when joining left them as they were.
    bool ConnectLineToSymbol(Draxon::IDocument* pDocument, CPointBaseContainer* pPoints,
                             CLineBase* pLine, CUGOBase* pSymbol);

private:
    std::int32_t m_nKindCode;
};

#pragma once

// Placement of a strip's table on the active graphic sheet: the table the strip would get
// follows the cursor by its insertion point, and the point fixed becomes the place of the
// table's anchor. The creator only answers the point; the caller makes the table there.

#include "main/nets/geometry/dpoint.h"
#include "main/terminals/terminal.h"

#include <QString>

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CGraphSheet;
class CUGOTerminal;

class CTerminalCreator
{
public:
    CTerminalCreator(CTerminal* pStrip, CTerminal::GraphTerminal* pGraph,
                     bool bHeaderInFirstColumn);
    CTerminalCreator(const CTerminalCreator&) = delete;
    CTerminalCreator& operator=(const CTerminalCreator&) = delete;
    virtual ~CTerminalCreator() = default;

    // Asks for the point with the table's phantom (or, while InsertTable runs, takes the given
    // point); true with point set to the anchor's place, false when the user cancelled. The
    // title is what callers name the step; the placement shows no prompt of its own.
    bool PlaceTable(Draxon::IDocument* pDocument, const QString& sTitle, CDPoint& point);
    // A table of the strip without asking: the point turned about the reference point by the
    // orientation code becomes the insertion point. The new table, or null.
    CUGOTerminal* InsertTable(CTerminal* pStrip, const CDPoint& point, const CDPoint& reference,
                              std::int32_t nOrientation);

    // The strip's table on the active sheet with its anchor at the point, joined to the sheet's
    // lines and drawn, as the callers of PlaceTable make it.
    static CUGOTerminal* AddTable(Draxon::IDocument* pDocument, CTerminal* pStrip,
                                  CTerminal::GraphTerminal* pGraph, const CDPoint& anchor,
                                  bool bHeaderInFirstColumn);

private:
    // The interactive part: true when a point was fixed; point is the anchor's place also after
    // a cancel.
    bool RunPlacement(Draxon::IDocument* pDocument, CUGOTerminal& table, const CDPoint& offset,
                      CDPoint& point);

    CTerminal* m_pStrip;
    CTerminal::GraphTerminal* m_pGraph;
    bool m_bHeaderInFirstColumn;
    bool m_bFixedPoint = false;
};

#pragma once

// Placement of line breaks: a break symbol at a line end, paired with the half that waits in the
// cross-reference container when the pair keeps the model consistent (same line type, same wire
// count, no ground and frame-connection symbols in one node, a warning when differently marked
// nodes are merged). The interactive command, the line hot points and paste place through it.

#include "main/nets/geometry/dpoint.h"

#include <QString>

namespace Draxon {
class IDocument;
}

class CCrossRefUGO;
class CCrossRefUGOBase;
class CGraphSheet;
class CLineBase;
class CProject;
class CSheetBase;

class CCrossCreator
{
public:
    CCrossCreator() = default;
    CCrossCreator(const CCrossCreator&) = delete;
    CCrossCreator& operator=(const CCrossCreator&) = delete;
    virtual ~CCrossCreator() = default;

    // Places halves at the points the user gives until cancel (or at once without a host
    // process); the last result of PlaceAt.
    CCrossRefUGOBase* Run(const QString& sPrompt);
    // One half at a line end of the active sheet; the placed or found symbol, or null.
    // bInteractive: refusals are told and a completed pair refreshes the project; bNoUndoCount:
    // a completed pair leaves the undo recorder's pending count alone.
    CCrossRefUGOBase* PlaceAt(CDPoint point, bool bInteractive, bool bNoUndoCount);
    // Both halves of a copied cross reference at once: at the start (or end) of line 1 and of
    // line 2, linked; false when the pair may not be made.
    bool PastePair(Draxon::IDocument* pDocument, CGraphSheet* pSheet1, CGraphSheet* pSheet2,
                   CLineBase* pLine1, bool bAtStart1, CLineBase* pLine2, bool bAtStart2);

    // Whether the symbol's sheet and the sheet are diagrams of one kind (both E3, E4, E5 or E6,
    // or neither of these).
    static bool IsSameSheetKind(const CCrossRefUGOBase& symbol, const CSheetBase* pSheet);

    // Set when a symbol was created; the command then records an undo state.
    bool Placed() const { return m_bPlaced; }

private:
    // The pair rules for lines of one kind, shown when bTell; false refuses. bFlagNodes: the
    // merge of differently marked nodes was warned of, or the lines are group lines.
    static bool PairAllowed(CProject& project, const CLineBase& first, const CLineBase& second,
                            bool bTell, bool& bFlagNodes);
    CCrossRefUGO* NewSymbol(CProject& project, CGraphSheet* pSheet, CLineBase* pLine,
                            bool bAtStart, int nKind);

    bool m_bPlaced = false;
};

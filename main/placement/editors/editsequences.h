#pragma once

// The orders in which the library tells an object's editor what happened to its drawing: the
// end of a hot-point edit, a move by an offset, a mirror, a copy a container inserted, the
// sheet's line-network recalculation and a host deletion. Hot points, external objects, paste
// and flip call these.

#include <cstdint>
#include <vector>

namespace Draxon {
class IDocument;
}

class CLineBase;
class CMacroObject;

namespace EditSequences {

// The project refresh that follows a hot-point edit.
inline constexpr std::uint32_t kHotPointRefreshFlags = 639;

// The end of a hot-point edit: the drawing is read and completed, the transfer flag cleared,
// the sheet's line network recalculated and the project refreshed for the sheet. A line goes
// through its editor in transfer. The editor's answer (1: the change was refused), or -1 when
// the object has no editor, after the caller's warning "<caller>: интерфейс IEditor не
// поддерживается.".
std::int32_t EndHotPointEdit(CMacroObject& object, const char* pszCaller);
// The object moved along by an offset with a symbol that was dragged (host reference of its
// new drawing); the editor's answer, or -1 without an editor.
std::int32_t MoveAlong(CMacroObject& object, std::int32_t nReference);
// The host replaced a mirrored symbol's drawing by the object of that reference: the symbol
// reads and completes it, the lines remembered at its clamps follow, and it leaves the
// transfer. The editor's answer, or -1 without an editor.
std::int32_t CompleteMirror(CMacroObject& object, std::int32_t nReference);
// A container inserted a copy of a symbol: the copy is completed.
std::int32_t CompleteInsertedCopy(CMacroObject& object);
// The sheet's line-network recalculation over the lines: all in transfer, each completed
// quietly with mode 0, then all out of transfer. True when any line took its change.
bool RecalculateLines(const std::vector<CLineBase*>& lines);
// The host deleted the object: it is marked host-deleted and removed from the model; false when
// it has no editor or the model kept it.
bool DeleteFromModel(CMacroObject& object);

} // namespace EditSequences

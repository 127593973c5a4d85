#pragma once

// What the library does once the host's main window receives the message that ended a series
// of external-object calls: the collected objects leave the model ("WM_DELETE_LIBEXTERNAL") or
// take their moved drawings into it ("WM_MOVE_LIBEXTERNAL").

#include <cstdint>
#include <set>
#include <vector>

class CProject;
struct ExternalObjectRecord;

// Deletes the collected objects from the model by priority: clamp symbols, cross references,
// line tables, then the rest, lines last, strip tables after everything; the plug-in lines of
// deleted symbols go through the line container.
void OnDeleteLibExternal();
// Completes the collected objects by priority, the lines last and nearest the displacement
// point first; with bPlacementOnly only their placement is read from the host.
void OnMoveLibExternal(bool bPlacementOnly);

// The records of the collection in the order of deletion: those deleted through their editors
// (clamp symbols, cross references, line tables, the rest ascending, lines but for the
// scheduled ones by id, which go through the line container), then the strip tables.
struct SExternalDeletionOrder
{
    std::vector<ExternalObjectRecord*> byEditor;
    std::vector<ExternalObjectRecord*> stripTables;
};
SExternalDeletionOrder ExternalDeletionOrder(const std::set<std::uint32_t>& scheduledLines);
// The distances of the collected lines from the point of the first line's displacement scaled
// by 10000 (rounded to 0.01), their ends remembered, and the move order built: by priority,
// lines nearest first.
void BuildExternalMoveOrder(CProject& project);

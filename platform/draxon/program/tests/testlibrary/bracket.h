#pragma once

// The test library's one object with handles: a bracket, a macro object of two segments,
// (0, 0)-(20, 0) and (20, 0)-(20, 10). Handle 0, its insertion point, moves the bracket; handle 1,
// the end of its upright, moves that end and refuses positions left of the insertion point.
// A cancelled drag puts the bracket back as the drag found it.

#include "platform/draxon/idocument.h"
#include "platform/draxon/ilibhpobject.h"

namespace DraxonTest {

inline constexpr std::int32_t kBracketType = 9001;

// Adds a bracket at the point; the macro names the library file sLibrary.
void AddBracket(Draxon::IDocument& document, const QPointF& at, const QString& sLibrary);

// The hot-point object of the bracket that is the document's current object; null when the
// current object is none.
Draxon::ILibHPObject* NewBracketHotPoints(Draxon::IDocument& document);

// Hot-point objects not yet released by the host.
int LiveBracketHotPoints();

} // namespace DraxonTest

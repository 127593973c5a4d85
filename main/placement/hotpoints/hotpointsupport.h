#pragma once

// What the hot-point objects of the placed symbols share: the model object of the host object
// being edited, found by its library attribute in the active project, the message when it is
// missing, and the filling of the host's hot-point record.

#include "main/nets/geometry/dpoint.h"
#include "platform/draxon/ilibhpobject.h"

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CProject;

namespace HotPointSupport {

// The cursor the host shows over a rotation handle.
inline constexpr std::int32_t kRotateCursor = 8037;

// The value of the attribute (key, 0) of the host object being edited; 0 when none.
std::uint32_t EditedObjectID(std::int32_t nKey);
CProject* ActiveProject();
Draxon::IDocument* ActiveDocument();
// "Внутренняя ошибка № N." with caption "Ошибка", task-modal; owned by the host's main window
// unless bNoOwner.
void ReportMissing(int nNumber, bool bNoOwner);
// The record of a handle at the point, with an empty hint, the cursor and the library's module.
void Fill(Draxon::SHotPoint& record, const CDPoint& point, std::int32_t nCursor = 0);

} // namespace HotPointSupport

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

// The model object of the host object being edited, looked up in the active project by the
// attribute (key, 0) once per drag and kept in pCached; "Внутренняя ошибка № N." when missing.
template <class T, class FnLookup>
T* FindEdited(T*& pCached, std::int32_t nKey, FnLookup lookup, int nMissing = 1,
              bool bNoOwner = false)
{
    if (pCached)
        return pCached;
    const std::uint32_t nID = EditedObjectID(nKey);
    CProject* pProject = ActiveProject();
    pCached = nID && pProject ? lookup(*pProject, nID) : nullptr;
    if (!pCached)
        ReportMissing(nMissing, bNoOwner);
    return pCached;
}

} // namespace HotPointSupport

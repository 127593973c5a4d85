#pragma once

// The sink of the 2D objects of a project document: deletions that the model cannot take are
// refused, the selection is put in order before a deletion, the stored data of deleted objects
// is dropped, host changes of library objects are refused, and host operations run under the
// autosave lock.

#include "main/placement/events/baseevent.h"

namespace Draxon {
class IDocument;
}

class Object2DEvent final : public BaseEvent
{
public:
    // Hears the objects of one type (0: every type) of the document.
    Object2DEvent(Draxon::IConnectionPoints* pSource, const Draxon::IDocument* pDocument,
                  std::int32_t nObjectType);

    // Event 2: false refuses to delete the object.
    bool OnDeleteCheck(std::uint32_t nReference);
    // Event 4: before the host copies or moves the selection, it is put in the order in which
    // the model takes the objects over.
    bool OnCopyOrMove();
    // Event 3: the object's stored data goes with it.
    bool OnDeleted(std::uint32_t nReference);
    // Event 20: false refuses to change a library object with a host command.
    bool OnChangeCheck(std::uint32_t nReference);

protected:
    const std::vector<SHandlerRow>& Handlers() const override;

private:
    // Puts the selection in order (general views, then connection points, then the rest) and
    // asks about general views that have copies; false when the user keeps one.
    bool CheckSelectionDeletion();

    // The general views of the last selection check: model id (low half) and host reference.
    std::vector<std::uint64_t> m_generalViews;
};

// True when the sink was connected; false for a document without objects or one that has it.
bool AdviseObject2DEvent(Draxon::IDocument* pDocument, std::int32_t nObjectType);

#pragma once

// The external object the library hands the host for any of its macro objects. It is not told
// which object it serves: each call counts in the process-wide series, and the call that ends
// the series posts the message whose handler brings the model up to date. A live object holds
// the autosave lock and one count of the busy count.

#include "main/placement/hotpoints/libobjecthold.h"
#include "platform/draxon/ilibexternalobject.h"

#include <cstddef>

namespace Draxon {
class IDocument;
}

class CLibExternalObject : public Draxon::ILibExternalObject
{
public:
    CLibExternalObject();
    virtual ~CLibExternalObject();
    CLibExternalObject(const CLibExternalObject&) = delete;
    CLibExternalObject& operator=(const CLibExternalObject&) = delete;

    // Answers only the external-object interface; every other one, the base interface too, is
    // refused.
    std::int32_t QueryInterface(const QUuid& iid, void** ppObject) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    // 0 without an active project sheet whose host document is ready; else counts and at the
    // last call posts "WM_MOVE_LIBEXTERNAL" (placement only).
    std::int32_t SyncPlacementA() override;
    std::int32_t SyncPlacementB() override;
    // The object the host is processing loses its library attributes and its model binding but
    // stays the library's macro object.
    std::int32_t DetachCurrentObject() override;
    // Counts; the last call posts "WM_DELETE_LIBEXTERNAL", the others strip the processed
    // object of its attributes.
    std::int32_t DeleteObjects() override;
    std::int32_t DiscardA() override;
    // Counts; the last call posts "WM_MOVE_LIBEXTERNAL" (the whole state).
    std::int32_t SyncObjects() override;
    std::int32_t DiscardB() override;

    // A new object in the library's keeping, with one reference.
    static Draxon::ILibExternalObject* Create();
    // External objects the host still holds.
    static std::size_t LiveCount();

private:
    CLibObjectHold m_Hold;
    std::uint32_t m_nRefCount = 0;
    // The host's active document when the object was made.
    Draxon::IDocument* m_pDocument = nullptr;
};

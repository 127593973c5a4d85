#pragma once

// The external object that a library hands the host for one of its macro objects: the host
// calls it, once for each library object of its selection, while its own commands delete, move
// or otherwise change library objects, so that the library can bring its model up to date.

#include "platform/draxon/ilibhpobject.h"

#include <QUuid>

#include <cstdint>

namespace Draxon {

inline const QUuid kLibExternalObjectIid{"{234EBFE0-477B-11D4-A841-00504E05BD01}"};

class ILibExternalObject
{
public:
    // kSOk and the object with a new reference, or kENoInterface and null.
    virtual std::int32_t QueryInterface(const QUuid& iid, void** ppObject) = 0;
    virtual std::uint32_t AddRef() = 0;
    // The object goes when the count drops to 0.
    virtual std::uint32_t Release() = 0;
    // The selected objects were moved (placement only); 0 when the library cannot take it.
    virtual std::int32_t SyncPlacementA() = 0;
    virtual std::int32_t SyncPlacementB() = 0;
    // The object the host is processing leaves the library's model; 1 when it was detached.
    virtual std::int32_t DetachCurrentObject() = 0;
    // The selected objects are being deleted.
    virtual std::int32_t DeleteObjects() = 0;
    // The host dropped its operation on the selection.
    virtual std::int32_t DiscardA() = 0;
    // The selected objects changed as a whole (moved with their contents, mirrored).
    virtual std::int32_t SyncObjects() = 0;
    virtual std::int32_t DiscardB() = 0;

protected:
    ~ILibExternalObject() = default;
};

} // namespace Draxon

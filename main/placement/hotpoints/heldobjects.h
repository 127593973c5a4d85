#pragma once

// The counting that the host's run-time objects share: each answers only its own interface, and
// the library keeps each one until the host's last Release.

#include "platform/draxon/ilibhpobject.h"

#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace HeldObjects {

// kSOk and the object as I with a new reference for its own identifier; every other one, the
// base interface too, is refused.
template <class I, class T>
std::int32_t Answer(T* pObject, const QUuid& own, const QUuid& iid, void** ppObject)
{
    if (!ppObject)
        return Draxon::kENoInterface;
    if (iid != own) {
        *ppObject = nullptr;
        return Draxon::kENoInterface;
    }
    pObject->AddRef();
    *ppObject = static_cast<I*>(pObject);
    return Draxon::kSOk;
}

// One count less; at the last one the object leaves the library's keeping and is destroyed.
template <class T>
std::uint32_t Release(std::vector<std::unique_ptr<T>>& live, const T* pObject,
                      std::uint32_t& nRefCount)
{
    if (nRefCount == 0)
        return 0;
    const std::uint32_t nCount = --nRefCount;
    if (nCount == 0) {
        const auto it = std::find_if(live.begin(), live.end(),
                                     [pObject](const auto& p) { return p.get() == pObject; });
        if (it != live.end()) {
            const std::unique_ptr<T> pGone = std::move(*it);
            live.erase(it);
        }
    }
    return nCount;
}

} // namespace HeldObjects

#pragma once

// The base of the library's hot-point objects. A live object holds the autosave lock and one
// count of the library's busy count; the library keeps it until the host's last Release.

#include "main/placement/hotpoints/libobjecthold.h"
#include "platform/draxon/ilibhpobject.h"

#include <functional>
#include <memory>

class CLibHPObject : public Draxon::ILibHPObject
{
public:
    CLibHPObject();
    virtual ~CLibHPObject();
    CLibHPObject(const CLibHPObject&) = delete;
    CLibHPObject& operator=(const CLibHPObject&) = delete;

    // Answers only the hot-point interface; every other one, the base interface too, is refused.
    std::int32_t QueryInterface(const QUuid& iid, void** ppObject) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    // Has the active document refreshed now when a refresh waits.
    void FlushDocumentRefresh() override;

    // The library's autosave lock, installed by the application at start-up (taken on true,
    // released on false).
    static void SetLockHook(std::function<void(bool)> hook);
    // Hot-point objects that the host still holds.
    static std::size_t LiveCount();

protected:
    bool m_bBegun = false;

private:
    CLibObjectHold m_Hold;
    std::uint32_t m_nRefCount = 0;
};

// Takes a new hot-point object into the library's keeping.
template <class T, class... Args>
T* MakeHotPointObject(Args&&... args);

namespace HotPointObjects {
CLibHPObject* Adopt(std::unique_ptr<CLibHPObject> pObject);
}

template <class T, class... Args>
T* MakeHotPointObject(Args&&... args)
{
    return static_cast<T*>(
        HotPointObjects::Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

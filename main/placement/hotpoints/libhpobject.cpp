#include "main/placement/hotpoints/libhpobject.h"

#include "main/entry/host/documentrefresh.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<CLibHPObject>>& Live()
{
    static std::vector<std::unique_ptr<CLibHPObject>> objects;
    return objects;
}

} // namespace

CLibHPObject::CLibHPObject() = default;

CLibHPObject::~CLibHPObject() = default;

std::int32_t CLibHPObject::QueryInterface(const QUuid& iid, void** ppObject)
{
    if (!ppObject)
        return Draxon::kENoInterface;
    if (iid != Draxon::kLibHPObjectIid) {
        *ppObject = nullptr;
        return Draxon::kENoInterface;
    }
    AddRef();
    *ppObject = static_cast<Draxon::ILibHPObject*>(this);
    return Draxon::kSOk;
}

std::uint32_t CLibHPObject::AddRef()
{
    return ++m_nRefCount;
}

std::uint32_t CLibHPObject::Release()
{
    if (m_nRefCount == 0)
        return 0;
    const std::uint32_t nCount = --m_nRefCount;
    if (nCount == 0) {
        auto& live = Live();
        const auto it = std::find_if(live.begin(), live.end(),
                                     [this](const auto& p) { return p.get() == this; });
        if (it != live.end()) {
            const std::unique_ptr<CLibHPObject> pGone = std::move(*it);
            live.erase(it);
        }
    }
    return nCount;
}

void CLibHPObject::FlushDocumentRefresh()
{
    FlushPendingDocumentRefresh();
}

void CLibHPObject::SetLockHook(std::function<void(bool)> hook)
{
    CLibObjectHold::SetLockHook(std::move(hook));
}

std::size_t CLibHPObject::LiveCount()
{
    return Live().size();
}

CLibHPObject* HotPointObjects::Adopt(std::unique_ptr<CLibHPObject> pObject)
{
    Live().push_back(std::move(pObject));
    return Live().back().get();
}

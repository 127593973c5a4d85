#include "main/placement/hotpoints/libhpobject.h"

#include "main/entry/host/documentrefresh.h"
#include "main/placement/hotpoints/heldobjects.h"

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
    return HeldObjects::Answer<Draxon::ILibHPObject>(this, Draxon::kLibHPObjectIid, iid, ppObject);
}

std::uint32_t CLibHPObject::AddRef()
{
    return ++m_nRefCount;
}

std::uint32_t CLibHPObject::Release()
{
    return HeldObjects::Release(Live(), this, m_nRefCount);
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

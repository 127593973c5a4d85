#include "main/placement/hotpoints/libobjecthold.h"

int g_nBusyCount = 0;

namespace {

std::function<void(bool)>& LockHook()
{
    static std::function<void(bool)> hook;
    return hook;
}

} // namespace

CLibObjectHold::CLibObjectHold()
{
    if (LockHook())
        LockHook()(true);
    ++g_nBusyCount;
}

CLibObjectHold::~CLibObjectHold()
{
    --g_nBusyCount;
    if (LockHook())
        LockHook()(false);
}

void CLibObjectHold::SetLockHook(std::function<void(bool)> hook)
{
    LockHook() = std::move(hook);
}

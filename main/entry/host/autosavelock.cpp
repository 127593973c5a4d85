#include "main/entry/host/autosavelock.h"

namespace {

std::int32_t s_nLockCount = 0;

} // namespace

namespace AutoSaveLock {

void Take()
{
    ++s_nLockCount;
}

void Release()
{
    if (s_nLockCount > 0)
        --s_nLockCount;
}

std::int32_t Count()
{
    return s_nLockCount;
}

} // namespace AutoSaveLock

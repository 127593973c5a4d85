#include "libs/shared/profile.h"

#include <atomic>

namespace VX_Shared {

namespace {

std::atomic<IProfile*> g_pProfile = nullptr;

} // namespace

void SetProfile(IProfile* pProfile)
{
    g_pProfile = pProfile;
}

IProfile* Profile()
{
    return g_pProfile;
}

} // namespace VX_Shared

// The server keeps what it is told for whoever asks it in the process.

#include "platform/vxapi/vxapi.h"

#include <string>
#include <vector>

#define VXAPI_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::u16string g_sLibraryPath;
std::vector<std::int32_t> g_created;

} // namespace

VXAPI_EXPORT bool VXApiStart(const char16_t* szLibraryPath)
{
    g_sLibraryPath = szLibraryPath ? szLibraryPath : u"";
    g_created.clear();
    return true;
}

VXAPI_EXPORT void VXApiObjectCreated(std::int32_t nId)
{
    g_created.push_back(nId);
}

VXAPI_EXPORT const char16_t* VXApiLibraryPath()
{
    return g_sLibraryPath.c_str();
}

VXAPI_EXPORT std::int32_t VXApiCreatedCount()
{
    return static_cast<std::int32_t>(g_created.size());
}

VXAPI_EXPORT std::int32_t VXApiCreatedObject(std::int32_t nIndex)
{
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= g_created.size())
        return 0;
    return g_created[static_cast<std::size_t>(nIndex)];
}

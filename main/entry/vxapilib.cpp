#include "main/entry/vxapilib.h"

#include "platform/vxapi/vxapi.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

namespace {

struct SServer
{
    std::unique_ptr<QLibrary> pLibrary;
    VXApi::FnObjectCreated fnObjectCreated = nullptr;
};

SServer& Server()
{
    static SServer server;
    return server;
}

} // namespace

void StartVXApiLib(const QString& sLibraryPath)
{
    const QString sServer =
        QFileInfo(sLibraryPath).absoluteDir().filePath(QLatin1String(VXApi::kFileName));
    if (!QFileInfo::exists(sServer))
        return;
    auto pLibrary = std::make_unique<QLibrary>(sServer);
    SServer& server = Server();
    server.fnObjectCreated = nullptr;
    server.pLibrary.reset();
    if (!pLibrary->load())
        return;
    const auto fnStart = reinterpret_cast<VXApi::FnStart>(pLibrary->resolve(VXApi::kStart));
    const auto fnCreated =
        reinterpret_cast<VXApi::FnObjectCreated>(pLibrary->resolve(VXApi::kObjectCreated));
    if (!fnStart || !fnCreated || !fnStart(reinterpret_cast<const char16_t*>(sLibraryPath.utf16())))
        return;
    server.pLibrary = std::move(pLibrary);
    server.fnObjectCreated = fnCreated;
}

bool IsVXApiLibRunning()
{
    return Server().fnObjectCreated != nullptr;
}

void NotifyObjectCreated(std::int32_t nId)
{
    if (const auto fn = Server().fnObjectCreated)
        fn(nId);
}

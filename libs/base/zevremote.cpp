#include "libs/base/zevremote.h"

#include "libs/base/channelbuffer.h"
#include "libs/base/cooperation.h"
#include "libs/base/remotecommands.h"

namespace {

bool CallBool(VXWin::HWnd hPeer, std::uint32_t nCommand)
{
    bool bResult = false;
    CCooperation::Transact(
        hPeer, nCommand, [](CChannelWriter&) { return true; },
        [&](CChannelReader& reader) {
            bResult = reader.Bool();
            return true;
        });
    return bResult;
}

VXWin::HWnd CallWindow(VXWin::HWnd hPeer, std::uint32_t nCommand)
{
    VXWin::HWnd hWnd = 0;
    CCooperation::Transact(
        hPeer, nCommand, [](CChannelWriter&) { return true; },
        [&](CChannelReader& reader) {
            hWnd = reader.Handle();
            return reader.Ok();
        });
    return hWnd;
}

} // namespace

bool IZEVRemote::Reset()
{
    return CallBool(m_hPeer, RemoteCommand::ZevReset);
}

bool IZEVRemote::Load()
{
    return CallBool(m_hPeer, RemoteCommand::ZevLoad);
}

bool IZEVRemote::Save()
{
    return CallBool(m_hPeer, RemoteCommand::ZevSave);
}

VXWin::HWnd IZEVRemote::GetFrameWindow()
{
    return CallWindow(m_hPeer, RemoteCommand::ZevGetFrameWindow);
}

bool IZEVERemote::Reload()
{
    return CallBool(m_hPeer, RemoteCommand::ZeveReload);
}

VXWin::HWnd IZEVERemote::GetFrameWindow()
{
    return CallWindow(m_hPeer, RemoteCommand::ZeveGetFrameWindow);
}

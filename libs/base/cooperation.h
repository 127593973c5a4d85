#pragma once

// The channel between a host process and the PLC process "zev". The host side starts the PLC
// process and receives a proxy of the PLC module's interface; the PLC side receives a proxy of
// the host's interface. Every call on a proxy becomes one numbered command: its arguments are
// packed into one named shared block, the command is sent as a registered window message to the
// other process's listener window, and that process unpacks them, calls the real interface and
// packs the reply into the same block. Which side a process plays depends only on which
// operations it calls. Everything runs on the UI thread of each process.

#include "vg2base_export.h"

#include "libs/base/ivx.h"
#include "libs/base/izev.h"

#include "platform/win/windowmessages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CChannelWriter;
class CChannelReader;

class VG2BASE_EXPORT CCooperation
{
public:
    static constexpr std::uint32_t kMappingSize = 61440;
    static constexpr int kWaitMs = 5000;
    // Mode of a started PLC process.
    static constexpr unsigned int kModeDesign = 1;
    static constexpr unsigned int kModeEditor = 2;

    // Prepares this process: message, shared block, named objects, listener window, settings and
    // the resource library. Each step already done is skipped, except loading the resources.
    // Every failure shows its message and gives false; what was reached stays.
    static bool Init();
    // Undoes Init and deletes every proxy and module interface the channel holds.
    static void Finish();

    // Host side: start a PLC process in design (vg2Run) or editor (vg2edRun) mode, let it call
    // host, and return a proxy of its module (owned by the channel until Finish); null when the
    // process could not be started or did not answer in time. host stays the caller's.
    static IZEV2* vg2Run(IVX2* pHost);
    static IZEVE2* vg2edRun(IVX2* pHost);

    // PLC side, once after Init: the proxy of the host that started this process (owned by the
    // channel), with the mode it asked for; null when no host is named.
    static IVX2* GetVX(unsigned int& nMode);
    // PLC side: hand over the module and tell the waiting host that this process is ready.
    static void PutZEV(std::unique_ptr<IZEV2> pModule);
    static void PutZEVE(std::unique_ptr<IZEVE2> pModule);

    enum class ECall
    {
        NotLocked, // the shared block could not be taken in time
        NotServed, // the peer did not serve it, is gone, or the call does not fit the block
        Served,
    };
    // Packs the request, sends the command to peer and unpacks its reply with the shared block
    // held throughout. A packing or unpacking step that returns false (or overruns the block)
    // ends the call as not served.
    static ECall Transact(VXWin::HWnd hPeer, std::uint32_t nCommand,
                          const std::function<bool(CChannelWriter&)>& request,
                          const std::function<bool(CChannelReader&)>& reply);

    // Sends the command (low 16 bits the number, high 16 bits a host identifier) and gives what
    // the peer answered: 1 served, 0 not.
    static std::int64_t Call(VXWin::HWnd hPeer, std::uint32_t nCommand);
    // Serves one received command on the interface registered for it.
    static std::int64_t Dispatch(VXWin::HWnd hListener, std::uint32_t nCommand);
    static std::int64_t ListenerWindowProc(const VXWin::SMessage& msg,
                                           const VXWin::FnPrevious& previous);

    // Takes the shared block for a call to peer: at once when peer is the process whose call is
    // being served (it holds the block and waits for us), else within kWaitMs.
    static bool LockMem(VXWin::HWnd hPeer);
    static void UnlockMem(VXWin::HWnd hPeer);
    static unsigned char* GetMem();
    static VXWin::HWnd GetListenerWindow();

    static IVX2* GetIVX2();
    // Returns the previous one.
    static IVX2* SetIVX2(IVX2* pIVX2);

    static QString GetAppPath();
    static QString GetAppName();
    static QString GetResModName();

    // The host interface that the PLC modules of this process use.
    static IVX2* m_pIVX2;

private:
    static VXWin::HWnd Run(unsigned int nMode);
    static bool StartProgram(const QString& sProgram, std::int64_t* pnPid);
    static void LoadFromRegistry();
    static bool IsPeer(VXWin::HWnd hCaller);
    static void RegisterHost(IVX2* pHost);
};

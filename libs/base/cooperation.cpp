#include "libs/base/cooperation.h"

#include "libs/base/channelbuffer.h"
#include "libs/base/remoteserver.h"
#include "libs/base/vxremote.h"
#include "libs/base/zevremote.h"

#include "platform/core/littleendian.h"
#include "platform/win/filemapping.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"
#include "platform/win/namedmutex.h"
#include "platform/win/process.h"
#include "platform/win/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QPointer>

#include <dlfcn.h>

#include <algorithm>
#include <vector>

using VXWin::HWnd;

IVX2* CCooperation::m_pIVX2 = nullptr;

namespace {

// Start-up block, written by the starting host and read by the started PLC process.
constexpr std::uint32_t kStartWindow = 0;
constexpr std::uint32_t kStartIdentifier = 8;
constexpr std::uint32_t kStartMode = 12;

template <typename T>
struct SRegistration
{
    std::uint64_t nKey; // host identifier or listener window
    T* pInterface;
};

struct SState
{
    std::uint32_t nVXID = 1;
    std::unique_ptr<VXWin::CFileMapping> pMapping;
    unsigned char* pMem = nullptr;
    HWnd hVXWnd = 0;
    std::unique_ptr<QLibrary> pResLib;
    // A child of the application, so that it ends with it and not among the statics after it.
    QPointer<QObject> pListener;
    HWnd hListenerWnd = 0;
    std::uint32_t nMsgCommand = 0;
    HWnd hCallerWnd = 0;
    std::unique_ptr<VXWin::CNamedMutex> pMutex;
    std::unique_ptr<VXWin::CNamedEvent> pEvent;
    std::vector<SRegistration<IVX2>> vxList;
    std::vector<SRegistration<IZEV2>> zevList;
    std::vector<SRegistration<IZEVE2>> zeveList;
    // What the channel created or was handed, deleted by Finish.
    std::vector<std::unique_ptr<IVX2>> ownedVX;
    std::vector<std::unique_ptr<IZEV2>> ownedZEV;
    std::vector<std::unique_ptr<IZEVE2>> ownedZEVE;
    QString sAppPath;
    QString sAppName;
    QString sResModName;
};

SState& State()
{
    static SState state;
    return state;
}

template <typename T>
T* Find(const std::vector<SRegistration<T>>& list, std::uint64_t nKey)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [nKey](const SRegistration<T>& r) { return r.nKey == nKey; });
    return it == list.end() ? nullptr : it->pInterface;
}

void ShowFailure(const QString& sText, VXWin::EMsgIcon eIcon = VXWin::EMsgIcon::None)
{
    VXWin::CMessageBoxService::Show(sText, QCoreApplication::applicationName(),
                                    VXWin::EMsgButtons::Ok, eIcon);
}

// A configured file is taken only when it is a regular file.
bool IsRegularFile(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() && info.isFile();
}

QString OwnFolder()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&CCooperation::Init), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/');
}

QString JoinPath(const QString& sFolder, const QString& sFile)
{
    return QDir::cleanPath(sFolder + QLatin1Char('/') + sFile);
}

std::int64_t ProcessOf(HWnd hWnd)
{
    return static_cast<std::int64_t>(hWnd >> 32);
}

} // namespace

bool CCooperation::Init()
{
    SState& state = State();
    if (state.nMsgCommand == 0) {
        state.nMsgCommand = VXWin::RegisterWindowMessage(QStringLiteral("MSG_VG2_COMMAND"));
        if (state.nMsgCommand == 0) {
            ShowFailure(QStringLiteral("Could not register global message"));
            return false;
        }
    }
    if (!state.pMutex)
        state.pMutex = VXWin::CNamedMutex::Create(QStringLiteral("ZEV_MUTEX"), false);
    if (!state.pEvent)
        state.pEvent = VXWin::CNamedEvent::Create(QStringLiteral("ZEV_EVENT"), true, false);
    // Named objects that cannot be had leave the process unprepared; they have no message of
    // their own.
    if (!state.pMutex || !state.pEvent)
        return false;
    if (!state.pMapping) {
        state.pMapping =
            VXWin::CFileMapping::Create(QStringLiteral("ZEV_FILE_MAPPING"), kMappingSize);
        if (!state.pMapping) {
            ShowFailure(QStringLiteral("Could not create file mapping object"));
            return false;
        }
        state.pMem = state.pMapping->Map(kMappingSize);
        if (!state.pMem) {
            ShowFailure(QStringLiteral("Could not map view of file."));
            state.pMapping.reset();
            return false;
        }
    }
    if (!state.pListener) {
        auto pListener = std::make_unique<QObject>(QCoreApplication::instance());
        const HWnd hWnd = VXWin::CreateWindowHandle(pListener.get(), &ListenerWindowProc);
        if (hWnd == 0) {
            ShowFailure(QStringLiteral("Could not create window"));
            return false;
        }
        state.pListener = pListener.release();
        state.hListenerWnd = hWnd;
    }
    if (state.sAppPath.isEmpty() || state.sAppName.isEmpty() || state.sResModName.isEmpty())
        LoadFromRegistry();

    const QString sResPath = JoinPath(state.sAppPath, state.sResModName);
    auto pResLib = std::make_unique<QLibrary>(sResPath);
    // Loading the library registers its resources with the process.
    if (!IsRegularFile(sResPath) || !pResLib->load()) {
        ShowFailure(QStringLiteral("Ошибка загрузки библиотеки ресурсов\n") + sResPath,
                    VXWin::EMsgIcon::Error);
        return false;
    }
    if (state.pResLib)
        state.pResLib->unload();
    state.pResLib = std::move(pResLib);
    return true;
}

void CCooperation::Finish()
{
    SState& state = State();
    if (state.pResLib) {
        state.pResLib->unload();
        state.pResLib.reset();
    }
    VXWin::DestroyWindowHandle(state.hListenerWnd);
    if (state.pListener)
        state.pListener->deleteLater(); // else it ends with the application
    state.pListener = nullptr;
    state.hListenerWnd = 0;
    state.hVXWnd = 0;
    state.pMem = nullptr;
    state.pMapping.reset();
    state.vxList.clear();
    state.zevList.clear();
    state.zeveList.clear();
    state.ownedVX.clear();
    state.ownedZEV.clear();
    state.ownedZEVE.clear();
    m_pIVX2 = nullptr;
}

void CCooperation::LoadFromRegistry()
{
    SState& state = State();
    state.sAppPath.clear();
    state.sAppName.clear();
    state.sResModName.clear();
    if (const auto key = VXWin::CRegKey::Open(
            VXWin::ERegHive::CurrentUser, QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\PLC"))) {
        // A value of another kind than a string reads as missing.
        state.sAppPath = key->ReadString(QStringLiteral("AppPath")).value_or(QString());
        state.sAppName = key->ReadString(QStringLiteral("AppName")).value_or(QString());
        state.sResModName = key->ReadString(QStringLiteral("ResModName")).value_or(QString());
    }
    if (state.sAppPath.isEmpty())
        state.sAppPath = OwnFolder();
    if (state.sAppName.isEmpty())
        state.sAppName = QStringLiteral("zev");
    if (state.sResModName.isEmpty())
        state.sResModName = QStringLiteral("libvg2res.so");
}

bool CCooperation::StartProgram(const QString& sProgram, std::int64_t* pnPid)
{
    // Only a file that is there is started, directly, without a shell and without arguments.
    if (!IsRegularFile(sProgram) || !QFileInfo(sProgram).isExecutable())
        return false;
    return VXWin::CProcess::StartDetached(sProgram, {}, QFileInfo(sProgram).absolutePath(), pnPid);
}

HWnd CCooperation::Run(unsigned int nMode)
{
    SState& state = State();
    if (!state.pMem || !state.pEvent)
        return 0;
    // The start-up block is the shared block's content: hold it while the process starts.
    const HWnd hHolder = state.hCallerWnd;
    if (!LockMem(hHolder))
        return 0;
    VXBytes::storeLE<std::uint64_t>(state.hListenerWnd, state.pMem + kStartWindow);
    VXBytes::storeLE<std::uint32_t>(state.nVXID, state.pMem + kStartIdentifier);
    VXBytes::storeLE<std::uint32_t>(nMode, state.pMem + kStartMode);

    HWnd hPeer = 0;
    std::int64_t nPid = 0;
    if (StartProgram(JoinPath(state.sAppPath, state.sAppName), &nPid) &&
        state.pEvent->Wait(kWaitMs) == VXWin::EWaitResult::Signalled) {
        hPeer = VXBytes::loadLE<std::uint64_t>(state.pMem + kStartWindow);
        // Only the process that was started may answer as the peer.
        if (ProcessOf(hPeer) != nPid)
            hPeer = 0;
    }
    UnlockMem(hHolder);
    return hPeer;
}

void CCooperation::RegisterHost(IVX2* pHost)
{
    SState& state = State();
    state.vxList.push_back({state.nVXID, pHost});
    ++state.nVXID;
}

IZEV2* CCooperation::vg2Run(IVX2* pHost)
{
    const HWnd hPeer = Run(kModeDesign);
    if (hPeer == 0)
        return nullptr;
    SState& state = State();
    RegisterHost(pHost);
    if (IZEV2* pKnown = Find(state.zevList, hPeer))
        return pKnown;
    state.ownedZEV.push_back(std::make_unique<IZEVRemote>(hPeer));
    state.zevList.push_back({hPeer, state.ownedZEV.back().get()});
    return state.ownedZEV.back().get();
}

IZEVE2* CCooperation::vg2edRun(IVX2* pHost)
{
    const HWnd hPeer = Run(kModeEditor);
    if (hPeer == 0)
        return nullptr;
    SState& state = State();
    // A PLC process that starts an editor lets it call the host it was given itself.
    if (!Find(state.vxList, state.nVXID))
        RegisterHost(pHost);
    if (IZEVE2* pKnown = Find(state.zeveList, hPeer))
        return pKnown;
    state.ownedZEVE.push_back(std::make_unique<IZEVERemote>(hPeer));
    state.zeveList.push_back({hPeer, state.ownedZEVE.back().get()});
    return state.ownedZEVE.back().get();
}

IVX2* CCooperation::GetVX(unsigned int& nMode)
{
    SState& state = State();
    if (!state.pMem)
        return nullptr;
    const HWnd hHost = VXBytes::loadLE<std::uint64_t>(state.pMem + kStartWindow);
    const std::uint32_t nId = VXBytes::loadLE<std::uint32_t>(state.pMem + kStartIdentifier);
    nMode = VXBytes::loadLE<std::uint32_t>(state.pMem + kStartMode);
    if (hHost == 0)
        return nullptr;
    state.hVXWnd = hHost;
    state.ownedVX.push_back(std::make_unique<IVXRemote>(hHost, nId));
    IVX2* pProxy = state.ownedVX.back().get();
    if (!Find(state.vxList, nId))
        state.vxList.push_back({nId, pProxy});
    return pProxy;
}

void CCooperation::PutZEV(std::unique_ptr<IZEV2> pModule)
{
    SState& state = State();
    if (!state.pMem || !pModule)
        return;
    VXBytes::storeLE<std::uint64_t>(state.hListenerWnd, state.pMem + kStartWindow);
    if (!Find(state.zevList, state.hListenerWnd))
        state.zevList.push_back({state.hListenerWnd, pModule.get()});
    state.ownedZEV.push_back(std::move(pModule));
    state.pEvent->Pulse();
}

void CCooperation::PutZEVE(std::unique_ptr<IZEVE2> pModule)
{
    SState& state = State();
    if (!state.pMem || !pModule)
        return;
    VXBytes::storeLE<std::uint64_t>(state.hListenerWnd, state.pMem + kStartWindow);
    if (!Find(state.zeveList, state.hListenerWnd))
        state.zeveList.push_back({state.hListenerWnd, pModule.get()});
    state.ownedZEVE.push_back(std::move(pModule));
    state.pEvent->Pulse();
}

CCooperation::ECall CCooperation::Transact(HWnd hPeer, std::uint32_t nCommand,
                                           const std::function<bool(CChannelWriter&)>& request,
                                           const std::function<bool(CChannelReader&)>& reply)
{
    SState& state = State();
    if (!state.pMem || !LockMem(hPeer))
        return ECall::NotLocked;
    ECall eResult = ECall::NotServed;
    CChannelWriter writer(state.pMem, kMappingSize);
    if (request(writer) && writer.Ok() && Call(hPeer, nCommand) != 0) {
        CChannelReader reader(state.pMem, kMappingSize);
        if (reply(reader) && reader.Ok())
            eResult = ECall::Served;
    }
    UnlockMem(hPeer);
    return eResult;
}

std::int64_t CCooperation::Call(HWnd hPeer, std::uint32_t nCommand)
{
    SState& state = State();
    return VXWin::SendMessage(hPeer, state.nMsgCommand, state.hListenerWnd, nCommand);
}

std::int64_t CCooperation::Dispatch(HWnd hListener, std::uint32_t nCommand)
{
    SState& state = State();
    if (!state.pMem)
        return 0;
    const std::uint32_t nNumber = nCommand & 0xFFFF;
    bool bServed = false;
    if (nNumber >= 1000 && nNumber <= 1999) {
        if (IVX2* pVX = Find(state.vxList, nCommand >> 16))
            bServed = CRemoteServer::ServeVX(*pVX, nNumber, state.pMem, kMappingSize);
    } else if (nNumber >= 2000 && nNumber <= 2999) {
        if (IZEV2* pZEV = Find(state.zevList, hListener))
            bServed = CRemoteServer::ServeZEV(*pZEV, nNumber, state.pMem, kMappingSize);
    } else if (nNumber >= 3000 && nNumber <= 3999) {
        if (IZEVE2* pZEVE = Find(state.zeveList, hListener))
            bServed = CRemoteServer::ServeZEVE(*pZEVE, nNumber, state.pMem, kMappingSize);
    }
    return bServed ? 1 : 0;
}

bool CCooperation::IsPeer(HWnd hCaller)
{
    SState& state = State();
    return hCaller != 0 && (hCaller == state.hVXWnd || Find(state.zevList, hCaller) ||
                            Find(state.zeveList, hCaller));
}

std::int64_t CCooperation::ListenerWindowProc(const VXWin::SMessage& msg,
                                              const VXWin::FnPrevious& previous)
{
    SState& state = State();
    if (state.nMsgCommand == 0 || msg.nMessage != state.nMsgCommand)
        return previous(msg);
    const HWnd hCaller = msg.wParam;
    // Only the process we started, or the one that started us, is served, and only when the
    // caller's handle is one of the process that really sent the call.
    if (!IsPeer(hCaller) || ProcessOf(hCaller) != VXWin::MessageSenderProcess())
        return 0;
    // A call back into a caller nests; the outer caller is still waiting when it returns.
    const HWnd hOuter = state.hCallerWnd;
    state.hCallerWnd = hCaller;
    const std::int64_t nResult = Dispatch(msg.hWnd, static_cast<std::uint32_t>(msg.lParam));
    state.hCallerWnd = hOuter;
    return nResult;
}

bool CCooperation::LockMem(HWnd hPeer)
{
    SState& state = State();
    if (hPeer != 0 && hPeer == state.hCallerWnd)
        return true;
    // An owner that died leaves the mutex abandoned to us: the block is ours to overwrite.
    return state.pMutex && state.pMutex->Wait(kWaitMs) != VXWin::EWaitResult::Timeout;
}

void CCooperation::UnlockMem(HWnd hPeer)
{
    SState& state = State();
    if ((hPeer == 0 || hPeer != state.hCallerWnd) && state.pMutex)
        state.pMutex->Release();
}

unsigned char* CCooperation::GetMem()
{
    return State().pMem;
}

HWnd CCooperation::GetListenerWindow()
{
    return State().hListenerWnd;
}

IVX2* CCooperation::GetIVX2()
{
    return m_pIVX2;
}

IVX2* CCooperation::SetIVX2(IVX2* pIVX2)
{
    IVX2* pPrevious = m_pIVX2;
    m_pIVX2 = pIVX2;
    return pPrevious;
}

QString CCooperation::GetAppPath()
{
    return State().sAppPath;
}

QString CCooperation::GetAppName()
{
    return State().sAppName;
}

QString CCooperation::GetResModName()
{
    return State().sResModName;
}

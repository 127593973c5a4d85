#include "main/entry/vxapp.h"

#include "main/compdb/ui/compdbdialogs.h"

#include "main/entry/autosave.h"
#include "main/entry/fileassociation.h"
#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/hostpicture.h"
#include "main/entry/hostmessagehook.h"
#include "main/entry/namedevents.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/placement/events/applicationevent.h"
#include "main/placement/hotpoints/libhpobject.h"
#include "main/placement/hotpoints/placementhotpoints.h"
#include "main/placement/hotpoints/ugohpobject.h"
#include "main/project/projectcontainer.h"
#include "main/settings/appprofile.h"
#include "main/settings/ui/messagedialog.h"
#include "main/settings/ui/simpleprogressdlg.h"
#include "main/symbols/ugodesign.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/batchmode.h"
#include "platform/win/clipboard.h"
#include "platform/win/messagebox.h"
#include "platform/win/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

const QString kLibraryPathValue = QStringLiteral("Путь к файлу библиотеки");

} // namespace

CVXApp::CVXApp(QString sModulePath)
    : CRegAppSettings(QStringLiteral("VX")), m_sModulePath(std::move(sModulePath))
{
    CTemporaryHostDocument::SetLifeHook(
        [this](bool bLiving) { m_bRefuseHotPointObjects = bLiving; });
    CUGOHPObject::SetEditedSymbolHook(
        [this](std::int32_t nId, std::int32_t nValue) { SetFlipTarget(nId, nValue); });
}

CVXApp::~CVXApp()
{
    CTemporaryHostDocument::SetLifeHook({});
    CUGOHPObject::SetEditedSymbolHook({});
}

CVXApp& CVXApp::Instance()
{
    static CVXApp app(ModuleFileName());
    return app;
}

QString CVXApp::ModuleFileName()
{
    // The file that holds this code: the main library in the host, the program in a test.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CVXApp::ModuleFileName), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

bool CVXApp::InitInstance()
{
    SetRegistryKey(QLatin1String(kVXRegistryKey));
    SetCurrent(this);
    InstallCompDbDialogs();
    VX_Shared::SetProfile(&CAppProfile::Instance()); // dialog placements go to our key
    CMessageDialog::Install();
    CSimpleProgressDlg::Install();
    CreateNamedEvents();
    CProjectContainer::Instance().SetSelectedProjectSource([this]() -> CProject* {
        return m_pProjectManager ? m_pProjectManager->GetSelectedProject() : nullptr;
    });
    CProjectContainer::Instance().SetProjectManagerHooks([this] { return ProjectManagerWindow(); },
                                                         [this] { NotifyProjectManager(); });
    bool bResult = true;

    CHostLibraryInfo::SetLibraryPath(m_sModulePath);
    RegisterProjectFileAssociation();
    if (!WriteProfileString(QString(), kLibraryPathValue, m_sModulePath))
        CMessageBoxService::Show(QStringLiteral("Не удалось совершить запись в реестр!!!"),
                                 QStringLiteral("Предупреждение"), EMsgButtons::Ok,
                                 EMsgIcon::Warning);

    const QFileInfo module(m_sModulePath);
    m_sLibraryFolder = module.absolutePath() + QLatin1Char('/');
    m_sLibraryFileName = module.fileName();
    m_sAttributeLibraryPath = m_sLibraryFolder + QStringLiteral("VX.nxq");
    m_sSymbolHelpPath = m_sLibraryFolder + QStringLiteral("symbase.chm");
    m_sPlcHelpPath = m_sLibraryFolder + QStringLiteral("zozazize.chm");

    QFile attributes(m_sAttributeLibraryPath);
    if (!attributes.open(QIODevice::ReadOnly)) {
        CMessageBoxService::Show(
            QStringLiteral("Невозможно найти файл VX.nxq\nПродолжение работы невозможно."),
            QStringLiteral("Voltrix"), EMsgButtons::Ok, EMsgIcon::Warning);
        bResult = false; // the host unloads the library; start-up still completes
    }
    attributes.close();

    CopyHostLibraryFiles();
    m_nClipboardFormat =
        VXWin::CClipboard::RegisterFormat(QStringLiteral("VX_RXQ_Clipboard_Format"));
    m_nMessageHook = VXWin::SetMessageHook(&HostMessageHook);
    CLibHPObject::SetLockHook([](bool bTake) { bTake ? CAutoSave::Lock() : CAutoSave::Unlock(); });
    RegisterSymbolHotPoints();
    if (Draxon::IApplication* pHost = CDA::GetDraxonApplication())
        AdviseLibraryManagerEvent(&pHost->Libraries());
    m_nUnitFlags[0] = 1;
    m_nUnitFlags[1] = 7;
    m_nUnitFlags[2] = 1;
    return bResult;
}

int CVXApp::ExitInstance()
{
    if (m_nMessageHook) {
        VXWin::RemoveMessageHook(m_nMessageHook);
        m_nMessageHook = 0;
    }
    CloseNamedEvents();
    CProjectContainer::Instance().SetSelectedProjectSource(nullptr);
    CProjectContainer::Instance().SetProjectManagerHooks(nullptr, nullptr);
    CAutoSave::KillTimer();
    DisconnectAllEventSinks();
    SetCurrentDesignSymbol(nullptr);
    DetachMainWindowSubclass(GetMainWindowSubclass());
    DestroyMainWindowSubclass();
    VX_Shared::SetProfile(nullptr);
    if (&Current() == this)
        SetCurrent(nullptr);
    // The registry is written while the host's toolkit still runs: this object lives until the
    // process ends, after the toolkit is gone.
    CloseKeys();
    VXWin::CRegKey::FlushAll();
    return 0;
}

void CVXApp::RegisterProjectFileAssociation() const
{
    // A run without a user leaves the user's desktop alone.
    if (VXWin::IsBatchMode())
        return;
    const QString sLibraryFolder = QFileInfo(m_sModulePath).absolutePath();
    const QString sHost = HostProgramPath(sLibraryFolder);
    if (sHost.isEmpty())
        return; // a desktop entry must start something that exists
    const QString sIcon = sLibraryFolder + QStringLiteral("/vx.svg");
    // The host opens with this library; the project manager takes the file once it exists.
    RegisterFileAssociation({QStringLiteral(".vxp"),
                             QStringLiteral("Draxon.VXPFile"),
                             QStringLiteral("Файл проекта Voltrix"),
                             QStringLiteral("application/x-voltrix-project"),
                             sHost,
                             {QStringLiteral("--library"), m_sModulePath},
                             QFileInfo::exists(sIcon) ? sIcon : QString()});
}

VXWin::HWnd CVXApp::ProjectManagerWindow() const
{
    return m_pProjectManager ? m_pProjectManager->Handle() : 0;
}

void CVXApp::SetFlipTarget(std::int32_t nId, std::int32_t nValue)
{
    m_nFlipTargetId = nId;
    m_nFlipTargetValue = nValue;
}

QString FolderAbove(const QString& sProgramFile)
{
    // Both separators: the host may hand a path written either way.
    QString s = sProgramFile;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype nFile = s.lastIndexOf(QLatin1Char('/'));
    if (nFile <= 0)
        return {};
    const qsizetype nFolder = s.lastIndexOf(QLatin1Char('/'), nFile - 1);
    if (nFolder < 0)
        return {};
    return sProgramFile.left(nFolder + 1);
}

QString HostProgramPath(const QString& sLibraryFolder)
{
    const QString kHost = QStringLiteral("draxon");
    const QString sRunning = QCoreApplication::applicationFilePath();
    if (QFileInfo(sRunning).fileName() == kHost)
        return sRunning;
    const QString sBeside = QStandardPaths::findExecutable(kHost, {sLibraryFolder});
    return sBeside.isEmpty() ? QStandardPaths::findExecutable(kHost) : sBeside;
}

QString GetWorkFolder(int nKind)
{
    switch (nKind) {
    case 0:
        return QDir::tempPath() + QLatin1Char('/');
    case 1:
        return FolderAbove(QCoreApplication::applicationFilePath());
    case 2:
        return QFileInfo(CVXApp::Instance().ModulePath()).absolutePath() + QLatin1Char('/');
    default:
        return {};
    }
}

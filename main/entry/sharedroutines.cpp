// Routines of the application object that the library commands share.

#include "main/entry/sharedroutines.h"
#include "main/entry/host/cda.h"
#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/userfolder.h"
#include "platform/win/messagebox.h"
#include "platform/win/process.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <typeinfo>

namespace {

constexpr std::uint32_t kWmUserRefreshTree = VXWin::kWmUser + 3;

const QString kCopySection = QStringLiteral("Общие");
const QString kCopyValue = QStringLiteral("Копирование файлов");

// A missing file counts as the oldest.
QDateTime LastWrite(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() ? info.lastModified() : QDateTime::fromSecsSinceEpoch(0);
}

} // namespace

bool CVXApp::CheckProjectDocument()
{
    if (!CProjectContainer::Instance().CheckActiveDocument()) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Текущий документ не принадлежит проекту Voltrix. Для продолжения "
                           "работы откройте документ проекта."),
            QStringLiteral("Voltrix"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        return false;
    }
    // Scheme objects go into the sheet's working view only.
    if (auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet()))
        pSheet->GetLayers().EnsureSheetView(pSheet->GetHostDocument());
    return true;
}

void CVXApp::NotifyProjectManager()
{
    if (const VXWin::HWnd hManager = ProjectManagerWindow())
        VXWin::SendMessage(hManager, kWmUserRefreshTree, 0, 0);
}

void CVXApp::ShowSymbolHelpTopic(const QString& sTopic)
{
    VXWin::CProcess::OpenDocument(m_sSymbolHelpPath + sTopic);
}

void CVXApp::CopyHostLibraryFiles()
{
    if (GetProfileInt(kCopySection, kCopyValue, 0) != 0)
        return;
    // The host keeps its libraries per user: no installation folder is written.
    const QString sSys = Draxon::UserSysFolder();
    const std::pair<QString, QString> files[] = {
        {m_sLibraryFolder + QStringLiteral("vx.lxq"), sSys + QStringLiteral("vx.lxq")},
        {m_sAttributeLibraryPath, sSys + QStringLiteral("vx.nxq")},
    };
    QDir().mkpath(sSys);
    for (const auto& [sSource, sTarget] : files) {
        if (!QFileInfo::exists(sSource))
            continue;
        if (QFileInfo::exists(sTarget) && LastWrite(sTarget) >= LastWrite(sSource))
            continue;
        QFile::remove(sTarget);
        QFile::copy(sSource, sTarget);
    }
    WriteProfileInt(kCopySection, kCopyValue, 1);
}

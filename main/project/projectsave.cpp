// Saving a project through its project file, the backup copy made when a project is opened, and
// the switch of the host from the sheet being edited to another sheet.

#include "main/entry/host/cda.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/settings/regappsettings.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

#include <QFileInfo>
#include <QVariant>

namespace {

// Unattended answers cancel: a retry that nobody decides on would never end.
constexpr int kCancelButton = 1;

// The host's redraw stays off while the sheets are switched and comes back on every way out.
class CRedrawSuspension
{
public:
    CRedrawSuspension() : m_pHost(GetDraxonObject())
    {
        if (m_pHost)
            m_pHost->EnableRedraw(0);
    }
    ~CRedrawSuspension()
    {
        if (m_pHost)
            m_pHost->EnableRedraw(1);
    }
    CRedrawSuspension(const CRedrawSuspension&) = delete;
    CRedrawSuspension& operator=(const CRedrawSuspension&) = delete;

private:
    Draxon::IDraxonObject* m_pHost;
};

bool isMainWindowDisabled()
{
    const QObject* pWindow = VXWin::WindowObject(GetDraxonMainWindow());
    if (!pWindow)
        return false;
    const QVariant enabled = pWindow->property("enabled");
    return enabled.isValid() && !enabled.toBool();
}

void showError(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                    VXWin::EMsgIcon::Error, 0, GetDraxonMainWindow());
}

} // namespace

bool CProject::SaveToFile(bool bInterim)
{
    for (;;) {
        omemstream out;
        Save(out);
        if (!out.fail() &&
            m_projectFile.Write(QByteArray(out.data(), qsizetype(out.size())), bInterim))
            return true;
        const VXWin::EMsgResult eAnswer = VXWin::CMessageBoxService::Show(
            QStringLiteral("Произошла ошибка при записи файла проекта!\n Возможно диск "
                           "переполнен, защищен от записи или у вас недостаточно прав доступа!"),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::RetryCancel, VXWin::EMsgIcon::Warning,
            kCancelButton);
        if (eAnswer != VXWin::EMsgResult::Retry)
            return false;
    }
}

QString CProject::GetBackupCopyPath() const
{
    const QString sPath = m_projectFile.GetPath();
    QString sFolder = CRegAppSettings::Current().GetProfileString(
        QStringLiteral("Сохранение"), QStringLiteral("Резервное копирование"), QString());
    // The configured folder is taken as written: it ends with its separator.
    if (sFolder.isEmpty())
        sFolder = QFileInfo(sPath).path() + '/';
    const QString sName = QFileInfo(sPath).fileName();
    return sFolder + sName.chopped(qMin<qsizetype>(4, sName.size())) + QStringLiteral(".vx_");
}

bool CProject::CreateBackupCopy() const
{
    const QString sBackup = GetBackupCopyPath();
    QFile::remove(sBackup);
    return QFile::copy(m_projectFile.GetPath(), sBackup);
}

bool CProject::CloseDocument(CSheetBase* pTarget)
{
    if (!pTarget)
        return false;
    if (pTarget->IsOpen())
        return true;
    CProjectContainer& container = CProjectContainer::Instance();
    CSheetBase* pCurrent = container.GetActiveSheet();
    if (pCurrent && !pCurrent->IsOpen()) {
        showError(QStringLiteral("Неправильно получен идентификатор открытой страницы"));
        return false;
    }
    const CRedrawSuspension redraw;
    if (isMainWindowDisabled()) {
        showError(QStringLiteral("Нельзя закрыть документ!\nЧтобы снова попытаться закрыть "
                                 "документ необходимо закрыть модальный диалог системы!"));
        return false;
    }
    if (pCurrent) {
        if (pCurrent->IsDocumentModified())
            pCurrent->SaveSheet();
        // The sheet's document leaves the working folder when it closes: it must be in the
        // working copy first.
        CProject* pCurrentProject = pCurrent->GetProject();
        if (pCurrentProject && !pCurrentProject->SaveToFile(true))
            return false;
        if (!pCurrent->CloseSheet())
            return false;
    }
    std::unique_ptr<VXWin::CNamedEvent> pBusy =
        VXWin::CNamedEvent::Open(QStringLiteral("VXBusyEvent"));
    if (!pBusy)
        pBusy = VXWin::CNamedEvent::Create(QStringLiteral("VXBusyEvent"), true, false);
    if (pBusy)
        pBusy->Reset();
    const bool bOpened = pTarget->OpenSheet();
    if (pBusy)
        pBusy->Set();
    return bOpened;
}

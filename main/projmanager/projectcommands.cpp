#include "main/projmanager/projectcommands.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/imemstream.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/fileoperations.h"
#include "main/settings/newprojectsettings.h"
#include "main/settings/regappsettings.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

#include <QDateTime>
#include <QFileInfo>

using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace PMProject {

namespace {

const QString kSection = QStringLiteral("SaveSettingForProjectManagerDialog");
const QString kFolderValue = QStringLiteral("SaveProjectDirectory");

bool g_bSaveDialogShowing = false;

FnFileDialog& FileDialog()
{
    static FnFileDialog dialog;
    return dialog;
}

void Warn(const QString& sText, const QString& sCaption, VXWin::HWnd hOwner)
{
    CMessageBoxService::Show(sText, sCaption, EMsgButtons::Ok, EMsgIcon::Warning, 0, hOwner);
}

// Library commands arriving while a project is made are dropped: the busy event is reset.
class CBusy
{
public:
    CBusy()
    {
        m_pEvent = VXWin::CNamedEvent::Open(QStringLiteral("VXBusyEvent"));
        if (!m_pEvent)
            m_pEvent = VXWin::CNamedEvent::Create(QStringLiteral("VXBusyEvent"), true, false);
        if (m_pEvent)
            m_pEvent->Reset();
    }
    ~CBusy()
    {
        if (m_pEvent)
            m_pEvent->Set();
    }
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;

private:
    std::unique_ptr<VXWin::CNamedEvent> m_pEvent;
};

int LoadModel(CProject& project)
{
    QByteArray model;
    const int nRead = project.GetProjectFile().Read(model, false);
    if (nRead != CProjectFile::kReadOk)
        return nRead;
    imemstream in(model);
    try {
        return project.Load(in, true);
    } catch (const CVXError&) {
        return CProject::kLoadSectionFailed;
    }
}

void ReportOpenFailure(int nResult, VXWin::HWnd hManager)
{
    if (nResult == CProjectFile::kReadNewer)
        Warn(QStringLiteral("Невозможно открыть проект, так как он создан в более поздней версии "
                            "Voltrix."),
             QStringLiteral("Ошибка открытия файла проекта"), GetDraxonMainWindow());
    else if (nResult == CProject::kLoadSectionFailed)
        Warn(QStringLiteral("Возможно подключен неверный файл базы данных. Открытие проекта "
                            "невозможно."),
             QStringLiteral("Ошибка идентификации базы данных"), hManager);
    else if (nResult == CProject::kLoadPLCFailed)
        Warn(QStringLiteral("Ошибка загрузки части данных проекта для работы с ПЛК"),
             QStringLiteral("Ошибка загрузки части данных проекта для работы с ПЛК"), hManager);
}

} // namespace

void SetFileDialog(FnFileDialog dialog)
{
    FileDialog() = std::move(dialog);
}

QString AskFile(const SFileRequest& request, bool& bFailed)
{
    bFailed = !FileDialog();
    return FileDialog() ? FileDialog()(request, bFailed) : QString();
}

QString RememberedFolder()
{
    return CRegAppSettings::Current().GetProfileString(kSection, kFolderValue, QString());
}

void RememberPath(const QString& sPath)
{
    CRegAppSettings::Current().WriteProfileString(kSection, kFolderValue, sPath);
}

CProject* OpenProject(CProjectContainer& projects, const QString& sPath, VXWin::HWnd hManager)
{
    const QString sOpen = QStringLiteral("Файл проекта %1 уже открыт").arg(sPath);
    if (projects.FindProjectByPath(sPath)) {
        Warn(sOpen, QStringLiteral("Ошибка"), GetDraxonMainWindow());
        return nullptr;
    }
    if (CProjectFile::IsLockedElsewhere(CProjectFile::WorkingCopyBeside(sPath))) {
        Warn(sOpen, QStringLiteral("Ошибка"), GetDraxonMainWindow());
        return nullptr;
    }
    CProject* pProject = projects.AddProject();
    pProject->GetProjectFile().SetPath(sPath);
    pProject->SetOpenedFromFile(true);
    const int nResult = LoadModel(*pProject);
    if (nResult != 0) {
        pProject->GetProjectFile().Clear();
        projects.RemoveProject(pProject->GetProjectNumber());
        ReportOpenFailure(nResult, hManager);
        return nullptr;
    }
    MakeGuidUnique(projects, *pProject);
    pProject->GetProjectFile().LockWorkingCopy();
    CRecoveryFile::Instance().Write(projects);
    if (CRegAppSettings::Current().GetProfileInt(QStringLiteral("Сохранение"),
                                                 QStringLiteral("Разрешить копирование"), 1) != 0)
        pProject->CreateBackupCopy();
    if (!pProject->GetLoadMessages().isEmpty())
        CMessageBoxService::Show(pProject->GetLoadMessages().join(QLatin1Char('\n')),
                                 QStringLiteral("Сообщение"), EMsgButtons::Ok,
                                 EMsgIcon::Information, 0, hManager);
    return pProject;
}

namespace {

// The new-project setting that lists the functional circuits, one a line.
constexpr int kCircuitsSetting = 6;

void AddDefaultCircuits(CProject& project)
{
    CNewProjectSettings settings;
    settings.Load();
    for (int nSlot = 0; nSlot < settings.GetStringCount(); ++nSlot) {
        if (settings.GetStringID(nSlot) != kCircuitsSetting)
            continue;
        for (const QString& sLine : settings.GetStringValue(nSlot).split('\n', Qt::SkipEmptyParts))
            project.CircuitNames().append(sLine);
    }
}

} // namespace

CProject* NewProject(CProjectContainer& projects, const QString& sName)
{
    const CBusy busy;
    // Taken before the project joins the container, whose names it compares with.
    const QString sFileName = projects.GetFreeProjectName();
    CProject* pProject = projects.AddProject();
    AddDefaultCircuits(*pProject);
    pProject->SetName(sName);
    if (!pProject->GetProjectFile().CreateNew(sFileName) || !pProject->SaveToFile(true)) {
        pProject->GetProjectFile().Clear();
        projects.RemoveProject(pProject->GetProjectNumber());
        return nullptr;
    }
    pProject->GetProjectFile().LockWorkingCopy();
    CRecoveryFile::Instance().Write(projects);
    pProject->SetOpenedFromFile(false);
    pProject->SetDevelopmentDate(QDateTime::currentDateTime());
    return pProject;
}

void MakeGuidUnique(CProjectContainer& projects, CProject& project)
{
    for (const auto& pOther : projects.GetProjects())
        if (pOther.get() != &project && pOther->GetGUID() == project.GetGUID())
            project.SetGUID(QUuid::createUuid());
}

QString AskProjectSavePath(CProject& project)
{
    for (;;) {
        if (g_bSaveDialogShowing) {
            g_bSaveDialogShowing = false;
            return QString();
        }
        g_bSaveDialogShowing = true;
        bool bFailed = false;
        QString sPath =
            AskFile({true, RememberedFolder(), project.GetProjectFile().GetFileStem()}, bFailed);
        if (sPath.isEmpty() && bFailed)
            sPath = AskFile({true, RememberedFolder(), QStringLiteral("Новый проект")}, bFailed);
        if (sPath.isEmpty()) {
            g_bSaveDialogShowing = false;
            return QString();
        }
        if (PMFiles::MayWriteProjectFile(&project, sPath) &&
            project.GetProjectFile().IsPathOutsideWorkingFolder(sPath, true)) {
            RememberPath(sPath);
            g_bSaveDialogShowing = false;
            return sPath;
        }
        g_bSaveDialogShowing = false;
    }
}

void SaveProject(CProject& project, VXWin::HWnd hOwner, bool bForce)
{
    CProjectFile& file = project.GetProjectFile();
    if (!project.IsOpenedFromFile()) {
        const QString sPath = AskProjectSavePath(project);
        if (sPath.isEmpty())
            return;
        file.SetPath(sPath);
        project.SetOpenedFromFile(true);
        bForce = true;
    }
    CProjectContainer& projects = CProjectContainer::Instance();
    CSheetBase* pCurrent = projects.GetActiveSheet();
    if (pCurrent && pCurrent->GetProject() == &project && pCurrent->IsDocumentModified()) {
        if (!pCurrent->IsOpen()) {
            CMessageBoxService::Show(
                QStringLiteral("Нельзя закрыть неактивный лист документа! Сделайте этот лист "
                               "текущим и повторите попытку."),
                QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error, 0, hOwner);
            return;
        }
        pCurrent->SaveSheet();
    } else if (!bForce && !file.IsModified()) {
        return;
    }
    if (!project.SaveToFile(false))
        return;
    file.LockWorkingCopy();
    CRecoveryFile::Instance().Write(projects);
}

void SaveProjectAs(CProject& project, VXWin::HWnd hOwner)
{
    const bool bHadFile = project.IsOpenedFromFile();
    CProjectFile& file = project.GetProjectFile();
    project.SetOpenedFromFile(false);
    file.SetForceSave(true);
    SaveProject(project, hOwner, true);
    file.SetForceSave(false);
    if (bHadFile)
        project.SetOpenedFromFile(true);
}

bool CloseProject(CProjectContainer& projects, CProject& project)
{
    using VXWin::EMsgResult;
    CProjectFile& file = project.GetProjectFile();
    CSheetBase* pSheet = projects.GetActiveSheet();
    if (pSheet && pSheet->GetProject() != &project)
        pSheet = nullptr;
    EMsgResult eAnswer = EMsgResult::No;
    if (project.IsOpenedFromFile()) {
        const bool bSheetChanged = pSheet && pSheet->IsDocumentModified();
        const bool bChanged = bSheetChanged || !project.SaveToFile(true) || file.IsModified();
        if (bChanged && project.IsKeptOpen())
            eAnswer = CMessageBoxService::Show(
                QStringLiteral("Закрытие проекта приведет к потере всех изменений. Сохранить "
                               "изменения?"),
                QStringLiteral("Вопрос"), EMsgButtons::YesNoCancel, EMsgIcon::Question, 0,
                GetDraxonMainWindow());
    } else {
        eAnswer = CMessageBoxService::Show(
            QStringLiteral("Проект '%1' создан и не был сохранен. Сохранить проект?")
                .arg(project.GetName()),
            QStringLiteral("Вопрос"), EMsgButtons::YesNoCancel, EMsgIcon::Question, 0,
            GetDraxonMainWindow());
        if (eAnswer == EMsgResult::Yes) {
            const QString sPath = AskProjectSavePath(project);
            if (sPath.isEmpty())
                return false;
            file.SetPath(sPath);
            project.SetOpenedFromFile(true);
        }
    }
    if (eAnswer == EMsgResult::Cancel)
        return false;
    if (eAnswer == EMsgResult::Yes) {
        if (pSheet && pSheet->IsDocumentModified())
            pSheet->SaveSheet();
        if (!project.SaveToFile(false))
            return false;
    }
    if (pSheet) {
        pSheet->CloseSheet();
        projects.SetActiveSheet(nullptr);
    }
    file.Clear();
    projects.RemoveProject(project.GetProjectNumber());
    CRecoveryFile::Instance().Write(projects);
    return true;
}

bool CloseActiveSheet(CProjectContainer& projects)
{
    CSheetBase* pSheet = projects.GetActiveSheet();
    if (!pSheet)
        return true;
    if (!pSheet->IsOpen()) {
        CMessageBoxService::Show(
            QStringLiteral("Нельзя закрыть неактивный лист документа! Сделайте этот лист "
                           "текущим и повторите попытку."),
            QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error, 0, GetDraxonMainWindow());
        return false;
    }
    if (pSheet->IsDocumentModified())
        pSheet->SaveSheet();
    if (!pSheet->GetProject()->SaveToFile(true) || !pSheet->CloseSheet())
        return false;
    projects.SetActiveSheet(nullptr);
    return true;
}

QString UpdateTitle(const QString& sTitle, const QString& sFileName)
{
    const QString sText = sFileName.isEmpty() ? QString() : sFileName + QStringLiteral(".vxp");
    const QString sQuoted = QStringLiteral(" \"") + sText + QLatin1Char('"');
    if (!sText.isEmpty() && sTitle.contains(sQuoted))
        return sTitle;
    QString sNew = sTitle;
    const qsizetype a = sNew.indexOf(QStringLiteral(" \""));
    if (a >= 0) {
        const qsizetype b = sNew.indexOf(QLatin1Char('"'), a + 2);
        if (b > a + 1)
            sNew.remove(a, b - a + 1);
    }
    if (!sText.isEmpty())
        sNew += sQuoted;
    return sNew;
}

} // namespace PMProject

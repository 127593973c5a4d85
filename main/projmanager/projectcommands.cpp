#include "main/projmanager/projectcommands.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/imemstream.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/fileoperations.h"
#include "main/projmanager/hostguards.h"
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
    const PMGuards::CBusyEvent busy;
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

namespace {

VXWin::EMsgResult AskSave(const QString& sText)
{
    return CMessageBoxService::Show(sText, QStringLiteral("Вопрос"), EMsgButtons::YesNoCancel,
                                    EMsgIcon::Question, 0, GetDraxonMainWindow());
}

VXWin::EMsgResult AskSaveChanges()
{
    return AskSave(
        QStringLiteral("Закрытие проекта приведет к потере всех изменений. Сохранить изменения?"));
}

// The working copy is written and compared with the project file in blocks.
bool IsChanged(CProject& project)
{
    return !project.SaveToFile(true) || project.GetProjectFile().IsModified();
}

// The active sheet's drawing and the project into the project file, as the close of the active
// project saves them.
bool SaveWithActiveSheet(CProject& project, CSheetBase& sheet)
{
    CProject::WaitForDataForming(&project, 300);
    sheet.UpdateFormatName();
    if (sheet.IsDocumentModified())
        sheet.SaveSheet();
    return project.SaveToFile(false);
}

} // namespace

SCloseOutcome CloseProject(CProjectContainer& projects, CProject& project)
{
    using VXWin::EMsgResult;
    const PMGuards::CInputOff input;
    SCloseOutcome outcome;
    CSheetBase* pSheet = projects.GetActiveSheet();
    const CProject* pActive = pSheet ? pSheet->GetProject() : nullptr;
    const bool bActive = pActive == &project;
    if (project.IsOpenedFromFile()) {
        if (!pActive || !pSheet->IsOpen()) {
            if (project.IsKeptOpen() && IsChanged(project)) {
                const EMsgResult eAnswer = AskSaveChanges();
                if (eAnswer == EMsgResult::Cancel)
                    return outcome;
                if (eAnswer == EMsgResult::Yes) {
                    CProject::WaitForDataForming(&project, 300);
                    project.SaveToFile(false);
                }
            }
            outcome.bClearOpenItem = true;
        } else if (bActive) {
            const bool bSheetChanged = pSheet->IsDocumentModified();
            if (bSheetChanged || IsChanged(project)) {
                const EMsgResult eAnswer = AskSaveChanges();
                if (eAnswer == EMsgResult::Cancel)
                    return outcome;
                if (eAnswer == EMsgResult::Yes)
                    SaveWithActiveSheet(project, *pSheet);
            }
            pSheet->CloseSheet();
            projects.SetActiveSheet(nullptr);
            outcome.bClearOpenItem = true;
        } else {
            if (IsChanged(project)) {
                const EMsgResult eAnswer = AskSaveChanges();
                if (eAnswer == EMsgResult::Cancel) {
                    outcome.bKeepItem = true;
                    return outcome;
                }
                if (eAnswer == EMsgResult::Yes) {
                    CProject::WaitForDataForming(&project, 300);
                    project.SaveToFile(false);
                }
            }
        }
    } else {
        const EMsgResult eAnswer =
            AskSave(QStringLiteral("Проект '%1' создан и не был сохранен. Сохранить проект?")
                        .arg(project.GetName()));
        if (eAnswer == EMsgResult::Cancel)
            return outcome;
        if (eAnswer == EMsgResult::Yes) {
            CProject::WaitForDataForming(&project, 300);
            const QString sPath = AskProjectSavePath(project);
            if (sPath.isEmpty()) {
                outcome.bSaveAsCancelled = true;
                return outcome;
            }
            project.GetProjectFile().SetPath(sPath);
            project.SetOpenedFromFile(true);
            if (bActive && pSheet->IsOpen())
                SaveWithActiveSheet(project, *pSheet);
            else
                project.SaveToFile(false);
        }
        if (bActive) {
            pSheet->CloseSheet();
            projects.SetActiveSheet(nullptr);
        }
        outcome.bClearOpenItem = true;
    }
    // Closing the files removes the working folder, through its guard only.
    project.GetProjectFile().Clear();
    projects.RemoveProject(project.GetProjectNumber());
    CRecoveryFile::Instance().Write(projects);
    outcome.bClosed = true;
    return outcome;
}

bool CloseActiveSheet(CProjectContainer& projects, bool bExportRun)
{
    CSheetBase* pSheet = projects.GetActiveSheet();
    if (!pSheet || !projects.GetActiveProject())
        return true;
    if (!pSheet->IsOpen() && !bExportRun) {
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

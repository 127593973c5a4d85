#include "main/project/recoverystep.h"

#include "main/project/backupcopies.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/workingfolder.h"
#include "platform/core/vxerror.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Two open projects never share a GUID.
void makeGuidUnique(CProjectContainer& projects, CProject& project)
{
    for (const auto& pOther : projects.GetProjects())
        if (pOther.get() != &project && pOther->GetGUID() == project.GetGUID())
            project.SetGUID(QUuid::createUuid());
}

// The copies of the project's backups, stamped with the time of the recovery.
void keepStampedCopies(const QString& sProjectPath)
{
    if (sProjectPath.isEmpty())
        return;
    const QFileInfo info(sProjectPath);
    PruneBackupCopies(info.path(), info.completeBaseName());
    MakeTimeStampedCopies(sProjectPath, QDateTime::currentDateTime());
}

bool reopen(CProjectContainer& projects, const CRecoveryInfo& info)
{
    keepStampedCopies(info.GetProjectPath());
    CProject* pProject = projects.AddProject();
    const int nNumber = pProject->GetProjectNumber();
    CProjectFile& file = pProject->GetProjectFile();
    file.SetPath(info.GetProjectPath());
    file.SetWorkingCopyPath(info.GetWorkingCopyPath());
    QByteArray model;
    if (file.Read(model, true) != CProjectFile::kReadOk) {
        projects.RemoveProject(nNumber);
        return false;
    }
    imemstream in(model);
    int nResult = CProject::kLoadSectionFailed;
    try {
        nResult = pProject->Load(in, true);
    } catch (const CVXError&) {
    }
    if (nResult != CProject::kLoadOk) {
        // The working copy stays for another attempt; only the new, empty folder goes.
        QDir().rmdir(file.GetWorkingFolder());
        projects.RemoveProject(nNumber);
        return false;
    }
    makeGuidUnique(projects, *pProject);
    // A project that was never saved has no file of its own yet: its save asks for one.
    pProject->SetOpenedFromFile(!info.GetProjectPath().isEmpty());
    return true;
}

} // namespace

QString CRecoveryDlgRules::Text()
{
    return QStringLiteral("В ходе предыдущего сеанса работы Voltrix произошел сбой и данные "
                          "открытых проектов не были сохранены. Для восстановления проектов "
                          "нажмите кнопку \"Восстановить\".");
}

int RecoverProjects(CRecoveryFile& file, CProjectContainer& projects, const FnAskRecovery& ask)
{
    file.SetDeleteOnExit(true);
    // Another running instance holds the file: its projects are not ours to recover.
    if (file.IsHeldElsewhere())
        return 0;
    std::vector<CRecoveryInfo> records;
    if (!projects.GetProjects().empty() || !file.OpenForReading() || !file.ReadAll(records)) {
        file.Delete();
        file.Write(projects);
        return 0;
    }
    file.Delete();
    int nReopened = 0;
    if (ask(CRecoveryDlgRules(records))) {
        for (const CRecoveryInfo& info : records)
            if (reopen(projects, info))
                ++nReopened;
        for (const CRecoveryInfo& info : records) {
            const QString sFolder = info.GetWorkingFolder();
            if (RemoveWorkingFolder(sFolder))
                file.AddRemovedFolder(sFolder);
        }
    }
    file.Write(projects);
    return nReopened;
}

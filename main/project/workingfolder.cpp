#include "main/project/workingfolder.h"

#include "main/project/projectfile.h"

#include <QDir>
#include <QFileInfo>

bool IsOwnWorkingFolder(const QString& sFolder)
{
    const QString sBase = CProjectFile::WorkingFolderBase();
    const QString sClean = QDir::cleanPath(sFolder);
    if (sBase.isEmpty() || (sClean != sFolder && sClean + '/' != sFolder))
        return false;
    if (!sClean.startsWith(sBase) || sClean.size() == sBase.size())
        return false;
    const QString sRest = sClean.mid(sBase.size());
    return !sRest.contains('/') && sRest != "." && sRest != "..";
}

bool RemoveWorkingFolder(const QString& sFolder)
{
    if (!IsOwnWorkingFolder(sFolder))
        return false;
    QDir folder(sFolder);
    for (const QString& sFile : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(sFile);
    return QDir().rmdir(sFolder) || !QFileInfo::exists(sFolder);
}

#include "main/projmanager/fileoperations.h"

#include "main/entry/host/cda.h"
#include "main/project/projectcontainer.h"
#include "platform/win/messagebox.h"
#include "platform/win/newfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;
using VXWin::EMsgResult;

namespace PMFiles {

bool CopyFile(const QString& sSource, const QString& sTarget)
{
    VXWin::CNewFile target(sTarget);
    const bool bDone = target.Open() && target.CopyFrom(sSource) && target.Commit();
    if (!bDone) {
        CMessageBoxService::Show(QStringLiteral("Процесс копирования файла прерван."),
                                 QStringLiteral("Сообщение"), EMsgButtons::Ok,
                                 EMsgIcon::Information);
    }
    return bDone;
}

bool MayWriteProjectFile(const CProject* pProject, const QString& sPath)
{
    if (!CProjectContainer::Instance().IsPathFree(pProject, sPath)) {
        CMessageBoxService::Show(
            QStringLiteral("Файл с таким именем уже используется и не может быть изменен"),
            QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error, 0, GetDraxonMainWindow());
        return false;
    }
    if (QFile(sPath).open(QIODevice::ReadOnly) &&
        CMessageBoxService::Show(
            QStringLiteral("Файл %1 уже существует. Заменить существующий файл?").arg(sPath),
            QStringLiteral("Вопрос"), EMsgButtons::OkCancel, EMsgIcon::Question, 0,
            GetDraxonMainWindow()) != EMsgResult::Ok)
        return false;
    return true;
}

void CreateFolders(const QString& sRelativePath, const QString& sBase)
{
    const QStringList parts = sRelativePath.mid(1).split(QLatin1Char('\\'));
    QString sFolder = sBase;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        sFolder += QLatin1Char('/') + parts[i].left(199);
        QDir().mkdir(sFolder);
    }
}

QString FlatName(const QString& sPath)
{
    QStringList parts = sPath.split(QLatin1Char('\\'));
    return parts.join(QLatin1Char(' '));
}

} // namespace PMFiles

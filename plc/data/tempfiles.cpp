#include "plc/data/tempfiles.h"

#include "platform/core/cp1251.h"
#include "platform/win/messagebox.h"
#include "platform/win/newfile.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

namespace Vg2TempFiles {

QString UserFolder()
{
    const QString sFolder =
        QDir::tempPath() + QStringLiteral("/vg2-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(sFolder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return QString();
    return sFolder;
}

bool WriteTextFile(const QString& sFileName, const QString& sText)
{
    const QString sFolder = UserFolder();
    const QString sFull = sFolder + QLatin1Char('/') + sFileName;
    bool bOk = !sFolder.isEmpty() && !sFileName.isEmpty() &&
               !sFileName.contains(QLatin1Char('/')) && sFileName != QLatin1String("..");
    if (bOk) {
        VXWin::CNewFile file(sFull);
        bOk = file.Open() && file.Write(VXText::toCp1251(sText)) && file.Commit();
    }
    if (!bOk)
        VXWin::CMessageBoxService::Show(QStringLiteral("Ошибка открытия файла ") + sFull,
                                        QCoreApplication::applicationName(), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Error);
    return bOk;
}

} // namespace Vg2TempFiles

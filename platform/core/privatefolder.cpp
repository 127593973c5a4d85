#include "platform/core/privatefolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VXFiles {

namespace {

QString PrivateFolderIn(const QString& sRoot)
{
    const QString sFolder = QDir::cleanPath(sRoot + QStringLiteral("/voltrix"));
    return MakePrivateFolder(sFolder) ? sFolder : QString();
}

} // namespace

QString StateFolder()
{
    // A relative path in the variable is ignored, as the XDG rules say.
    QString sRoot = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(sRoot))
        sRoot = QDir::homePath() + QStringLiteral("/.local/state");
    if (!QDir().mkpath(sRoot))
        return {};
    return PrivateFolderIn(sRoot);
}

QString RuntimeFolder()
{
    // The runtime folder is made by the system at login; it is never made here.
    const QString sRoot = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(sRoot) ? PrivateFolderIn(sRoot) : StateFolder();
}

bool MakePrivateFolder(const QString& sPath)
{
    const QByteArray path = QFile::encodeName(sPath);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Checked through the opened folder, so that it cannot be swapped between check and use.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    bool bPrivate = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) &&
                    info.st_uid == ::geteuid() && (info.st_mode & 0022) == 0;
    if (bPrivate && (info.st_mode & 0077) != 0)
        bPrivate = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return bPrivate;
}

bool IsDirectlyInside(const QString& sPath, const QString& sFolder)
{
    // A path with "." or ".." steps is refused: through a link they may lead elsewhere.
    const QString sClean = QDir::cleanPath(sPath);
    if (sFolder.isEmpty() || !QDir::isAbsolutePath(sPath) || sClean != sPath)
        return false;
    const qsizetype nSlash = sClean.lastIndexOf(QLatin1Char('/'));
    return nSlash > 0 && nSlash + 1 < sClean.size() &&
           sClean.left(nSlash) == QDir::cleanPath(sFolder);
}

} // namespace VXFiles

#include "main/project/recoveryfile.h"

#include "main/project/projectcontainer.h"
#include "platform/core/privatefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSameFile(const QString& sA, const QString& sB)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    return ::stat(QFile::encodeName(sA).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(sB).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// The file is replaced in one step by a complete new one, so a failed write keeps the last good
// records; a link planted at its name is replaced, never followed.
bool replaceFile(const QString& sPath, const QByteArray& bytes)
{
    const QFileInfo info(sPath);
    QTemporaryFile file(info.dir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush() ||
        ::fsync(file.handle()) != 0)
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError ||
        std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(sPath).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

// A descriptor of the regular file at the path, never through a link; -1 when there is none.
int openRegularFile(const QString& sPath)
{
    const int fd = ::open(QFile::encodeName(sPath).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

CRecoveryFile::CRecoveryFile(QString sPath) : m_sPath(std::move(sPath)) {}

CRecoveryFile::~CRecoveryFile()
{
    m_file.close();
    // The file of another running instance stays.
    const bool bRemove = m_bDeleteOnExit && !m_sPath.isEmpty() && !IsHeldElsewhere();
    ReleaseLock();
    if (bRemove)
        QFile::remove(m_sPath);
}

CRecoveryFile& CRecoveryFile::Instance()
{
    static CRecoveryFile file;
    return file;
}

QString CRecoveryFile::DefaultPath()
{
    const QString sFolder = VXFiles::StateFolder();
    return sFolder.isEmpty() ? QString() : sFolder + QStringLiteral("/vxrecovery.tmp");
}

bool CRecoveryFile::IsTrusted(const CRecoveryInfo& info)
{
    const QString sCopy = info.GetWorkingCopyPath();
    const QString sProject = info.GetProjectPath();
    if (!QDir::isAbsolutePath(sCopy) || QDir::cleanPath(sCopy) == QDir::cleanPath(sProject) ||
        isSameFile(sCopy, sProject))
        return false;
    return (!sProject.isEmpty() && sCopy == CProjectFile::WorkingCopyBeside(sProject)) ||
           VXFiles::IsDirectlyInside(sCopy, VXFiles::StateFolder());
}

bool CRecoveryFile::Write(const CProjectContainer& projects)
{
    m_file.close();
    if (projects.GetProjects().empty()) {
        Delete();
        return true;
    }
    if (m_sPath.isEmpty())
        return false;
    QByteArray records;
    for (const auto& pProject : projects.GetProjects()) {
        const CProjectFile& file = pProject->GetProjectFile();
        records += CRecoveryInfo(pProject->GetName(), file.GetPath(), file.GetWorkingFolder(),
                                 file.GetWorkingCopyPath())
                       .ToRecord();
    }
    if (!replaceFile(m_sPath, records))
        return false;
    // The lock goes with the file: the replaced one's lock is dropped, the new one is taken.
    ReleaseLock();
    m_nLockFd = openRegularFile(m_sPath);
    if (m_nLockFd >= 0 && ::flock(m_nLockFd, LOCK_EX | LOCK_NB) != 0)
        ReleaseLock();
    return true;
}

bool CRecoveryFile::IsHeldElsewhere() const
{
    if (m_sPath.isEmpty() || m_nLockFd >= 0)
        return false;
    const int fd = openRegularFile(m_sPath);
    if (fd < 0)
        return false;
    const bool bHeld = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return bHeld;
}

void CRecoveryFile::ReleaseLock()
{
    if (m_nLockFd >= 0)
        ::close(m_nLockFd);
    m_nLockFd = -1;
}

bool CRecoveryFile::OpenForReading()
{
    if (m_file.isOpen() || m_sPath.isEmpty())
        return false;
    // Never through a link, and a pipe or device at the name does not block the start.
    const int fd = openRegularFile(m_sPath);
    if (fd < 0)
        return false;
    return m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

bool CRecoveryFile::ReadAll(std::vector<CRecoveryInfo>& records)
{
    records.clear();
    if (!m_file.isOpen() || !m_file.seek(0))
        return false;
    for (;;) {
        const QByteArray record = m_file.read(CRecoveryInfo::kRecordSize);
        if (record.isEmpty())
            break;
        if (record.size() != CRecoveryInfo::kRecordSize) {
            records.clear();
            return false;
        }
        CRecoveryInfo info = CRecoveryInfo::FromRecord(record.constData());
        if (IsTrusted(info))
            records.push_back(std::move(info));
    }
    return !records.empty();
}

void CRecoveryFile::Delete()
{
    m_file.close();
    ReleaseLock();
    if (!m_sPath.isEmpty())
        QFile::remove(m_sPath);
}

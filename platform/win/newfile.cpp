#include "platform/win/newfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VXWin {

namespace {

constexpr int kNoFault = -1;
constexpr int kFreshNameTries = 100;
constexpr qint64 kCopyChunk = 64 * 1024;
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

std::atomic<int> g_nFaultStep{kNoFault};
std::atomic<int> g_nFaultCallsLeft{0};
std::atomic<bool> g_bFaultHappened{false};

// True when this call of the step is the one a test asked to fail.
bool faultNow(EFileStep eStep)
{
    if (g_nFaultStep.load() != int(eStep) || --g_nFaultCallsLeft > 0)
        return false;
    g_nFaultStep = kNoFault;
    g_bFaultHappened = true;
    return true;
}

QByteArray nativePath(const QString& sPath)
{
    return QFile::encodeName(sPath);
}

} // namespace

CNewFile::CNewFile(QString sTarget, QString sNewPath)
    : m_sTarget(std::move(sTarget)), m_sNewPath(std::move(sNewPath))
{
}

CNewFile::~CNewFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_bCreated && !m_bReplaced && !m_bKeep)
        ::unlink(nativePath(m_sNewPath).constData());
}

bool CNewFile::Open()
{
    if (m_bCreated)
        return Fail(EBADF);
    if (faultNow(EFileStep::Open))
        return Fail(EIO);
    if (m_sNewPath.isEmpty()) {
        if (!CreateAtFreshName())
            return false;
    } else {
        // A leftover of an earlier attempt, or a link planted there: the entry goes, never what
        // a link points at.
        const QByteArray path = nativePath(m_sNewPath);
        ::unlink(path.constData());
        m_fd = ::open(path.constData(), kCreateFlags, m_bOwnerOnly ? 0600 : 0666);
        if (m_fd < 0)
            return Fail(errno);
    }
    m_bCreated = true;
    if (m_bOwnerOnly)
        return ::fchmod(m_fd, S_IRUSR | S_IWUSR) == 0 || Fail(errno);
    struct stat target = {};
    if (::stat(nativePath(m_sTarget).constData(), &target) == 0 && S_ISREG(target.st_mode) &&
        ::fchmod(m_fd, target.st_mode & 07777) != 0)
        return Fail(errno);
    return true;
}

bool CNewFile::CreateAtFreshName()
{
    for (int n = 0; n < kFreshNameTries; ++n) {
        const QString sName = QStringLiteral("%1.%2").arg(m_sTarget).arg(
            QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_fd = ::open(nativePath(sName).constData(), kCreateFlags, m_bOwnerOnly ? 0600 : 0666);
        if (m_fd >= 0) {
            m_sNewPath = sName;
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

bool CNewFile::WriteAll(const char* pData, qint64 nSize, qint64 nOffset)
{
    if (!Good() || m_fd < 0)
        return Fail(EBADF);
    if (faultNow(EFileStep::Write))
        return Fail(EIO);
    while (nSize > 0) {
        const ssize_t nDone = nOffset < 0 ? ::write(m_fd, pData, std::size_t(nSize))
                                          : ::pwrite(m_fd, pData, std::size_t(nSize), nOffset);
        if (nDone < 0 && errno == EINTR)
            continue;
        if (nDone <= 0)
            return Fail(nDone < 0 ? errno : EIO);
        pData += nDone;
        nSize -= nDone;
        if (nOffset >= 0)
            nOffset += nDone;
    }
    return true;
}

bool CNewFile::Write(const char* pData, qint64 nSize)
{
    if (!WriteAll(pData, nSize, -1))
        return false;
    m_nSize += nSize;
    return true;
}

bool CNewFile::WriteAt(qint64 nOffset, const QByteArray& data)
{
    if (nOffset < 0 || nOffset + data.size() > m_nSize)
        return Fail(EINVAL);
    return WriteAll(data.constData(), data.size(), nOffset);
}

bool CNewFile::CopyFrom(const QString& sSource)
{
    if (!Good())
        return false;
    const int fdSource = ::open(nativePath(sSource).constData(), O_RDONLY | O_CLOEXEC);
    if (fdSource < 0)
        return Fail(errno);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    bool bOk = true;
    for (;;) {
        const ssize_t nRead = ::read(fdSource, chunk.data(), std::size_t(chunk.size()));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            bOk = Fail(errno);
        if (nRead <= 0 || !bOk || !Write(chunk.constData(), nRead))
            break;
    }
    ::close(fdSource);
    return bOk && Good();
}

bool CNewFile::Finish()
{
    if (!Good() || m_fd < 0)
        return Fail(EBADF);
    if (faultNow(EFileStep::Sync))
        Fail(EIO);
    else if (::fdatasync(m_fd) != 0)
        Fail(errno);
    const bool bFault = faultNow(EFileStep::Close);
    // The descriptor is gone after close whatever it answers.
    const int nClosed = ::close(m_fd);
    const int nCloseError = errno;
    m_fd = -1;
    if (bFault)
        return Fail(EIO);
    if (nClosed != 0)
        return Fail(nCloseError);
    return Good();
}

bool CNewFile::Replace()
{
    if (!Good() || !m_bCreated || m_fd >= 0)
        return Fail(EBADF);
    if (faultNow(EFileStep::Rename))
        return Fail(EIO);
    if (std::rename(nativePath(m_sNewPath).constData(), nativePath(m_sTarget).constData()) != 0)
        return Fail(errno);
    m_bReplaced = true;
    return true;
}

bool CNewFile::SyncFolder()
{
    if (!Good() || !m_bReplaced)
        return Fail(EBADF);
    const QByteArray folder = nativePath(QFileInfo(m_sTarget).absolutePath());
    const int fdFolder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdFolder < 0)
        return Fail(errno);
    const bool bFault = faultNow(EFileStep::SyncFolder);
    const int nSynced = bFault ? -1 : ::fsync(fdFolder);
    const int nError = bFault ? EIO : errno;
    ::close(fdFolder);
    return nSynced == 0 || Fail(nError);
}

QString CNewFile::ErrorString() const
{
    return QString::fromLocal8Bit(std::strerror(m_nError));
}

bool CNewFile::Fail(int nError)
{
    if (m_nError == 0)
        m_nError = nError ? nError : EIO;
    return false;
}

void CNewFile::InjectFault(EFileStep eStep, int nCall)
{
    g_nFaultCallsLeft = nCall;
    g_bFaultHappened = false;
    g_nFaultStep = int(eStep);
}

void CNewFile::ClearFault()
{
    g_nFaultStep = kNoFault;
    g_bFaultHappened = false;
}

bool CNewFile::FaultHappened()
{
    return g_bFaultHappened;
}

} // namespace VXWin

#include "platform/win/sharedobject.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>

namespace VXWin::Detail {

namespace {

constexpr std::uint32_t kMagic = 0x4A424F58; // "XOBJ"
constexpr std::size_t kDataOffset = (sizeof(SObjectHeader) + 4095) / 4096 * 4096;
constexpr std::size_t kMaxShmName = 250;

QByteArray Namespace()
{
    return '/' + SessionTag();
}

QByteArray ShmName(const QString& sName)
{
    return Namespace() + '-' + sName.toUtf8().toPercentEncoding();
}

// Creation, opening and the last close of objects run under one lock across processes (flock,
// released by the system when a holder dies) and one inside this process.
class CGlobalLock
{
public:
    CGlobalLock() : m_guard(Mutex())
    {
        m_fd = LockFile();
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~CGlobalLock()
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_UN);
    }
    bool Ok() const { return m_fd >= 0; }

    CGlobalLock(const CGlobalLock&) = delete;
    CGlobalLock& operator=(const CGlobalLock&) = delete;

private:
    static std::mutex& Mutex()
    {
        // Never destroyed: handles may close during the destruction of statics.
        static std::mutex* const pMutex = new std::mutex;
        return *pMutex;
    }
    // A file in the config folder that names the namespace.
    static int LockFile()
    {
        static QString path;
        static int fd = -1;
        const QString sFolder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Voltrix");
        const QString sCurrent = sFolder + QStringLiteral("/.objects.lock");
        if (sCurrent != path || fd < 0) {
            if (fd >= 0)
                ::close(fd);
            QDir().mkpath(sFolder);
            fd =
                ::open(QFile::encodeName(sCurrent).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            path = sCurrent;
        }
        return fd;
    }

    std::lock_guard<std::mutex> m_guard;
    int m_fd = -1;
};

bool HolderAlive(const SHolder& holder)
{
    return holder.nCount > 0 && ProcessStart(holder.nPid) == holder.nStart;
}

// Drops holders whose process has ended; true when someone still holds the object.
bool PruneHolders(SObjectHeader& header)
{
    bool bAny = false;
    for (SHolder& holder : header.holders) {
        if (holder.nCount > 0 && !HolderAlive(holder))
            holder = SHolder{};
        bAny = bAny || holder.nCount > 0;
    }
    return bAny;
}

bool AddHolder(SObjectHeader& header)
{
    const std::int32_t nPid = ::getpid();
    const std::uint64_t nStart = ProcessStart(nPid);
    SHolder* pFree = nullptr;
    for (SHolder& holder : header.holders) {
        if (holder.nCount > 0 && holder.nPid == nPid && holder.nStart == nStart) {
            ++holder.nCount;
            return true;
        }
        if (holder.nCount == 0 && !pFree)
            pFree = &holder;
    }
    if (!pFree)
        return false;
    *pFree = SHolder{nPid, nStart, 1};
    return true;
}

void InitHeader(SObjectHeader& header, EObjectKind eKind, std::uint64_t nDataSize)
{
    new (&header) SObjectHeader{};
    header.eKind = eKind;
    header.nDataSize = nDataSize;
    pthread_mutexattr_t mutexAttr;
    pthread_mutexattr_init(&mutexAttr);
    pthread_mutexattr_setpshared(&mutexAttr, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&mutexAttr, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&header.lock, &mutexAttr);
    pthread_mutexattr_destroy(&mutexAttr);
    pthread_condattr_t condAttr;
    pthread_condattr_init(&condAttr);
    pthread_condattr_setpshared(&condAttr, PTHREAD_PROCESS_SHARED);
    pthread_condattr_setclock(&condAttr, CLOCK_MONOTONIC);
    pthread_cond_init(&header.cond, &condAttr);
    pthread_condattr_destroy(&condAttr);
}

} // namespace

QByteArray SessionTag()
{
    // Tests run each in a config folder of their own, so they never meet.
    const QByteArray folder =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex();
    return "vx" + QByteArray::number(::getuid()) + '-' + hash.left(12);
}

std::int64_t NowMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t DeadlineFor(std::int64_t nTimeoutMs)
{
    return nTimeoutMs < 0 ? -1 : NowMs() + nTimeoutMs;
}

std::uint64_t ProcessStart(std::int32_t nPid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(nPid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name may hold spaces; the fields after it are plain. Start time is field 22.
    const qsizetype nClose = text.lastIndexOf(')');
    if (nClose < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(nClose + 2).split(' ');
    return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

bool ThreadAlive(std::int32_t nPid, std::int32_t nTid, std::uint64_t nStart)
{
    if (ProcessStart(nPid) != nStart)
        return false;
    return ::syscall(SYS_tgkill, nPid, nTid, 0) == 0 || errno != ESRCH;
}

CSharedObject::CSharedObject(QByteArray shmName, int fd, void* pBase, std::size_t nLength)
    : m_shmName(std::move(shmName)), m_fd(fd), m_pHeader(static_cast<SObjectHeader*>(pBase)),
      m_nLength(nLength)
{
}

std::unique_ptr<CSharedObject> CSharedObject::Create(const QString& sName, EObjectKind eKind,
                                                     std::uint64_t nDataSize, bool* pbExisted,
                                                     void (*init)(SObjectHeader&, const void*),
                                                     const void* pInitArg)
{
    return Attach(sName, eKind, true, nDataSize, pbExisted, init, pInitArg);
}

std::unique_ptr<CSharedObject> CSharedObject::Open(const QString& sName, EObjectKind eKind)
{
    return Attach(sName, eKind, false, 0, nullptr, nullptr, nullptr);
}

std::unique_ptr<CSharedObject> CSharedObject::Attach(const QString& sName, EObjectKind eKind,
                                                     bool bCreate, std::uint64_t nDataSize,
                                                     bool* pbExisted,
                                                     void (*init)(SObjectHeader&, const void*),
                                                     const void* pInitArg)
{
    const QByteArray shmName = ShmName(sName);
    if (sName.isEmpty() || shmName.size() > static_cast<qsizetype>(kMaxShmName))
        return nullptr;
    if (nDataSize > (std::uint64_t(1) << 40))
        return nullptr;
    CGlobalLock lock;
    if (!lock.Ok())
        return nullptr;

    int fd = ::shm_open(shmName.constData(), O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        struct stat st = {};
        void* pBase = MAP_FAILED;
        if (::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) >= kDataOffset)
            pBase = ::mmap(nullptr, st.st_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        auto* pHeader = static_cast<SObjectHeader*>(pBase);
        if (pBase == MAP_FAILED || pHeader->nMagic != kMagic || !PruneHolders(*pHeader)) {
            // Left behind by processes that ended without closing it: it no longer exists.
            if (pBase != MAP_FAILED)
                ::munmap(pBase, st.st_size);
            ::close(fd);
            ::shm_unlink(shmName.constData());
            fd = -1;
        } else {
            auto pObject = std::unique_ptr<CSharedObject>(
                new CSharedObject(shmName, fd, pBase, static_cast<std::size_t>(st.st_size)));
            if (pHeader->eKind != eKind || !AddHolder(*pHeader)) {
                // Not ours to release: forget the segment without touching the holders.
                pObject->m_shmName.clear();
                return nullptr;
            }
            if (pbExisted)
                *pbExisted = true;
            return pObject;
        }
    }
    if (!bCreate)
        return nullptr;

    fd = ::shm_open(shmName.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    const std::size_t nLength = kDataOffset + static_cast<std::size_t>(nDataSize);
    void* pBase = MAP_FAILED;
    if (::ftruncate(fd, static_cast<off_t>(nLength)) == 0)
        pBase = ::mmap(nullptr, nLength, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pBase == MAP_FAILED) {
        ::close(fd);
        ::shm_unlink(shmName.constData());
        return nullptr;
    }
    auto* pHeader = static_cast<SObjectHeader*>(pBase);
    InitHeader(*pHeader, eKind, nDataSize);
    if (init)
        init(*pHeader, pInitArg);
    AddHolder(*pHeader);
    pHeader->nMagic = kMagic;
    if (pbExisted)
        *pbExisted = false;
    return std::unique_ptr<CSharedObject>(new CSharedObject(shmName, fd, pBase, nLength));
}

CSharedObject::~CSharedObject()
{
    if (!m_shmName.isEmpty()) {
        CGlobalLock lock;
        const std::int32_t nPid = ::getpid();
        for (SHolder& holder : m_pHeader->holders) {
            if (holder.nCount > 0 && holder.nPid == nPid) {
                if (--holder.nCount == 0)
                    holder = SHolder{};
                break;
            }
        }
        if (!PruneHolders(*m_pHeader))
            ::shm_unlink(m_shmName.constData());
    }
    ::munmap(m_pHeader, m_nLength);
    ::close(m_fd);
}

std::size_t CSharedObject::MappedDataSize() const
{
    return m_nLength > kDataOffset ? m_nLength - kDataOffset : 0;
}

unsigned char* CSharedObject::Data() const
{
    return reinterpret_cast<unsigned char*>(m_pHeader) + kDataOffset;
}

CHeaderLock::CHeaderLock(SObjectHeader& header) : m_header(header)
{
    if (pthread_mutex_lock(&m_header.lock) == EOWNERDEAD)
        pthread_mutex_consistent(&m_header.lock);
}

CHeaderLock::~CHeaderLock()
{
    pthread_mutex_unlock(&m_header.lock);
}

bool CHeaderLock::WaitUntil(std::int64_t nDeadlineMs, std::int64_t nSliceMs)
{
    const std::int64_t nNow = NowMs();
    if (nDeadlineMs >= 0 && nNow >= nDeadlineMs)
        return false;
    std::int64_t nUntil = nNow + nSliceMs;
    if (nDeadlineMs >= 0 && nDeadlineMs < nUntil)
        nUntil = nDeadlineMs;
    const timespec ts{static_cast<time_t>(nUntil / 1000),
                      static_cast<long>(nUntil % 1000) * 1000000};
    if (pthread_cond_timedwait(&m_header.cond, &m_header.lock, &ts) == EOWNERDEAD)
        pthread_mutex_consistent(&m_header.lock);
    return true;
}

} // namespace VXWin::Detail

#pragma once

// Shared part of the named kernel objects: a POSIX shared-memory segment per name, holding a
// header (kind, holders, a process-shared lock and condition) and, for mappings, the data.
// Exported for the tests only; callers use the event, mutex and mapping classes.

#include "vx_win_export.h"

#include <QString>

#include <pthread.h>

#include <cstdint>
#include <memory>

namespace VXWin::Detail {

enum class EObjectKind : std::uint32_t
{
    Event = 1,
    Mutex = 2,
    Mapping = 3,
};

struct SHolder
{
    std::int32_t nPid;
    std::uint64_t nStart; // start time of the process, so a reused pid is not taken for it
    std::uint32_t nCount;
};

constexpr int kMaxHolders = 64;

struct SObjectHeader
{
    std::uint32_t nMagic;
    EObjectKind eKind;
    std::uint64_t nDataSize;
    pthread_mutex_t lock; // robust; guards the state below
    pthread_cond_t cond;  // monotonic clock; broadcast on every change of state
    SHolder holders[kMaxHolders];
    // Event.
    std::uint32_t bManualReset;
    std::uint32_t bSignalled;
    std::uint64_t nPulse;       // raised by every pulse
    std::uint32_t nWaiters;     // threads in a wait on this event
    std::uint32_t nPulseTokens; // waiters an automatic-reset pulse may still release
    // Mutex.
    std::int32_t nOwnerPid;
    std::int32_t nOwnerTid;
    std::uint64_t nOwnerStart;
    std::uint32_t nRecursion;
};

// Owner of one open handle to a named object: the mapped segment and this process's hold on it.
class VX_WIN_EXPORT CSharedObject
{
public:
    // Opens the object or creates it with nDataSize bytes of data; nullptr on failure or when an
    // object of another kind has the name. *pbExisted tells whether it was there already.
    static std::unique_ptr<CSharedObject> Create(const QString& sName, EObjectKind eKind,
                                                 std::uint64_t nDataSize, bool* pbExisted,
                                                 void (*init)(SObjectHeader&, const void*),
                                                 const void* pInitArg);
    // Opens an existing object of that kind; nullptr when there is none.
    static std::unique_ptr<CSharedObject> Open(const QString& sName, EObjectKind eKind);
    ~CSharedObject();

    SObjectHeader& Header() const { return *m_pHeader; }
    unsigned char* Data() const;
    // Bytes of data this process really mapped; the header's size is only what the creator asked.
    std::size_t MappedDataSize() const;

    CSharedObject(const CSharedObject&) = delete;
    CSharedObject& operator=(const CSharedObject&) = delete;

private:
    CSharedObject(QByteArray shmName, int fd, void* pBase, std::size_t nLength);
    static std::unique_ptr<CSharedObject>
    Attach(const QString& sName, EObjectKind eKind, bool bCreate, std::uint64_t nDataSize,
           bool* pbExisted, void (*init)(SObjectHeader&, const void*), const void* pInitArg);

    QByteArray m_shmName;
    int m_fd;
    SObjectHeader* m_pHeader;
    std::size_t m_nLength;
};

// Locks the header's robust lock for a scope; a lock left by a dead process is taken over.
class CHeaderLock
{
public:
    explicit CHeaderLock(SObjectHeader& header);
    ~CHeaderLock();
    // Waits on the header's condition until the deadline (monotonic ms; negative: no deadline)
    // or at most nSliceMs, so that callers can look for dead owners. False on time-out.
    bool WaitUntil(std::int64_t nDeadlineMs, std::int64_t nSliceMs);

    CHeaderLock(const CHeaderLock&) = delete;
    CHeaderLock& operator=(const CHeaderLock&) = delete;

private:
    SObjectHeader& m_header;
};

// Name of the namespace that processes of one user profile share: the user and the config folder.
QByteArray SessionTag();
// Monotonic clock in milliseconds.
std::int64_t NowMs();
// Deadline for a timeout in milliseconds; negative timeout: none (-1).
std::int64_t DeadlineFor(std::int64_t nTimeoutMs);
// Start time of a process, 0 when it does not exist.
std::uint64_t ProcessStart(std::int32_t nPid);
// Whether a thread of a process (as recorded with its start time) is still running.
bool ThreadAlive(std::int32_t nPid, std::int32_t nTid, std::uint64_t nStart);

} // namespace VXWin::Detail

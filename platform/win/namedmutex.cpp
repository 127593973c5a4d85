#include "platform/win/namedmutex.h"

#include "platform/win/sharedobject.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace VXWin {

using namespace Detail;

namespace {

// A dead owner cannot signal: waits look for one this often.
constexpr std::int64_t kOwnerCheckMs = 50;

std::int32_t ThisTid()
{
    return static_cast<std::int32_t>(::syscall(SYS_gettid));
}

void TakeOwnership(SObjectHeader& header)
{
    header.nOwnerPid = ::getpid();
    header.nOwnerTid = ThisTid();
    header.nOwnerStart = ProcessStart(header.nOwnerPid);
    header.nRecursion = 1;
}

void InitMutex(SObjectHeader& header, const void* pArg)
{
    if (*static_cast<const bool*>(pArg))
        TakeOwnership(header);
}

bool OwnedByThisThread(const SObjectHeader& header)
{
    return header.nRecursion > 0 && header.nOwnerPid == ::getpid() && header.nOwnerTid == ThisTid();
}

} // namespace

CNamedMutex::CNamedMutex(std::unique_ptr<CSharedObject> pObject) : m_pObject(std::move(pObject)) {}

CNamedMutex::~CNamedMutex() = default;

std::unique_ptr<CNamedMutex> CNamedMutex::Create(const QString& sName, bool bInitialOwner,
                                                 bool* pbExisted)
{
    auto pObject =
        CSharedObject::Create(sName, EObjectKind::Mutex, 0, pbExisted, &InitMutex, &bInitialOwner);
    return pObject ? std::unique_ptr<CNamedMutex>(new CNamedMutex(std::move(pObject))) : nullptr;
}

std::unique_ptr<CNamedMutex> CNamedMutex::Open(const QString& sName)
{
    auto pObject = CSharedObject::Open(sName, EObjectKind::Mutex);
    return pObject ? std::unique_ptr<CNamedMutex>(new CNamedMutex(std::move(pObject))) : nullptr;
}

EWaitResult CNamedMutex::Wait(int nTimeoutMs)
{
    SObjectHeader& header = m_pObject->Header();
    const std::int64_t nDeadline = DeadlineFor(nTimeoutMs);
    CHeaderLock lock(header);
    for (;;) {
        if (header.nRecursion == 0) {
            TakeOwnership(header);
            return EWaitResult::Signalled;
        }
        if (OwnedByThisThread(header)) {
            ++header.nRecursion;
            return EWaitResult::Signalled;
        }
        if (!ThreadAlive(header.nOwnerPid, header.nOwnerTid, header.nOwnerStart)) {
            TakeOwnership(header);
            return EWaitResult::Abandoned;
        }
        if (!lock.WaitUntil(nDeadline, kOwnerCheckMs))
            return EWaitResult::Timeout;
    }
}

bool CNamedMutex::Release()
{
    SObjectHeader& header = m_pObject->Header();
    CHeaderLock lock(header);
    if (!OwnedByThisThread(header))
        return false;
    if (--header.nRecursion == 0) {
        header.nOwnerPid = 0;
        header.nOwnerTid = 0;
        pthread_cond_broadcast(&header.cond);
    }
    return true;
}

} // namespace VXWin

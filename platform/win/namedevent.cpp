#include "platform/win/namedevent.h"

#include "platform/win/sharedobject.h"

namespace VXWin {

using namespace Detail;

namespace {

struct SEventInit
{
    bool bManualReset;
    bool bInitialState;
};

void InitEvent(SObjectHeader& header, const void* pArg)
{
    const auto* pInit = static_cast<const SEventInit*>(pArg);
    header.bManualReset = pInit->bManualReset ? 1 : 0;
    header.bSignalled = pInit->bInitialState ? 1 : 0;
}

} // namespace

CNamedEvent::CNamedEvent(std::unique_ptr<CSharedObject> pObject) : m_pObject(std::move(pObject)) {}

CNamedEvent::~CNamedEvent() = default;

std::unique_ptr<CNamedEvent> CNamedEvent::Create(const QString& sName, bool bManualReset,
                                                 bool bInitialState, bool* pbExisted)
{
    const SEventInit init{bManualReset, bInitialState};
    auto pObject =
        CSharedObject::Create(sName, EObjectKind::Event, 0, pbExisted, &InitEvent, &init);
    return pObject ? std::unique_ptr<CNamedEvent>(new CNamedEvent(std::move(pObject))) : nullptr;
}

std::unique_ptr<CNamedEvent> CNamedEvent::Open(const QString& sName)
{
    auto pObject = CSharedObject::Open(sName, EObjectKind::Event);
    return pObject ? std::unique_ptr<CNamedEvent>(new CNamedEvent(std::move(pObject))) : nullptr;
}

void CNamedEvent::Set()
{
    SObjectHeader& header = m_pObject->Header();
    CHeaderLock lock(header);
    header.bSignalled = 1;
    pthread_cond_broadcast(&header.cond);
}

void CNamedEvent::Reset()
{
    SObjectHeader& header = m_pObject->Header();
    CHeaderLock lock(header);
    header.bSignalled = 0;
}

void CNamedEvent::Pulse()
{
    SObjectHeader& header = m_pObject->Header();
    CHeaderLock lock(header);
    header.bSignalled = 0;
    if (header.nWaiters == 0)
        return;
    ++header.nPulse;
    header.nPulseTokens = header.bManualReset ? header.nWaiters : 1;
    pthread_cond_broadcast(&header.cond);
}

EWaitResult CNamedEvent::Wait(int nTimeoutMs)
{
    SObjectHeader& header = m_pObject->Header();
    const std::int64_t nDeadline = DeadlineFor(nTimeoutMs);
    CHeaderLock lock(header);
    std::uint64_t nPulseSeen = header.nPulse;
    ++header.nWaiters;
    EWaitResult eResult = EWaitResult::Timeout;
    for (;;) {
        if (header.bSignalled) {
            if (!header.bManualReset)
                header.bSignalled = 0;
            eResult = EWaitResult::Signalled;
            break;
        }
        if (header.nPulse != nPulseSeen) {
            nPulseSeen = header.nPulse;
            if (header.nPulseTokens > 0) {
                --header.nPulseTokens;
                eResult = EWaitResult::Signalled;
                break;
            }
        }
        if (!lock.WaitUntil(nDeadline, 1000))
            break;
    }
    --header.nWaiters;
    return eResult;
}

bool CNamedEvent::IsManualReset() const
{
    SObjectHeader& header = m_pObject->Header();
    CHeaderLock lock(header);
    return header.bManualReset != 0;
}

} // namespace VXWin

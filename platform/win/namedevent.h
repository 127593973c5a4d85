#pragma once

// A named event shared by every process of the user: manual or automatic reset, set, reset,
// pulse and wait with a timeout. The event vanishes when its last handle closes.

#include "platform/win/waitresult.h"
#include "vx_win_export.h"

#include <QString>

#include <memory>

namespace VXWin {

namespace Detail {
class CSharedObject;
}

class VX_WIN_EXPORT CNamedEvent
{
public:
    // Opens the event or creates it in the given state; nullptr on failure or when another kind
    // of object has the name. An existing event keeps its reset mode and state.
    static std::unique_ptr<CNamedEvent> Create(const QString& sName, bool bManualReset,
                                               bool bInitialState, bool* pbExisted = nullptr);
    // Opens an existing event; nullptr when there is none.
    static std::unique_ptr<CNamedEvent> Open(const QString& sName);
    ~CNamedEvent();

    // Signals the event: a manual-reset event stays signalled, an automatic one releases one wait.
    void Set();
    // Puts the event back to not signalled.
    void Reset();
    // Releases the waits in progress (all of them, or one for automatic reset) and leaves the
    // event not signalled.
    void Pulse();
    // Waits up to nTimeoutMs (kInfinite: no limit); an automatic-reset event is reset by a wait
    // that it releases.
    EWaitResult Wait(int nTimeoutMs);
    bool IsManualReset() const;

private:
    explicit CNamedEvent(std::unique_ptr<Detail::CSharedObject> pObject);
    std::unique_ptr<Detail::CSharedObject> m_pObject;
};

} // namespace VXWin

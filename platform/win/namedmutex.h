#pragma once

// A named mutex shared by every process of the user: owned by one thread at a time, recursive
// for its owner; an owner that ends without releasing it leaves it abandoned to the next wait.

#include "platform/win/waitresult.h"
#include "vx_win_export.h"

#include <QString>

#include <memory>

namespace VXWin {

namespace Detail {
class CSharedObject;
}

class VX_WIN_EXPORT CNamedMutex
{
public:
    // Opens the mutex or creates it, owned by the calling thread when bInitialOwner and it is
    // new; nullptr on failure or when another kind of object has the name.
    static std::unique_ptr<CNamedMutex> Create(const QString& sName, bool bInitialOwner,
                                               bool* pbExisted = nullptr);
    // Opens an existing mutex; nullptr when there is none.
    static std::unique_ptr<CNamedMutex> Open(const QString& sName);
    ~CNamedMutex();

    // Takes the mutex within nTimeoutMs (kInfinite: no limit); Abandoned also means owned.
    EWaitResult Wait(int nTimeoutMs);
    // Gives up one level of ownership; false when the calling thread does not own it.
    bool Release();

private:
    explicit CNamedMutex(std::unique_ptr<Detail::CSharedObject> pObject);
    std::unique_ptr<Detail::CSharedObject> m_pObject;
};

} // namespace VXWin

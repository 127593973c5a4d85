#pragma once

// The handle of an earthing boss: its insertion point moves the boss. A drag works on a copy
// that the boss takes over when the host accepts it.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CBobushka;

class CBobushkaHPObject : public CLibHPObject
{
public:
    CBobushkaHPObject();
    ~CBobushkaHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    // The boss of the host object being edited; null, after the message, when it is missing.
    CBobushka* Find();

    CBobushka* m_pSymbol = nullptr;
    std::unique_ptr<CBobushka> m_pCopy;
};

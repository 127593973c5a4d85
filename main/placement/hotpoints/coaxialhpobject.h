#pragma once

// The handle of a coaxial-cable mark: its base point moves the mark. A drag works on a copy that
// the mark takes over when the host accepts it.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CCoaxial;

class CCoaxialHPObject : public CLibHPObject
{
public:
    CCoaxialHPObject();
    ~CCoaxialHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    CCoaxial* Find();

    CCoaxial* m_pSymbol = nullptr;
    std::unique_ptr<CCoaxial> m_pCopy;
};

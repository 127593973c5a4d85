#pragma once

// The handles of an earthing bar: its start moves the bar, its end stretches it in steps of 5,
// never shorter than 10 nor short of the last connection point in use. A drag works on a copy
// that the bar takes over when the host accepts it.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CPlanka;

class CPlankaHPObject : public CLibHPObject
{
public:
    CPlankaHPObject();
    ~CPlankaHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

    // The length of a bar from the start x stretched to x: a multiple of 5, at least 10, the
    // end not left of the smallest end x.
    static double StretchedLength(double x, double dStartX, double dMinimumEndX);

private:
    CPlanka* Find();

    CPlanka* m_pSymbol = nullptr;
    std::unique_ptr<CPlanka> m_pCopy;
    // The smallest x of the end in this drag.
    double m_dMinimumEndX = 0.0;
};

#pragma once

// The handles of a jumper: its first point moves it, its second turns it. A cancelled drag puts
// the host object and the jumper back as they were.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CJumper;

class CJumperHPObject : public CLibHPObject
{
public:
    CJumperHPObject();
    ~CJumperHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    CJumper* Find();
    CDPoint JumperPoint(std::int32_t nNumber) const;
    // Moves the jumper's host object by the offset.
    void MoveHostObject(const CDPoint& offset);

    CJumper* m_pSymbol = nullptr;
    // The placement and angle when the drag began.
    CDPoint m_StartPlacement;
    std::int32_t m_nStartAngle = 0;
    bool m_bMoved = false;
};

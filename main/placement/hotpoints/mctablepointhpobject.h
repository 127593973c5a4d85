#pragma once

// The one handle of a clamp-number and wire-number table: its origin, which moves the table. A
// completed move goes through the table's editor; a cancelled one puts the table back.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <optional>

class CMCTablePoint;

class CMCTablePointHPObject : public CLibHPObject
{
public:
    CMCTablePointHPObject();
    ~CMCTablePointHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    CMCTablePoint* Find();
    void EndRefresh();

    CMCTablePoint* m_pTable = nullptr;
    // The table's origin (its own coordinates) when the drag began.
    std::optional<CDPoint> m_Start;
};

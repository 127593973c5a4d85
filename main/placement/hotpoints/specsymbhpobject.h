#pragma once

// The handles of a symbol on a line (ground, frame, cross reference, cord and cable marks): the
// symbol answers them itself; a cancelled drag moves the handle back where it began.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CCrossRefUGOBase;

class CSpecSymbHPObject : public CLibHPObject
{
public:
    CSpecSymbHPObject();
    ~CSpecSymbHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    CCrossRefUGOBase* Find();

    CCrossRefUGOBase* m_pSymbol = nullptr;
    CDPoint m_DragStart;
    QByteArray m_Hint;
};

#pragma once

// The handles of a screening, twist or cable grouping mark: its start moves it, the second
// handle sets its length and the third turns it. A drag works on a copy that the mark takes
// over when the host accepts it.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CGroupCabel;

class CGroupCabelHPObject : public CLibHPObject
{
public:
    CGroupCabelHPObject();
    ~CGroupCabelHPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override;

private:
    CGroupCabel* Find();
    // Handle 1 or 2 in the mark's own frame.
    CDPoint HandlePoint(std::int32_t nIndex) const;
    void CompleteHandshake(std::int32_t nIndex);

    CGroupCabel* m_pSymbol = nullptr;
    std::unique_ptr<CGroupCabel> m_pCopy;
    // Cleared once a screening moved with more than itself selected.
    bool m_bOffersHotPoints = true;
};

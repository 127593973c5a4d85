#pragma once

// The handles of an apparatus view on a placement sheet: its text fields, its insertion point
// (at the view's anchor) and a rotation handle. The view moves and turns itself while dragged; a
// cancelled drag puts back what the view had when the drag began.

#include "main/nets/geometry/dpoint.h"
#include "main/placement/hotpoints/libhpobject.h"

#include <QByteArray>

#include <memory>

class CTextPointsUGOE7;
class CUGOE7;

class CUGOE7HPObject : public CLibHPObject
{
public:
    explicit CUGOE7HPObject(CUGOE7* pView);
    ~CUGOE7HPObject() override;

    std::int32_t BeginHotPoint(std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept) override;
    std::int32_t GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex) override;
    std::int32_t LibHotPnt_Set(double* pXY, std::int32_t nIndex) override;
    std::int32_t GetHotPointHint(std::int32_t nIndex, const char** pszHint) override;
    void* GetHotPointMenu() override { return nullptr; }
    std::int32_t PrepareHotPoints() override { return 0; }

private:
    std::size_t TextCount() const;
    // The insertion point in the view's own coordinates: its placement plus its anchor.
    CDPoint Centre() const;
    // Views of a design (kind 6) show only their texts.
    bool TextsOnly() const;

    CUGOE7* m_pView;
    std::unique_ptr<CTextPointsUGOE7> m_pTexts;
    std::unique_ptr<CUGOE7> m_pSnapshot;
    QByteArray m_Caption;
    QByteArray m_AngleHint;
    CDPoint m_HostPlacementAtStart;
};

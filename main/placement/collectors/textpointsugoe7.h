#pragma once

// The text-point collector of an apparatus view on a placement sheet.

#include "main/placement/collectors/textpointsbase.h"

class CUGOE7;

class CTextPointsUGOE7 : public CTextPointsBase
{
public:
    explicit CTextPointsUGOE7(CUGOE7* pView) : m_pView(pView) {}

    CUGOE7* GetView() const { return m_pView; }

    bool SeparateCoincidentPoints() override;
    CDPointID& GetTextPoint(std::size_t nIndex) override;
    void MoveTextPoint(Draxon::IDocument* pDocument, std::uint32_t nMacro, std::size_t nIndex,
                       const CDPoint& point) override;
    std::size_t GetTextPointCount() const override;

private:
    CUGOE7* m_pView;
};

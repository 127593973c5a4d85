#pragma once

// The text-point collector of a symbol drawn from a description (schematic and connection-diagram
// symbols).

#include "main/placement/collectors/textpointsbase.h"

class CUGOImplementation;

class CTextPointsUGO : public CTextPointsBase
{
public:
    explicit CTextPointsUGO(CUGOImplementation* pSymbol) : m_pSymbol(pSymbol) {}

    CUGOImplementation* GetSymbol() const { return m_pSymbol; }

    bool SeparateCoincidentPoints() override;
    CDPointID& GetTextPoint(std::size_t nIndex) override;
    void MoveTextPoint(Draxon::IDocument* pDocument, std::uint32_t nMacro, std::size_t nIndex,
                       const CDPoint& point) override;
    std::size_t GetTextPointCount() const override;

private:
    CUGOImplementation* m_pSymbol;
};

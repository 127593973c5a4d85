#pragma once

// The end of a line at a ground or chassis symbol: joins its line to every line that carries a
// special symbol of the same kind.

#include "main/lines/symbolconnection.h"

class CCrossRefUGOSpecSymb;

class CLCSpecSymb : public CSymbolConnection
{
public:
    explicit CLCSpecSymb(CPointBaseContainer* pContainer) : CSymbolConnection(pContainer) {}
    CLCSpecSymb(CCrossRefUGOSpecSymb* pSymbol, CPointBaseContainer* pContainer)
        : CSymbolConnection(pContainer), m_pSymbol(pSymbol)
    {
    }

    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    CDPoint GetPoint(int nIndex) const override;
    const CDPoint* GetPointRef(int nIndex) const override;
    CGraphSheet* GetSheet(int nIndex) const override;
    std::uint32_t GetObjectID(int nIndex) const override;
    bool HasLine(const CLineBase* pLine) const override;
    void CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                      bool bReport) const override;

    CCrossRefUGOSpecSymb* GetSymbol() const { return m_pSymbol; }
    // Leaves the point index, takes the symbol and enters the index again.
    bool SetSymbol(CCrossRefUGOSpecSymb* pSymbol);

private:
    CCrossRefUGOSpecSymb* m_pSymbol = nullptr;
};

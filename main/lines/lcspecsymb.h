#pragma once

// The end of a line at a ground or chassis symbol: joins its line to every line that carries a
// special symbol of the same kind.

#include "main/lines/lineconnection.h"

class CCrossRefUGOSpecSymb;

class CLCSpecSymb : public CLineConnection
{
public:
    explicit CLCSpecSymb(CPointBaseContainer* pContainer) : CLineConnection(pContainer) {}
    CLCSpecSymb(CCrossRefUGOSpecSymb* pSymbol, CPointBaseContainer* pContainer)
        : CLineConnection(pContainer), m_pSymbol(pSymbol)
    {
    }

    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    CDPoint GetPoint(int nIndex) const override;
    const CDPoint* GetPointRef(int nIndex) const override;
    CGraphSheet* GetSheet(int nIndex) const override;
    std::uint32_t GetObjectID(int nIndex) const override;
    bool IsAttachedTo(const CUGOClamp*) const override { return false; }
    bool IsAttachedToClamp(const CUGOBase*, std::int32_t) const override { return false; }
    bool HasLine(const CLineBase* pLine) const override;
    void CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                      bool bReport) const override;
    void SetHostReference(std::uint32_t) override {}
    bool IsReserved() const override { return false; }
    bool IsLinkedTo(const CSpecSymbWithPoint*) const override { return false; }
    bool HasOnlyGroupLines() const override { return false; }

    CCrossRefUGOSpecSymb* GetSymbol() const { return m_pSymbol; }
    // Leaves the point index, takes the symbol and enters the index again.
    bool SetSymbol(CCrossRefUGOSpecSymb* pSymbol);

private:
    CCrossRefUGOSpecSymb* m_pSymbol = nullptr;
};

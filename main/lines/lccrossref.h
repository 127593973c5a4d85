#pragma once

// A pair of line-break symbols, usually on two sheets: the line of the first continues in the
// line of the second.

#include "main/lines/symbolconnection.h"

class CCrossRefUGO;

namespace Draxon {
class IDocument;
}

class CLCCrossRef : public CSymbolConnection
{
public:
    explicit CLCCrossRef(CPointBaseContainer* pContainer) : CSymbolConnection(pContainer) {}
    CLCCrossRef(CCrossRefUGO* pFirst, CCrossRefUGO* pSecond, CPointBaseContainer* pContainer)
        : CSymbolConnection(pContainer), m_pFirst(pFirst), m_pSecond(pSecond)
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

    CCrossRefUGO* GetFirstSymbol() const { return m_pFirst; }
    CCrossRefUGO* GetSecondSymbol() const { return m_pSecond; }
    bool SetFirstSymbol(CCrossRefUGO* pSymbol);
    bool SetSecondSymbol(CCrossRefUGO* pSymbol);

    // Kind 3 for a pair in one view of one sheet, 4 across views or sheets; a pair across
    // sheets is drawn whole at each sheet's next refresh.
    void UpdatePairKind(Draxon::IDocument* pDocument, CCrossRefUGO* pSymbol);
    // Draws a marked symbol of the pair whole and clears its mark; otherwise refreshes its text
    // (bStyle: taking over a changed text style), and the partner's text in one view.
    void RedrawSymbol(Draxon::IDocument* pDocument, CCrossRefUGO* pSymbol, bool bStyle = false);

private:
    CCrossRefUGO* Symbol(int nIndex) const;

    CCrossRefUGO* m_pFirst = nullptr;
    CCrossRefUGO* m_pSecond = nullptr;
};

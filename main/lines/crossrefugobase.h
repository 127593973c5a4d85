#pragma once

// Base of the symbols that stand on lines (line-break, ground, chassis symbols, cable and cord
// marks): a macro object of kind 13 attached to one line at its attach point.

#include "main/lines/macroobject.h"

class CLineBase;
class CLineConnection;

class CCrossRefUGOBase : public CMacroObject
{
public:
    static constexpr std::int32_t kKindIndex = 13;

    CCrossRefUGOBase(std::uint32_t nID, CGraphSheet* pSheet, std::int32_t nSymbolKind)
        : CMacroObject(kKindIndex, nID, pSheet), m_nSymbolKind(nSymbolKind)
    {
    }

    std::int32_t GetSymbolKind() const { return m_nSymbolKind; }
    void SetSymbolKind(std::int32_t nKind) { m_nSymbolKind = nKind; }
    const CDPoint* GetAttachPoint() const { return &m_AttachPoint; }
    void SetAttachPoint(const CDPoint& point) { m_AttachPoint = point; }
    CLineBase* GetLine() const { return m_pLine; }
    void SetLine(CLineBase* pLine) { m_pLine = pLine; }
    bool HasLine() const { return m_pLine != nullptr; }
    CLineConnection* GetConnection() const { return m_pConnection; }
    void SetConnection(CLineConnection* p) { m_pConnection = p; }
    // Set when the symbol is to be drawn whole at the next refresh of its sheet's cross
    // references.
    bool m_bRedrawMark = false;

    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    void UpdatePlacement(Draxon::IDocument*, std::uint32_t) override {}

private:
    std::int32_t m_nSymbolKind;
    CDPoint m_AttachPoint;
    CLineBase* m_pLine = nullptr;
    CLineConnection* m_pConnection = nullptr;
};

// A line-break symbol (kinds 3 and 4), one of a pair.
class CCrossRefUGO : public CCrossRefUGOBase
{
public:
    // The pair stands in one view of one sheet (drawn with an arrow head), or not.
    static constexpr std::int32_t kSameView = 3;
    static constexpr std::int32_t kOtherView = 4;

    using CCrossRefUGOBase::CCrossRefUGOBase;
};

// A ground or chassis symbol (kinds 1 and 2).
class CCrossRefUGOSpecSymb : public CCrossRefUGOBase
{
public:
    using CCrossRefUGOBase::CCrossRefUGOBase;
};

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
    // With a line, the line's start or end by the line-end flag; without, the point set last.
    virtual const CDPoint* GetAttachPoint() const;
    void SetAttachPoint(const CDPoint& point) { m_AttachPoint = point; }
    // 1: the symbol sits at its line's start, 0: at its end.
    std::uint32_t GetLineEnd() const { return m_nLineEnd; }
    void SetLineEnd(std::uint32_t nLineEnd) { m_nLineEnd = nLineEnd; }
    virtual CLineBase* GetLine() const { return m_pLine; }
    void SetLine(CLineBase* pLine) { m_pLine = pLine; }
    virtual bool HasLine() const { return m_pLine != nullptr; }
    // Whether the line has the identifier of the symbol's line.
    virtual bool IsOnLine(const CLineBase* pLine) const;
    CLineConnection* GetConnection() const { return m_pConnection; }
    void SetConnection(CLineConnection* p) { m_pConnection = p; }
    // Set when the symbol is to be drawn whole at the next refresh of its sheet's cross
    // references.
    bool m_bRedrawMark = false;

    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    void UpdatePlacement(Draxon::IDocument*, std::uint32_t) override {}

    // The symbol's record. The records of the symbols on lines are not readable or writable
    // yet: both throw CVXError naming the symbol, so that no project loses them unnoticed.
    virtual void Save(omemstream& out) const;
    virtual bool Load(CProjectLoadStruct& ls);

protected:
    CDPoint m_AttachPoint;

private:
    std::int32_t m_nSymbolKind;
    std::uint32_t m_nLineEnd = 1;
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
    static constexpr std::int32_t kGround = 1;
    static constexpr std::int32_t kChassis = 2;

    using CCrossRefUGOBase::CCrossRefUGOBase;
};

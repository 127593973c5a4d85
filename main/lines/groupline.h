#pragma once

// The group (harness) line: one segment standing for a bundle of wires, one wire per potential
// node of the harness, drawn as one segment without texts.

#include "main/lines/linebase.h"

class CGroupLine : public CLineBase
{
public:
    CGroupLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
               const CDPoint& end, CLContainer* pContainer);

    std::int32_t GetLineKind() const override { return kGroup; }
    // Flags the node of every wire; a wire without a node leaves the line.
    void MarkNodesChanged(bool bMark) override;
    bool Load(CProjectLoadStruct& ls) override;
    void Save(omemstream& out) const override;
    std::unique_ptr<CLineBase> Clone() const override;
    void CopyFrom(const CLineBase& other) override;
    void DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates) override;
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;

    // The drawn segment: shortened by the connection points' indents, asked with selector 1
    // for a vertical line and 0 otherwise (compared exactly).
    void CalcDrawnSegment(bool bSheetCoordinates);
    const CDPoint& GetDrawnStart() const { return m_DrawnStart; }
    const CDPoint& GetDrawnEnd() const { return m_DrawnEnd; }

protected:
    int IndentSelector() const override { return m_Start.x == m_End.x ? 1 : 0; }

private:
    CDPoint m_DrawnStart;
    CDPoint m_DrawnEnd;
};

#pragma once

// The collector of a symbol's connection points: where its clamps lie on the sheet, which nets
// reach them, and their markers while a line is drawn (green where a wire is connected, orange
// where none is).

#include "main/placement/collectors/ugopointsbase.h"

class CLineBase;

class CUGOPoints : public CUGOPointsBase
{
public:
    // Without a symbol GetPoint answers false and the markers are left alone; the other
    // operations need one.
    explicit CUGOPoints(CUGOBase* pSymbol = nullptr) : CUGOPointsBase(pSymbol) {}

    void SetSymbol(CUGOBase* pSymbol) { m_pSymbol = pSymbol; }

    void DrawMarkers(Draxon::IDocument* pDocument, std::int32_t nMode, bool bCheckConnections,
                     const CPU* pNet) override;
    void EraseMarkers(Draxon::IDocument* pDocument, std::int32_t nMode, const CPU* pNet) override;

    // The net of the first wire of the first line at the symbol's connection point with the id,
    // in the point container of the mode; null when there is no point, line or wire.
    CPU* GetPUAtPoint(std::uint32_t nID, std::int32_t nMode) const;
    // The nets of all wires of that first line, null nets left out.
    void GetPUsAtPoint(std::vector<CPU*>& nets, std::uint32_t nID, std::int32_t nMode) const;
    // Whether the point reaches, through the apparatus connections of its clamps, an apparatus or
    // terminal strip that the document kind counts as connected (restricted to the net when
    // given).
    bool IsPointConnected(std::uint32_t nID, const CPU* pNet) const;

private:
    // The list as the symbol keeps it: offsets from its base point in its own axes. The first
    // list is its clamp points, the second its mechanical points.
    std::vector<CDPointID> SymbolPoints(EPointList list) const override;
    CDPoint ToSheetPoint(const CDPoint& offset) const override;
    // Plain without the connection check (not drawn for a given net); with it, connected (to the
    // net when given) or open, and plain where only another net is connected.
    std::int32_t MarkerKind(std::uint32_t nID, bool bCheckConnections, const CPU* pNet) const;
    // The first line at the symbol's connection point with the id, in the mode's container.
    const CLineBase* FirstLineAt(std::uint32_t nID, std::int32_t nMode) const;
};

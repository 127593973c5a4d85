#pragma once

// The collector of the points of grouping and auxiliary symbols (earthing boss and bar, cable
// group, jumper, terminal-strip table), and of any symbol's second point list: the points lie in
// the symbol's own coordinates, numbered from 10001.

#include "main/placement/collectors/ugopointsbase.h"

class CUGOOPoints : public CUGOPointsBase
{
public:
    explicit CUGOOPoints(CUGOBase* pSymbol) : CUGOPointsBase(pSymbol) {}

    // One marker per point of the selected list, each its own host macro, recorded in the
    // symbol's marker list; nothing while that list holds markers.
    void DrawMarkers(Draxon::IDocument* pDocument, std::int32_t nMode, bool bCheckConnections,
                     const CPU* pNet) override;
    // Deletes every recorded marker; the list ends empty.
    void EraseMarkers(Draxon::IDocument* pDocument, std::int32_t nMode, const CPU* pNet) override;

    // The smallest distance from the point to the points of the selected list; the largest
    // double when the list is empty.
    double DistanceToNearestPoint(std::int32_t nMode, const CDPoint& point) const;

private:
    // The marker kind of a point: plain, or with bCheckConnections by the nets at the symbol's
    // connection point there (green on the net, orange without nets); not drawn when only a
    // net is given.
    std::int32_t MarkerKind(std::uint32_t nID, bool bCheckConnections, const CPU* pNet) const;
    // The list as the symbol hands it out, in its own coordinates: its connection points, or
    // its second point list.
    std::vector<CDPointID> SymbolPoints(EPointList list) const override;
    CDPoint ToSheetPoint(const CDPoint& point) const override;
};

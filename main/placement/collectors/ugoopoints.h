#pragma once

// The collector of the points of grouping and auxiliary symbols (earthing boss and bar, cable
// group, jumper, terminal-strip table), and of any symbol's second point list: the points lie in
// the symbol's own coordinates, numbered from 10001.

#include "main/placement/collectors/ugopointsbase.h"

class CUGOOPoints : public CUGOPointsBase
{
public:
    explicit CUGOOPoints(CUGOBase* pSymbol) : CUGOPointsBase(pSymbol) {}

    void DrawMarkers(Draxon::IDocument* pDocument, std::int32_t nMode, bool bCheckConnections,
                     const CPU* pNet) override;
    void EraseMarkers(Draxon::IDocument* pDocument, std::int32_t nMode, const CPU* pNet) override;

    // The smallest distance from the point to the points of the selected list; the largest
    // double when the list is empty.
    double DistanceToNearestPoint(std::int32_t nMode, const CDPoint& point) const;

private:
    // The list as the symbol hands it out, in its own coordinates: its connection points, or
    // its second point list.
    std::vector<CDPointID> SymbolPoints(EPointList list) const override;
    CDPoint ToSheetPoint(const CDPoint& point) const override;
};

#pragma once

// Small questions the line network asks of lines, points and the project.

#include "main/nets/geometry/dpoint.h"

#include <vector>

class CCrossRefUGOBase;
class CLineBase;
class CUGOBase;
class CLineConnection;
class CPU;
class CProject;

// The node a line's last wire belongs to; null without a line or wire.
CPU* LineNode(const CLineBase* pLine);

// The project's own integer setting of this id, 0 when it has none.
int ProjectIntSetting(CProject* pProject, int nID);

// The cross-reference symbol standing at a point-container entry, if any.
const CCrossRefUGOBase* SpecialSymbolAt(const CLineConnection* pEnd);

// Whether a's number in its group is smaller than b's (-1 for a line without one): the order in
// which selected lines are sorted.
bool CompareByGroupNumber(const CLineBase* a, const CLineBase* b);

// The lines that continue a symbol's clamp at the point: those at every other clamp of a symbol
// whose points are all joined, and those at the same clamp of the other symbols of its
// designation. The line's sheet is where the other symbols' points are searched.
void CollectLinesAtSameClamp(CUGOBase& symbol, const CLineBase& line, const CDPoint& point,
                             std::vector<CLineBase*>& lines);
// The lines of every point of a symbol whose points are all joined.
void CollectLinesOfSymbol(CUGOBase& symbol, const CLineBase& line, std::vector<CLineBase*>& lines);

#pragma once

// Small questions the line network asks of lines, points and the project.

class CCrossRefUGOBase;
class CLineBase;
class CLineConnection;
class CPU;
class CProject;

// The node a line's last wire belongs to; null without a line or wire.
CPU* LineNode(const CLineBase* pLine);

// The project's own integer setting of this id, 0 when it has none.
int ProjectIntSetting(CProject* pProject, int nID);

// The cross-reference symbol standing at a point-container entry, if any.
const CCrossRefUGOBase* SpecialSymbolAt(const CLineConnection* pEnd);

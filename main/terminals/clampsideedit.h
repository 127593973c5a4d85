#pragma once

// Taking over what the user left at one side of a clamp in the strip's connection editor: the
// terminal and apparatus ends wired there before against those listed now.

#include "main/nets/realconnectionbase.h"
#include "main/terminals/clampsurfaceroute.h"

#include <vector>

class CClamp;
class CClampContainer;

// Wires the side (bSide1: side 1) of the clamp to the listed symbols' apparatus clamps and to the
// peers, dropping the old ends no longer listed. A second clamp, when given, is the one the edit
// came from: its net is flagged for refresh and its passages at its surface are closed.
void ApplyClampSideConnections(CClampContainer& clamps, CClamp& clamp, bool bSide1,
                               SymbolEntries symbols, std::vector<CRealConnectionBase::CCOT> peers,
                               const std::vector<CRealConnectionBase::CCOT>& oldTerminalEnds,
                               const std::vector<CRealConnectionBase::CCOA>& oldApparatusEnds,
                               CClamp* pSecond);

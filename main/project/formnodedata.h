#pragma once

// Forming the data of the nets after a load (and after edits of enclosures): which nets are
// still connected, and the typed points of every net due for re-forming.

#include <cstdint>

class CProject;

// nVersion: the format the model was read from; bFull: full forming, as after a load.
void FormNodeData(CProject& project, std::uint32_t nVersion, bool bFull, bool bShowProgress);

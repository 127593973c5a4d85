#pragma once

// The clamps of schematic symbols as the net builder and the line network pass them around.

#include "main/nets/geometry/dpointid.h"

#include <QUuid>

#include <cstdint>
#include <utility>
#include <vector>

class CUGOBase;
class CUGOE3;

// One end of a net at a symbol clamp.
struct CClampEnd
{
    CUGOE3* pSymbol = nullptr;
    std::int32_t nClamp = 0;
};

// By the symbols' designations, then by clamp number (unsigned).
bool ClampRefLess(const CClampEnd& a, const CClampEnd& b);

// A symbol clamp with the apparatus clamp identifier its maker stored (or zero).
struct CSymbolClampRef
{
    CUGOE3* pSymbol = nullptr;
    std::int32_t nClamp = 0;
    QUuid guid;
};

// Same symbol identifier, clamp number and identifier.
bool ClampRefEquals(const CSymbolClampRef& a, const CSymbolClampRef& b);

// Appearances of clamps a walk has entered: the symbol and its clamp point.
using CVisitedClamps = std::vector<std::pair<CUGOBase*, CDPointID>>;

#pragma once

// How a symbol that hangs on line points (earthing boss and bar, screening mark) takes its
// connection point after its drawing was rebuilt.

#include <cstdint>

namespace Draxon {
class IDocument;
}

class CDPoint;
class CUGOBase;

// The symbol's clamp lets go of the point it was attached to and attaches to the connection
// point at the sheet point, or to a simple line ending there through a new junction point;
// nothing where neither is. With bKeepUnmoved a clamp whose point stands there already stays.
void AttachSymbolPoint(Draxon::IDocument* pDocument, CUGOBase& symbol, std::int32_t nClamp,
                       const CDPoint& at, bool bKeepUnmoved);

#pragma once

// Base of the graphic symbols placed on sheets (circuit and connection-diagram symbols, jumpers,
// strips, terminal tables, group cables): a macro object whose clamps lines end on.

#include "main/lines/macroobject.h"

#include <vector>

class CUGOBase : public CMacroObject
{
public:
    // Symbol kind codes.
    enum : std::int32_t
    {
        kCircuitSymbol = 1,
        kConnectionDiagramSymbol = 2,
        kJumper = 4,
        kMountingStrip = 5,
        kGroundingBoss = 6,
        kTerminalTable = 7,
        kGroupCable = 8,
    };

    using CMacroObject::CMacroObject;

    virtual std::int32_t GetSymbolKind() const = 0;
    // The clamp numbers of the symbol's description (of its part for connection-diagram
    // symbols), in order; a number may occur more than once.
    virtual std::vector<std::int32_t> GetDescriptionClamps() const { return {}; }
};

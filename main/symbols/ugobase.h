#pragma once

// Base of the graphic symbols placed on sheets (circuit and connection-diagram symbols, jumpers,
// strips, terminal tables, group cables): a macro object whose clamps lines end on.

#include "main/lines/macroobject.h"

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
};

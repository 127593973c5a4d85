#pragma once

// What a mounting surface lists of the nets on it: per net, the symbol clamps on the surface,
// the jumpers leading from it to other nets, and the other surfaces the net continues to.

#include "main/lines/punetwork.h"

#include <vector>

class CESurface;
class CPU;

struct CSurfaceConnection
{
    // The net's symbol clamps on another surface.
    struct CFarEntry
    {
        const CESurface* pSurface = nullptr;
        CPUNetwork::SymbolClamps points;
    };

    CPU* pNode = nullptr;
    const CESurface* pSurface = nullptr;
    CPUNetwork::SymbolClamps points;
    std::vector<CPUNetwork::CJumperHop> items;
    std::vector<CFarEntry> farEntries;
};

#pragma once

// What one potential node reaches over the connection points: the symbol clamps, lines and
// jumpers on it, and its symbol clamps grouped per mounting surface. The node refresh compares
// the record before and after a change.

#include <QUuid>

#include <cstdint>
#include <vector>

class CESurface;
class CJumper;
class CMacroObject;
class CPU;
class CUGOBase;

class CPUNetwork
{
public:
    // One clamp of a circuit-diagram symbol on the node. The symbol's kind and id let a record
    // that outlived its symbol find that out without touching the symbol.
    struct CSymbolClamp
    {
        const CUGOBase* pSymbol = nullptr;
        std::int32_t nClamp = 0;
        std::int32_t nSymbolKind = 0;
        std::uint32_t nSymbolID = 0;
        // The clamp's description key, or the apparatus part's key of its clamp on the node.
        QUuid clampID;
        bool operator==(const CSymbolClamp& other) const
        {
            return pSymbol == other.pSymbol && nClamp == other.nClamp;
        }
    };
    using SymbolClamps = std::vector<CSymbolClamp>;

    // A jumper on the node and the node at its other clamp.
    struct CJumperHop
    {
        const CJumper* pJumper = nullptr;
        CPU* pNextNode = nullptr;
    };

    // The node's symbol clamps and jumper hops on one mounting surface.
    struct CPUSurfaceGroup
    {
        CPU* pNode = nullptr;
        const CESurface* pSurface = nullptr;
        SymbolClamps symbolClamps;
        std::vector<CJumperHop> jumperHops;
    };

    // Comparison answers: the node differs, its reach differs, or nothing differs.
    static constexpr int kOtherNode = 0;
    static constexpr int kChanged = 1;
    static constexpr int kSame = 2;

    int CmpStruct(const CPUNetwork& other) const;
    // Same size, and each entry of the first has an equal entry in the second.
    static bool CmpUGOs(const SymbolClamps& first, const SymbolClamps& second);
    static int CmpSurfaceGroups(const std::vector<CPUSurfaceGroup>& first,
                                const std::vector<CPUSurfaceGroup>& second);

    bool HasLine(std::uint32_t nID) const;
    bool HasJumper(std::uint32_t nID) const;
    bool HasSymbolClamp(std::int32_t nClamp, std::uint32_t nSymbolID) const;
    // Drops the clamp symbol; true when the record named it.
    bool RemoveClampSymbol(std::uint32_t nID);
    void AddNextPU(CPU* pNode) { m_nextNodes.push_back(pNode); }

    CPU* m_pNode = nullptr;
    SymbolClamps m_symbolClamps;
    std::vector<const CMacroObject*> m_lines;
    std::vector<const CMacroObject*> m_jumpers;
    // Ids of the clamp symbols on the node.
    std::vector<std::uint32_t> m_clampSymbols;
    std::int32_t m_nKind1Flag = 0;
    std::vector<CPUSurfaceGroup> m_surfaceGroups;
    std::vector<CPU*> m_nextNodes;
};

#include "main/lines/punetwork.h"

#include "main/lines/macroobject.h"
#include "main/nets/pu.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::uint32_t NodeID(const CPU* pNode)
{
    return pNode ? pNode->GetID() : 0;
}

bool HoldsID(const std::vector<const CMacroObject*>& objects, std::uint32_t nID)
{
    return std::any_of(objects.begin(), objects.end(),
                       [nID](const CMacroObject* p) { return p && p->GetID() == nID; });
}

} // namespace

bool CPUNetwork::CmpUGOs(const SymbolClamps& first, const SymbolClamps& second)
{
    if (first.size() != second.size())
        return false;
    return std::all_of(first.begin(), first.end(), [&second](const CSymbolClamp& entry) {
        return std::find(second.begin(), second.end(), entry) != second.end();
    });
}

int CPUNetwork::CmpSurfaceGroups(const std::vector<CPUSurfaceGroup>& first,
                                 const std::vector<CPUSurfaceGroup>& second)
{
    for (const CPUSurfaceGroup& group : first) {
        const auto match = std::find_if(second.begin(), second.end(), [&](const auto& other) {
            return other.pSurface == group.pSurface && NodeID(other.pNode) == NodeID(group.pNode);
        });
        if (match != second.end() && !CmpUGOs(group.symbolClamps, match->symbolClamps))
            return kChanged;
    }
    return kSame;
}

int CPUNetwork::CmpStruct(const CPUNetwork& other) const
{
    if (NodeID(m_pNode) != NodeID(other.m_pNode))
        return kOtherNode;
    if (!CmpUGOs(m_symbolClamps, other.m_symbolClamps))
        return kChanged;
    if (m_lines.size() != other.m_lines.size())
        return kChanged;
    // Ids are looked up in a set: a node may run over thousands of lines.
    std::unordered_set<std::uint32_t> otherLines;
    for (const CMacroObject* pLine : other.m_lines)
        otherLines.insert(pLine->GetID());
    if (std::any_of(m_lines.begin(), m_lines.end(),
                    [&](const CMacroObject* p) { return !otherLines.contains(p->GetID()); }))
        return kChanged;
    if (std::any_of(m_jumpers.begin(), m_jumpers.end(),
                    [&](const CMacroObject* p) { return !other.HasJumper(p->GetID()); }))
        return kChanged;
    if (m_nKind1Flag != other.m_nKind1Flag ||
        m_surfaceGroups.size() != other.m_surfaceGroups.size())
        return kChanged;
    const int nResult = CmpSurfaceGroups(m_surfaceGroups, other.m_surfaceGroups);
    if (nResult != kSame)
        return nResult;
    return CmpSurfaceGroups(other.m_surfaceGroups, m_surfaceGroups);
}

bool CPUNetwork::HasLine(std::uint32_t nID) const
{
    return HoldsID(m_lines, nID);
}

bool CPUNetwork::HasJumper(std::uint32_t nID) const
{
    return HoldsID(m_jumpers, nID);
}

bool CPUNetwork::HasSymbolClamp(std::int32_t nClamp, std::uint32_t nSymbolID) const
{
    return std::any_of(m_symbolClamps.begin(), m_symbolClamps.end(), [&](const CSymbolClamp& e) {
        return e.nClamp == nClamp && e.pSymbol && e.nSymbolID == nSymbolID;
    });
}

bool CPUNetwork::RemoveClampSymbol(std::uint32_t nID)
{
    return std::erase(m_clampSymbols, nID) > 0;
}

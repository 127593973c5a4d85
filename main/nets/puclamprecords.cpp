// The clamp-connection records that the nodes keep of what they reached before and after a
// change: compared when the project is formed again, checked for deleted symbols.

#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/terminals/ugoclampcontainer.h"

#include <algorithm>

namespace {

const CPUNetwork* RecordOf(const std::vector<CPUNetwork>& records, std::uint32_t nID)
{
    const auto it = std::find_if(records.begin(), records.end(), [nID](const CPUNetwork& r) {
        return r.m_pNode && r.m_pNode->GetID() == nID;
    });
    return it == records.end() ? nullptr : &*it;
}

bool HasSymbolClamps(const CPUNetwork* pRecord)
{
    return pRecord && !pRecord->m_symbolClamps.empty();
}

// The symbol is still the one the project holds under its kind and id.
bool IsLive(CProject* pProject, const CPUNetwork::CSymbolClamp& entry)
{
    return CConPoint::FindSymbol(pProject, entry.nSymbolKind, entry.nSymbolID) == entry.pSymbol;
}

bool NamesLostSymbol(CProject* pProject, const CPUNetwork& record)
{
    const auto lost = [pProject](const CPUNetwork::SymbolClamps& entries) {
        return std::any_of(entries.begin(), entries.end(),
                           [pProject](const auto& e) { return !IsLive(pProject, e); });
    };
    if (lost(record.m_symbolClamps))
        return true;
    if (std::any_of(record.m_surfaceGroups.begin(), record.m_surfaceGroups.end(),
                    [&lost](const auto& group) { return lost(group.symbolClamps); }))
        return true;
    return std::any_of(record.m_clampSymbols.begin(), record.m_clampSymbols.end(),
                       [pProject](std::uint32_t nID) {
                           return !pProject->GetUGOClampContainer().FindUGOClamp(nID);
                       });
}

} // namespace

bool CPU::ClampRecordsDiffer(std::vector<CPUNetwork> records1,
                             std::vector<CPUNetwork> records2) const
{
    const CPUNetwork* pFirst = RecordOf(records1, GetID());
    const CPUNetwork* pSecond = RecordOf(records2, GetID());
    if (!HasSymbolClamps(pFirst) && !HasSymbolClamps(pSecond))
        return false;
    return !(pFirst && pSecond && pFirst->CmpStruct(*pSecond) == CPUNetwork::kSame);
}

void RefreshOldPU(CPU* pNode, std::vector<CPUNetwork> records)
{
    CPUContainer* pNodes = pNode ? pNode->GetOwner() : nullptr;
    CProject* pProject = pNodes ? pNodes->GetOwner() : nullptr;
    if (!pProject)
        return;
    if (std::any_of(records.begin(), records.end(),
                    [pProject](const CPUNetwork& r) { return NamesLostSymbol(pProject, r); }))
        pNode->SetSymbolsLost(true);
}

void CPUContainer::CheckClampRecordsOfFlaggedPUs()
{
    for (CPU& node : m_nodes)
        if (node.NeedsRefresh()) {
            RefreshOldPU(&node, node.PrevClampRecords());
            RefreshOldPU(&node, node.ClampRecords());
        }
}

void CPUContainer::RemoveClampSymbolFromPUs(std::uint32_t nID)
{
    for (CPU& node : m_nodes) {
        bool bRemoved = false;
        for (std::vector<CPUNetwork>* pRecords : {&node.PrevClampRecords(), &node.ClampRecords()})
            for (CPUNetwork& record : *pRecords)
                bRemoved |= record.RemoveClampSymbol(nID);
        if (bRemoved)
            node.SetSymbolsLost(true);
    }
}

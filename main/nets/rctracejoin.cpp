// Wiring the ends of a net that the schematic names and no wire reaches yet, while its trace is
// rebuilt: point pairs first, then the apparatus groups, then each end left to its partner.

#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <algorithm>

namespace {

CRCContainer::CAnyEnd anyEndOf(const CTraceEnd& end)
{
    if (end.GetKind() == CTraceEnd::kApparatus)
        return end.GetApparatusEnd();
    return end.GetTerminalEnd();
}

} // namespace

int CRCContainer::ConnectTraceEnds(const CTraceEnd& a, const CTraceEnd& b, CPU& node)
{
    return ConnectWithTransit(anyEndOf(a), anyEndOf(b), node, nullptr, nullptr, false, nullptr,
                              false);
}

bool CRCContainer::WireSchemeEnds(const std::vector<CLineConnection*>& points, CPU& node,
                                  CErrorDescription& errors, int& nStatus)
{
    const bool bPairs = ConnectPointPairs(points, node, &errors, nStatus);
    std::vector<CSchemeApparatusEnd> records;
    std::vector<CCOT> terminal;
    std::vector<CTerminalTableRef> tables;
    if (CollectPUEndsFromScheme(points, node, records, terminal, &tables) == 0)
        return true;
    std::vector<CClamp*> reserved;
    for (const CTerminalTableRef& ref : tables)
        reserved.push_back(ref.pClamp);
    const std::size_t a = records.size();
    const std::size_t t = terminal.size();
    const auto join = [&](CAnyEnd e1, CAnyEnd e2, bool bPlugIn) {
        nStatus |= ConnectWithTransit(std::move(e1), std::move(e2), node, &errors, nullptr, false,
                                      &reserved, bPlugIn);
    };
    std::vector<CApparatusEndGroup> groups;
    const auto looseEnds = [&] {
        std::vector<CCOA> ends;
        for (const CSchemeApparatusEnd& r : records)
            ends.push_back(r.end);
        return ends;
    };

    if (IsPUWired(node)) {
        if (a >= 2) {
            GroupApparatusEndsByPart(records, groups);
            if (!groups.empty()) {
                nStatus |= ChainApparatusGroups(node, groups, &errors, &reserved);
                const std::vector<CCOA> loose = looseEnds();
                nStatus |= AttachEndsToGroups(node, loose, groups, &errors, &reserved);
                records.clear();
            }
        }
    } else if (a + t == 1) {
        return false;
    } else if (a + t == 2) {
        if (t == 2)
            join(terminal.front(), terminal.back(), false);
        else if (t == 1)
            join(records.front().end, terminal.front(), false);
        else
            join(records.front().end, records.back().end, bPairs);
        return false;
    } else if (a < 2) {
        join(terminal.front(), terminal.back(), false);
        terminal.erase(terminal.begin());
        terminal.pop_back();
    } else {
        GroupApparatusEndsByPart(records, groups);
        const bool bOneGroup = groups.size() == 1 && groups.front().ends.size() >= 2;
        if (groups.size() >= 2 || bOneGroup) {
            nStatus |= ChainApparatusGroups(node, groups, &errors, &reserved);
            if (!bOneGroup)
                nStatus |= LinkApparatusGroups(node, groups, &errors, &reserved);
            const std::vector<CCOA> loose = looseEnds();
            nStatus |= AttachEndsToGroups(node, loose, groups, &errors, &reserved);
            records.clear();
        } else if (records.size() >= 2) {
            join(records.front().end, records.back().end, false);
            records.erase(records.begin());
            records.pop_back();
        }
    }

    for (const CSchemeApparatusEnd& r : records)
        nStatus |= ConnectToPartner(node, r.end, &errors);
    for (const CCOT& end : terminal)
        nStatus |= ConnectToPartner(node, end, &errors);
    CUGOTerminalContainer& tableSymbols = m_pProject->GetUGOTerminalContainer();
    for (const CTerminalTableRef& ref : tables)
        if (std::find(reserved.begin(), reserved.end(), ref.pClamp) != reserved.end())
            if (CUGOTerminal* pTable = tableSymbols.GetUGOTerminalByID(ref.nTableID))
                pTable->SetModified();
    return true;
}
